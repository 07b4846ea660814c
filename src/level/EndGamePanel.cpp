// The end panel's death watch, revive offer, win and lose panels and their payout.
#include "src/level/EndGamePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/frame/SoundManager.h"
#include "src/level/EndPanelPayout.h"
#include "src/level/LevelHooks.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelUI.h"
#include "src/menus/UIEffects.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/Storage.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
constexpr const char* kContinueAfterLevel = "ContinueAfterLevel";
constexpr float kMarkerPopScale = 1.5f;
constexpr float kMarkerPopSeconds = 0.3f;
constexpr float kStarPopScale = 1.5f;
constexpr float kStarPopSeconds = 0.2f;
constexpr float kCoinFlySeconds = 0.5f;
constexpr float kCoinFlyScale = 2.0f;
constexpr float kCoinFlyStagger = 0.1f;  // s between two coins
constexpr Vec2 kExtraGoldShift{20, 0};

PlayerController* ActivePlayer() {
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    return holder ? holder->ActivePlayer.Get() : nullptr;
}

RectTransform* RectOf(GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ParentRect(const Component* component) {
    if (!component) return nullptr;
    Transform* parent = component->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void Displace(const Ref<RectTransform>& rect, Vec2 offset) {
    if (!rect) return;
    rect->SetOffsetMin(offset);
    rect->SetOffsetMax(offset);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The once-per-install milestone of the levels that have one.
void ReportMilestone(int level) {
    switch (level) {
        case 5:
            AnalyticsManager::Level5Completed();
            break;
        case 10:
            AnalyticsManager::Level10Completed();
            break;
        case 20:
            AnalyticsManager::Level20Completed();
            break;
        case 30:
            AnalyticsManager::Level30Completed();
            break;
        case 40:
            AnalyticsManager::Level40Completed();
            break;
        case 50:
            AnalyticsManager::Level50Completed();
            break;
        default:
            break;
    }
}
}  // namespace

EndGamePanel* EndGamePanel::Instance() {
    if (!cached) cached = GameObject::FindObjectOfType<EndGamePanel>();
    return cached.Get();
}

EndGamePanel::EndGamePanel() {
    BindMethod("OnDeathDelay", &EndGamePanel::OnDeathDelay);
    BindMethod("AfterRevive", &EndGamePanel::AfterRevive);
}

void EndGamePanel::Awake() {
    ConnectHooks();
}

void EndGamePanel::OnDestroy() {
    DisconnectHooks();
    if (cached.Get() == this) cached.Reset();
}

// The level flow reaches the panel through its hooks; a stand-in installed first (tests of the
// level flow) keeps them.
void EndGamePanel::ConnectHooks() {
    LevelHooks& hooks = LevelHooks::Get();
    if (hooks.showLevelCompletedPanel) return;
    hooksConnected = true;
    hooks.endPanelShown = [] { return Instance() && Instance()->wasShown; };
    hooks.callContinueOptions = [](bool wantRevive) {
        return Instance() && Instance()->CallContinueOptions(wantRevive);
    };
    hooks.showLevelCompletedPanel = [](bool win, float rate) {
        if (EndGamePanel* panel = Instance()) panel->ShowLevelCompletedPanel(win, rate);
    };
    hooks.hideEndPanelPlayer = [] {
        if (EndGamePanel* panel = Instance()) panel->HidePlayer();
    };
    hooks.showEndPanelPlayer = [] {
        if (EndGamePanel* panel = Instance()) panel->ShowPlayer();
    };
}

void EndGamePanel::DisconnectHooks() {
    if (!std::exchange(hooksConnected, false)) return;
    LevelHooks& hooks = LevelHooks::Get();
    hooks.endPanelShown = nullptr;
    hooks.callContinueOptions = nullptr;
    hooks.showLevelCompletedPanel = nullptr;
    hooks.hideEndPanelPlayer = nullptr;
    hooks.showEndPanelPlayer = nullptr;
}

void EndGamePanel::Start() {
    panelRect = RectOf(panel.Get());
    rewardTextRect = yourRewardTextCG ? yourRewardTextCG->GetComponent<RectTransform>() : nullptr;
    starsRowRect = ParentRect(stars[0].Get());
    extraGoldGroup = ParentRect(increaseCoinBtn.Get());
    extraGemsGroup = ParentRect(increaseGemsBtn.Get());
    uiPlayerFigure = uiPlayer ? uiPlayer->GetComponent<EndgameUIPlayer>() : nullptr;
    if (stars[0]) unlitStar = stars[0]->sprite;
    LoadRewardRow();
    ConnectButtons();
}

void EndGamePanel::LoadRewardRow() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (progress) {
        reward = progress->RewardsManager().LevelRewardFor(GameSession::CurrentLevel);
        loseRule = progress->RewardsManager().loseLevelReward;
    }
    winGold = reward.GoldReward;
    levelGems = reward.GemsReward;
    const std::array<int, 3> markers{reward.Star_1_reward, reward.Star_2_reward, reward.Star_3_reward};
    for (size_t i = 0; i < markers.size(); ++i) {
        if (progressRewardAmounts[i]) progressRewardAmounts[i]->text = "+" + std::to_string(markers[i]);
    }
    if (increaseCoinValue) increaseCoinValue->text = "+" + std::to_string(reward.ExtraGold);
    if (increaseGemsValue) increaseGemsValue->text = "+" + std::to_string(reward.ExtraGems);
}

void EndGamePanel::Update() {
    WatchForDeath();
    UpdateAdButtonsLook();
}

// ---- death and revive ----

void EndGamePanel::WatchForDeath() {
    if (deathSeen) return;
    PlayerController* player = ActivePlayer();
    if (!player || !player->Health().IsDead()) return;
    deathSeen = true;
    Invoke("OnDeathDelay", kReviveOfferDelay);
}

void EndGamePanel::OnDeathDelay() {
    LevelProgression* progression = LevelProgression::Instance();
    if (reviveOffered || (progression && progression->IsBossStage())) {
        ShowLosePanel();
    } else {
        ShowReviveOffer();
    }
}

bool EndGamePanel::CallContinueOptions(bool wantRevive) {
    if (!wantRevive || reviveOffered) return false;
    ShowReviveOffer();
    return true;
}

void EndGamePanel::ShowReviveOffer() {
    if (leaving || reviveOfferOpen || reviveOffered || wasShown) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayLoseSound();
    Time::SetTimeScale(0.0f);
    SetActive(revivePanel, true);
    UIEffects::PanelOpenTransition(panel.Get(), 1, 0.0f, nullptr, std::nullopt, true);
    reviveOfferOpen = true;
    reviveOffered = true;
    LevelUI* hud = LevelUI::Instance();
    if (hud && hud->nextStageBtn && hud->nextStageBtn->gameObject()->activeSelf()) {
        hud->nextStageBtn->gameObject()->SetActive(false);
        nextButtonHidden = true;
    }
}

void EndGamePanel::OnReviveButton() {
    SoundManager::PlayButtonClick();
    Ref<EndGamePanel> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->OnReviveAdDone(rewarded);
    });
}

