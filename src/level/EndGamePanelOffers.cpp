// The end panel after its payout: the doubling, extra-gold and extra-gems offers for rewarded
// advertisements, the exit buttons revealed one after the other, and the scene changes.
#include <algorithm>
#include <cstdint>

#include "engine/time/Tween.h"
#include "src/frame/MoneyCounter.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/level/EndGamePanel.h"
#include "src/level/EndPanelPayout.h"
#include "src/menus/GreyLook.h"
#include "src/menus/UIEffects.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
constexpr float kRaiseTo = 170.0f;  // canvas units the reward rows rise after the payout
constexpr float kRaiseSeconds = 0.3f;
constexpr float kRewardTextRise = 1.45f;
constexpr float kDoubleButtonRise = 0.7f;
constexpr float kRewardsParentBase = -100.0f;
constexpr Vec2 kGemsGroupAfterGold{-145, 0};
constexpr Vec2 kGoldGroupAfterGems{200, 0};
constexpr float kWiggleScale = 1.3f;
constexpr float kWiggleHalf = 0.3f;  // s up, then s down
constexpr float kWiggleShakeSeconds = 0.6f;
constexpr float kWiggleShakeStrength = 10.0f;
constexpr int kWiggleVibrato = 10;

void Displace(RectTransform* rect, Vec2 offset) {
    if (!rect) return;
    rect->SetOffsetMin(offset);
    rect->SetOffsetMax(offset);
}

RectTransform* RectOf(const Ref<Button>& button) {
    return button ? button->GetComponent<RectTransform>() : nullptr;
}

bool IsActive(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}
bool IsActive(const Ref<Button>& button) {
    return button && button->gameObject()->activeSelf();
}

void SetActive(const Ref<Button>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

int NumberPassedLevels() {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->NumberPassedLevels() : 0;
}

bool InTutorialLevel() {
    return GameSession::CurrentLevel == EndGamePanel::kTutorialLevel;
}

int Doubled(int amount) {
    return Mathf::SaturatingToInt(2.0 * static_cast<double>(amount));
}
}  // namespace

void EndGamePanel::ConnectButtons() {
    auto on = [this](const Ref<Button>& button, void (EndGamePanel::*method)()) {
        if (!button) return;
        Ref<EndGamePanel> self = this;
        listeners.push_back(button->onClick.Subscribe([self, method] {
            if (self) (self.Get()->*method)();
        }));
    };
    on(reviveBtn, &EndGamePanel::OnReviveButton);
    on(dontReviveBtn, &EndGamePanel::DeclineRevive);
    if (revivePopup) {
        on(revivePopup->okBtn, &EndGamePanel::OnRevivePopupOk);
        on(revivePopup->closeBtn, &EndGamePanel::OnRevivePopupOk);
    }
    on(getRewardBtn, &EndGamePanel::GetRewards);
    on(noThanksBtn, &EndGamePanel::GetRewards);
    on(doubleRewardsBtn, &EndGamePanel::OnDoubleRewardButton);
    on(increaseCoinBtn, &EndGamePanel::OnExtraGoldButton);
    on(increaseGemsBtn, &EndGamePanel::OnExtraGemsButton);
    on(shopBtn, &EndGamePanel::OnShopButton);
    on(restartBtn, &EndGamePanel::OnRestartButton);
    on(continueBtn, &EndGamePanel::OnContinueButton);
    on(mapBtn, &EndGamePanel::OnMapButton);
}

// ---- the look of the advertisement buttons ----

void EndGamePanel::UpdateAdButtonsLook() {
    const bool ready = AdsManager::IsRewardedVideoReady;
    if (ready == adButtonsInColour) return;
    adButtonsInColour = ready;
    for (const Ref<Button>& button : {reviveBtn, doubleRewardsBtn, increaseCoinBtn, increaseGemsBtn}) {
        Image* image = button ? button->GetComponent<Image>() : nullptr;
        if (!image) continue;
        auto found = std::find_if(adButtonLooks.begin(), adButtonLooks.end(),
                                  [image](const AdButtonLook& look) { return look.image.Get() == image; });
        if (found == adButtonLooks.end()) {
            adButtonLooks.push_back({image, image->sprite, GreyLookOf(image->sprite)});
            found = std::prev(adButtonLooks.end());
        }
        image->sprite = ready ? found->colour : found->grey;
    }
}

// ---- doubling ----

void EndGamePanel::OnDoubleRewardButton() {
    SoundManager::PlayButtonClick();
    if (IsActive(noThanksBtn)) {
        if (InTutorialLevel()) AnalyticsManager::TutorialDoubleReward1();
        AnalyticsManager::DoubleReward1();
    } else {
        if (InTutorialLevel()) AnalyticsManager::TutorialDoubleReward2();
        AnalyticsManager::DoubleReward2();
    }
    Ref<EndGamePanel> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->OnDoubleRewardAdsWatched(rewarded);
    });
}