void EndGamePanel::OnReviveAdDone(bool rewarded) {
    if (!rewarded) {
        DeclineRevive();
        return;
    }
    revivePopupAnswered = false;
    if (revivePopup) revivePopup->OpenPopup(true, nullptr);
    SetActive(panel, false);
    SetActive(revivePanel, false);
    LevelUI* hud = LevelUI::Instance();
    if (nextButtonHidden && hud && hud->nextStageBtn) {
        UIEffects::PanelOpenTransition(hud->nextStageBtn->gameObject(), 1, 0.0f);
    }
    Invoke("AfterRevive", kAfterReviveDelay);
}

// OK and the close button both end the popup: either brings the player back, once, so the game
// never stays paused behind a closed popup.
void EndGamePanel::OnRevivePopupOk() {
    if (std::exchange(revivePopupAnswered, true)) return;
    if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) holder->RespawnPlayer();
    Time::SetTimeScale(1.0f);
}

void EndGamePanel::DeclineRevive() {
    Time::SetTimeScale(1.0f);
    SetActive(revivePanel, false);
    ShowLevelCompletedPanel(false, 0.0f);
}

void EndGamePanel::AfterRevive() {
    deathSeen = false;
    reviveOfferOpen = false;
    LevelProgression* progression = LevelProgression::Instance();
    if (progression && !progression->stageEnded && !progression->levelEnded) {
        progression->AreCurrentStageEnemiesDead();
    }
}