void EndGamePanel::OnDoubleRewardAdsWatched(bool rewarded) {
    if (!rewarded || rewardDoubled) return;
    const int gold = paidGold;
    const int gems = paidGems;
    SetActive(doubleRewardsBtn, false);
    SetActive(rewardDoubledBtn, true);
    if (IsActive(buttonsParent)) Displace(buttonsParent->GetComponent<RectTransform>(), kButtonsRaised);
    if (IsActive(noThanksBtn)) SetActive(getRewardBtn, true);
    SetActive(noThanksBtn, false);
    if (!doublePopup) {
        PayDoubled(gold, gems);
        return;
    }
    doublePopup->OpenPopup(true, nullptr);
    Ref<EndGamePanel> self = this;
    auto pay = [self, gold, gems] {
        if (self) self->PayDoubled(gold, gems);
    };
    for (const Ref<Button>& button : {doublePopup->okBtn, doublePopup->closeBtn}) {
        if (button) popupListeners.push_back(button->onClick.Subscribe(pay));
    }
}

// The second half of a doubled reward, paid once whichever button closed the popup.
void EndGamePanel::PayDoubled(int gold, int gems) {
    if (std::exchange(rewardDoubled, true)) return;
    popupListeners.clear();
    SoundManager::PlayButtonClick();
    paidGold = Doubled(gold);
    paidGems = Doubled(gems);
    if (goldRewardAmount) {
        goldRewardAmount->text = MoneyCounter::FormatAmount(gold);
        StartCoroutine(MoneyCounter::CountUp(goldRewardAmount, gold, false, false));
    }
    if (gemsRewardAmount) {
        gemsRewardAmount->text = MoneyCounter::FormatAmount(gems);
        StartCoroutine(MoneyCounter::CountUp(gemsRewardAmount, gems, false, false));
    }
    if (MoneyUIManager* money = MoneyUIManager::Instance()) {
        money->IncreaseGold(gold, false, false);
        money->IncreaseGems(gems, false, false);
        money->AnimateCoins(true, progressRewards[2] && progressRewards[2]->activeSelf() &&
                                      BarValue() >= EndPanelPayout::kThirdStar);
    }
}

// ---- get reward / no thanks ----

void EndGamePanel::GetRewards() {
    SoundManager::PlayButtonClick();
    if (InTutorialLevel() && IsActive(doubleRewardsBtn)) AnalyticsManager::TutorialNoThanks();
    if (IsActive(gemsParent)) UIEffects::PanelOpenTransition(doubleGemsBtnGroup.Get(), 1, 0.0f);
    UIEffects::PanelOpenTransition(doubleCoinsBtnGroup.Get(), 1, 0.0f);
    for (const Ref<GameObject>& group : {levelCompleteCG, progressBarCG, progressRewardsCG}) {
        UIEffects::PanelCloseTransition(group.Get(), 1, 0.0f);
    }
    auto raised = std::make_shared<float>(0.0f);
    Ref<EndGamePanel> self = this;
    Tweens::To(
        gameObject(), [raised] { return *raised; },
        [raised, self](float v) {
            *raised = v;
            if (!self) return;
            Displace(self->starsRowRect.Get(), {0.0f, v});
            Displace(self->rewardTextRect.Get(), {0.0f, kRewardTextRise * v});
            Displace(RectOf(self->doubleRewardsBtn), {0.0f, kDoubleButtonRise * v});
            Displace(RectOf(self->rewardDoubledBtn), {0.0f, kDoubleButtonRise * v});
            if (RectTransform* parent = self->rewardsParent.Get()) {
                parent->SetAnchoredPosition(
                    {parent->anchoredPosition().x, kRewardTextRise * v + kRewardsParentBase});
            }
        },
        kRaiseTo, kRaiseSeconds);
    StartCoroutine(ShowButtons());
}

// ---- extra gold and gems ----

void EndGamePanel::OnExtraGoldButton() {
    SoundManager::PlayButtonClick();
    if (InTutorialLevel()) AnalyticsManager::TutorialMoreCoins();
    AnalyticsManager::MoreCoins();
    Ref<EndGamePanel> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->OnExtraAdWatched(true, rewarded);
    });
}

void EndGamePanel::OnExtraGemsButton() {
    SoundManager::PlayButtonClick();
    if (InTutorialLevel()) AnalyticsManager::TutorialMoreCrystals();
    AnalyticsManager::MoreCrystals();
    Ref<EndGamePanel> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->OnExtraAdWatched(false, rewarded);
    });
}