void EndGamePanel::ShowLosePanel() {
    SetActive(panel, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayLoseSound();
    ShowLevelCompletedPanel(false, 0.0f);
}

void EndGamePanel::HidePlayer() {
    if (!uiPlayer || !uiPlayer->activeSelf()) return;
    uiPlayer->SetActive(false);
    playerHidden = true;
}

void EndGamePanel::ShowPlayer() {
    if (!playerHidden) return;
    SetActive(uiPlayer, true);
    if (uiPlayerFigure) uiPlayerFigure->SetPlayerIdle(MinigunInUse());
    playerHidden = false;
}

bool EndGamePanel::MinigunInUse() const {
    PlayerController* player = ActivePlayer();
    return player && player->Rack().ActiveIsMinigun();
}

// ---- the win and lose panels ----

void EndGamePanel::ShowLevelCompletedPanel(bool win, float rate) {
    if (std::exchange(wasShown, true)) return;
    const int level = GameSession::CurrentLevel;
    if (win) {
        Storage::SetBool(kContinueAfterLevel, true);
        Displace(panelRect, kWinPanelShift);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayWinSound();
        SetActive(uiPlayer, true);
        SetActive(uiPlayerGlow, true);
        if (uiPlayerFigure) uiPlayerFigure->SetPlayerIdle(MinigunInUse());
        ReportWin();
    }
    OpenResultPanel(win);

    PlayerProgress* progress = PlayerProgress::Instance();
    std::optional<float> bestRate;
    if (progress) {
        auto known = progress->LevelsHistory().find(level);
        if (known != progress->LevelsHistory().end()) bestRate = known->second;
    }
    unlockedRewards = EndPanelPayout::UnlockedRewards(bestRate);
    for (int i = 0; i < unlockedRewards; ++i) SetActive(progressRewards[static_cast<size_t>(i)], false);
    if (win && progress) progress->CompleteLevel(level, rate);
    StartCoroutine(win ? ShowRewardsWin(rate) : ShowRewardsLoss());
}

void EndGamePanel::ReportWin() const {
    const int level = GameSession::CurrentLevel;
    AnalyticsManager::LevelCompleted(level);
    if (level == kTutorialLevel) {
        AnalyticsManager::TutorialCompleted();
        AnalyticsManager::TutorialVictoryPanel();
    }
    ReportMilestone(level);
}

void EndGamePanel::OpenResultPanel(bool win) {
    UIEffects::PanelOpenTransition(panel.Get(), 1, 0.0f);
    if (LevelUI* hud = LevelUI::Instance()) hud->HideLevelUI();
    isWin = win;
    SetActive(header, true);
    if (MoneyUIManager* money = MoneyUIManager::Instance()) money->ActivateButtons(false, true);
    SetActive(rewardBox, true);
    if (yourRewardTextCG) yourRewardTextCG->gameObject()->SetActive(true);
    SetActive(winBanner, win);
    SetActive(loseBanner, !win);
}

Routine EndGamePanel::ShowRewardsWin(float rate) {
    const bool thirdMarkerHidden = progressRewards[2] && !progressRewards[2]->activeSelf();
    if (rate < EndPanelPayout::kThirdStar || thirdMarkerHidden) {
        if (rewardsParent) rewardsParent->SetAnchoredPosition({0.0f, rewardsParent->anchoredPosition().y});
        Displace(extraGoldGroup, kExtraGoldShift);
    }
    auto barValue = std::make_shared<float>(0.0f);
    Ref<EndGamePanel> self = this;
    Tweens::To(
        gameObject(), [barValue] { return *barValue; },
        [barValue, self](float value) {
            *barValue = value;
            if (self) self->UpdateStarBar(value);
        },
        rate, kStarBarSeconds)
        .SetEase(Ease::Linear);

    winGold = EndPanelPayout::WinGold(reward, rate, unlockedRewards);
    paidGold = winGold;
    CountText(goldRewardAmount, winGold, kWinCountSeconds);
    if (MoneyUIManager* money = MoneyUIManager::Instance()) money->IncreaseGold(winGold, false, false);

    co_await WaitForSeconds(kDoubleButtonDelay);
    Open(doubleRewardsBtn);
    co_await WaitForSeconds(kNoThanksDelay);
    Open(noThanksBtn);
}

float EndGamePanel::BarValue() const {
    return progressBar ? progressBar->fillAmount : 0.0f;
}

// At most one star lights per step, tested from the third down.
void EndGamePanel::UpdateStarBar(float value) {
    if (progressBar) progressBar->fillAmount = value;
    bool lit = false;
    if (BarValue() >= EndPanelPayout::kThirdStar && !starLit[2]) {
        LightStar(2);
        if (unlockedRewards <= 2) PayThirdStar();
        lit = true;
    } else if (BarValue() >= EndPanelPayout::kSecondStar && !starLit[1]) {
        LightStar(1);
        if (unlockedRewards <= 1) PopMarker(1);
        lit = true;
    } else if (value >= EndPanelPayout::kFirstStar && !starLit[0]) {
        LightStar(0);
        if (uiPlayerFigure) uiPlayerFigure->SetPlayerVictory(MinigunInUse());
        if (unlockedRewards == 0) PopMarker(0);
        lit = true;
    }
    if (!lit) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEvent(AudioEventType::Level_Stars);
}

void EndGamePanel::PayThirdStar() {
    PopMarker(2);
    const int gems = EndPanelPayout::ThirdStarGems(reward, EndPanelPayout::kThirdStar, unlockedRewards);
    paidGems = gems;
    if (gemsRewardAmount) gemsRewardAmount->text = "0";
    SetActive(gemsParent, true);
    if (MoneyUIManager* money = MoneyUIManager::Instance()) money->IncreaseGems(gems, false, false);
    CountText(gemsRewardAmount, gems, kGemsCountSeconds);
}

void EndGamePanel::LightStar(size_t index) {
    starLit[index] = true;
    Image* image = stars[index].Get();
    if (!image) return;
    image->sprite = star;
    Transform* at = image->transform();
    Sequence::Create(image->gameObject())
        .Append(Tweens::Scale(at, kStarPopScale, kStarPopSeconds))
        .Append(Tweens::Scale(at, 1.0f, kStarPopSeconds));
}

void EndGamePanel::PopMarker(size_t index) {
    if (GameObject* marker = progressRewards[index].Get()) {
        Tweens::Scale(marker->transform(), kMarkerPopScale, kMarkerPopSeconds);
    }
}

// Counts a text from 0 to amount, linearly, in plain digits.
void EndGamePanel::CountText(const Ref<Text>& text, int amount, float seconds) {
    if (!text) return;
    auto shown = std::make_shared<float>(0.0f);
    Ref<Text> target = text;
    auto show = [target](float value) {
        if (target) target->text = std::to_string(Mathf::FloorToInt(value));
    };
    show(0.0f);
    Tweens::To(
        gameObject(), [shown] { return *shown; },
        [shown, show](float value) {
            *shown = value;
            show(value);
        },
        static_cast<float>(amount), seconds)
        .SetEase(Ease::Linear);
}

// A loss pays its share at once, so that no scene change in the count's time can lose it; the
// coins then fly and the text counts down.
Routine EndGamePanel::ShowRewardsLoss() {
    LevelProgression* progression = LevelProgression::Instance();
    const int stageIndex = progression ? progression->stageIndex : 0;
    const int stageCount = progression ? progression->StageCount() : 0;
    loseGold = EndPanelPayout::LoseGold(reward, loseRule, stageIndex, stageCount);
    paidGold = loseGold;
    if (MoneyUIManager* money = MoneyUIManager::Instance()) money->IncreaseGold(loseGold, false, false);
    CountText(goldRewardAmount, loseGold, kLoseCountSeconds);

    co_await WaitForSeconds(kLoseButtonsDelay);
    StartCoroutine(ShowButtons());
    StartCoroutine(AnimateCoins(goldRewardAmount, goldAnimationCoins, playerCoins, loseGold));
}

// The coins fly to the wallet one after the other while the shown reward counts down to 0.
Routine EndGamePanel::AnimateCoins(Ref<Text> rewardText, std::vector<Ref<RectTransform>> coins,
                                   Ref<RectTransform> target, int amount) {
    const int step = EndPanelPayout::CoinStep(amount);
    for (size_t i = 0; i < coins.size(); ++i) {
        RectTransform* coin = coins[i].Get();
        if (!coin || !target) continue;
        coin->gameObject()->SetActive(true);
        const float delay = kCoinFlyStagger * static_cast<float>(i);
        Ref<Image> look = coin->GetComponent<Image>();
        Tweens::Move(coin->transform(), target->transform()->position(), kCoinFlySeconds)
            .SetDelay(delay)
            .OnComplete([look] {
                if (look) look->color = Color{look->color.r, look->color.g, look->color.b, 0.0f};
            });
        Tweens::Scale(coin->transform(), kCoinFlyScale, kCoinFlySeconds).SetDelay(delay);
    }
    if (amount <= 0) co_return;
    int remaining = amount;
    while (rewardText) {
        co_await WaitForSeconds(kCoinTickSeconds);
        if (!rewardText) co_return;
        if (step >= remaining) {
            rewardText->text = "0";
            co_return;
        }
        remaining -= step;
        rewardText->text = std::to_string(remaining);
    }
}

}  // namespace ff