// The amount is the reward row's, not the number shown on the button.
void EndGamePanel::OnExtraAdWatched(bool gold, bool rewarded) {
    if (!rewarded) return;
    const Ref<Button>& button = gold ? increaseCoinBtn : increaseGemsBtn;
    if (!button || !button->interactable) return;  // each offer is granted once
    button->interactable = false;
    RectTransform* own = (gold ? extraGoldGroup : extraGemsGroup).Get();
    RectTransform* other = (gold ? extraGemsGroup : extraGoldGroup).Get();
    if (own) own->gameObject()->SetActive(false);
    if (other && other->gameObject()->activeSelf())
        Displace(other, gold ? kGemsGroupAfterGold : kGoldGroupAfterGems);
    const int amount = gold ? reward.ExtraGold : reward.ExtraGems;
    if (!rewardIncreasedPopup) {
        AddExtra(gold, amount);
        return;
    }
    rewardIncreasedPopup->OpenPopup(gold, amount, false, nullptr);
    popupListeners.clear();
    Ref<EndGamePanel> self = this;
    auto grant = [self, gold, amount] {
        if (!self) return;
        self->popupListeners.clear();
        self->AddExtra(gold, amount);
        if (MoneyUIManager* money = MoneyUIManager::Instance()) money->AnimateCoins(gold, !gold);
    };
    for (const Ref<Button>& popupButton : {rewardIncreasedPopup->okBtn, rewardIncreasedPopup->closeBtn}) {
        if (popupButton) popupListeners.push_back(popupButton->onClick.Subscribe(grant));
    }
}

void EndGamePanel::AddExtra(bool gold, int amount) {
    SoundManager::PlayButtonClick();
    Ref<Text>& text = gold ? goldRewardAmount : gemsRewardAmount;
    int& paid = gold ? paidGold : paidGems;
    if (text) text->text = MoneyCounter::FormatAmount(paid);
    paid = Mathf::SaturatingToInt(static_cast<double>(paid) + amount);
    if (text) StartCoroutine(MoneyCounter::CountUp(text, amount, false, false));
    if (MoneyUIManager* money = MoneyUIManager::Instance()) {
        gold ? money->IncreaseGold(amount, false, false) : money->IncreaseGems(amount, false, false);
    }
}

// ---- the exit buttons ----

void EndGamePanel::Open(const Ref<Button>& button) const {
    if (button) UIEffects::PanelOpenTransition(button->gameObject(), 1, 0.0f);
}

Routine EndGamePanel::ShowButtons() {
    SetActive(noThanksBtn, false);
    SetActive(getRewardBtn, false);
    if (MoneyUIManager* money = MoneyUIManager::Instance()) money->ActivateButtons(true, false);
    const bool newPlayer = NumberPassedLevels() <= kNewPlayerLevels;
    if (newPlayer) {
        for (const Ref<Button>& button : {continueBtn, mapBtn, restartBtn})
            Displace(RectOf(button), kNewPlayerButtonShift);
    } else {
        co_await WaitForSeconds(kButtonStepSeconds);
        Open(shopBtn);
    }
    co_await WaitForSeconds(kButtonStepSeconds);
    Open(restartBtn);
    co_await WaitForSeconds(kButtonStepSeconds);
    if (isWin) {
        if (NumberPassedLevels() == 1 && hand) {
            Displace(hand->GetComponent<RectTransform>(), kNewPlayerButtonShift);
            hand->SetActive(true);
        }
        Open(continueBtn);
    } else {
        Open(mapBtn);
    }
    StartCoroutine(WiggleButton(isWin ? continueBtn : restartBtn));
}

Routine EndGamePanel::WiggleButton(Ref<Button> button) {
    while (button) {
        co_await WaitForSeconds(kWiggleWait);
        if (!button) co_return;
        Transform* at = button->transform();
        Sequence::Create(button->gameObject())
            .Append(Tweens::Scale(at, kWiggleScale, kWiggleHalf))
            .Append(Tweens::Scale(at, 1.0f, kWiggleHalf));
        Tweens::ShakeRotation(at, kWiggleShakeSeconds, kWiggleShakeStrength, kWiggleVibrato);
    }
}

void EndGamePanel::OnShopButton() {
    LeaveTo(kShopScene);
}

void EndGamePanel::OnMapButton() {
    LeaveTo(kLevelMapScene);
}

void EndGamePanel::OnContinueButton() {
    if (InTutorialLevel()) AnalyticsManager::TutorialContinue();
    LeaveTo(kLevelMapScene);
}

void EndGamePanel::OnRestartButton() {
    if (InTutorialLevel()) AnalyticsManager::TutorialRestart();
    SoundManager::PlayButtonClick();
    leaving = true;
    DisableAllButtons();
    ScenesLoader::RestartScene(true);
}

void EndGamePanel::LeaveTo(int sceneIndex) {
    SoundManager::PlayButtonClick();
    leaving = true;
    DisableAllButtons();
    ScenesLoader::LoadScene(sceneIndex, true);
}

void EndGamePanel::DisableAllButtons() {
    for (const Ref<Button>& button : {reviveBtn, dontReviveBtn, doubleRewardsBtn, rewardDoubledBtn,
                                      noThanksBtn, getRewardBtn, continueBtn, mapBtn, shopBtn, restartBtn}) {
        if (button) button->interactable = false;
    }
}

}  // namespace ff
