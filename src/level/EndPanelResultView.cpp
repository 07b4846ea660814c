/*
 * Shows a battle's result and credits the wallet for it. The reward row must be loaded and the
 * stars paid earlier marked before a win is paid, since its sums read both. A win's gold is
 * credited at once, while the bar's tween lights the stars and pays the third star's gems on
 * reaching it. What was paid is kept in number fields beside the texts, so later extras build on
 * those totals and not on a text that may still be counting. Count tweens and money counters run
 * on the host given to Attach.
 */
#include "src/level/EndPanelResultView.h"

#include "engine/time/Tween.h"
#include "src/frame/MoneyCounter.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/level/EndPanelPayout.h"
#include "src/level/EndPanelRects.h"
#include "src/level/LevelProgression.h"
#include "src/menus/UIEffects.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
using EndPanelRects::Displace;
constexpr float kMarkerPopScale = 1.5f;
constexpr float kMarkerPopSeconds = 0.3f;
constexpr float kStarPopScale = 1.5f;
constexpr float kStarPopSeconds = 0.2f;
constexpr float kCoinFlySeconds = 0.5f;
constexpr float kCoinFlyScale = 2.0f;
constexpr float kCoinFlyStagger = 0.1f;  // s between two coins
constexpr float kRewardTextRise = 1.45f;
constexpr float kRewardsParentBase = -100.0f;

// The parent's rectangle, or null when the component, its parent or that rectangle is absent.
RectTransform* ParentRect(const Component* component) {
    if (!component) return nullptr;
    Transform* parent = component->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool IsActive(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}
}  // namespace

void EndPanelResultView::Attach(Refs sceneRefs, Ref<Component> owner) {
    refs = std::move(sceneRefs);
    host = std::move(owner);
}

void EndPanelResultView::Start() {
    rewardTextRect = refs.yourRewardTextCG ? refs.yourRewardTextCG->GetComponent<RectTransform>() : nullptr;
    // The stars move as one row, found as the parent of the first star.
    starsRowRect = ParentRect(refs.stars[0].Get());
    figure = refs.uiPlayer ? refs.uiPlayer->GetComponent<EndgameUIPlayer>() : nullptr;
}

// Fills the row and the loss rule that the payouts read, so it has to run before PayWin or
// PayLoss. The markers show the row's plain star amounts, whether or not a star was paid before.
void EndPanelResultView::LoadRewardRow() {
    Required<PlayerProgress>([&](PlayerProgress& progress) {
        reward = progress.RewardsManager().LevelRewardFor(GameSession::CurrentLevel);
        loseRule = progress.RewardsManager().loseLevelReward;
    });
    const std::array<int, 3> markers{reward.Star_1_reward, reward.Star_2_reward, reward.Star_3_reward};
    for (size_t i = 0; i < markers.size(); ++i) {
        if (refs.progressRewardAmounts[i])
            refs.progressRewardAmounts[i]->text = "+" + std::to_string(markers[i]);
    }
}

// Chooses between the figure's poses; without a gunner the answer is false.
bool EndPanelResultView::MinigunInUse() {
    PlayerController* player = PlayerDynamicHolder::Gunner();
    return player && player->Rack().ActiveIsMinigun();
}

// ---- opening ----

void EndPanelResultView::Open(bool win) {
    SetActive(refs.header, true);
    SetActive(refs.rewardBox, true);
    if (refs.yourRewardTextCG) refs.yourRewardTextCG->gameObject()->SetActive(true);
    SetActive(refs.winBanner, win);
    SetActive(refs.loseBanner, !win);
}

void EndPanelResultView::ShowFigure() {
    SetActive(refs.uiPlayer, true);
    SetActive(refs.uiPlayerGlow, true);
    if (figure) figure->SetPlayerIdle(MinigunInUse());
}

void EndPanelResultView::HidePlayer() {
    if (!refs.uiPlayer || !refs.uiPlayer->activeSelf()) return;
    refs.uiPlayer->SetActive(false);
    // Set only when this call really hid the figure. A figure that was not showing leaves the flag
    // alone, so ShowPlayer cannot bring up one that was never opened.
    playerHidden = true;
}

void EndPanelResultView::ShowPlayer() {
    if (!playerHidden) return;
    SetActive(refs.uiPlayer, true);
    // The pose is chosen again from the weapon active now.
    if (figure) figure->SetPlayerIdle(MinigunInUse());
    playerHidden = false;
}

// Markers of stars already paid are hidden: a best rate of 0.7 gives 2 and hides the first two.
// CentreGoldRow and PayDoubled later read the third marker's state, so this has to come before
// them.
void EndPanelResultView::UnlockRewards(std::optional<float> bestRate) {
    unlockedRewards = EndPanelPayout::UnlockedRewards(bestRate);
    for (int i = 0; i < unlockedRewards; ++i) SetActive(refs.progressRewards[static_cast<size_t>(i)], false);
}

// ---- the win ----

bool EndPanelResultView::CentreGoldRow(float rate) {
    // A hidden third marker means its gems were paid before, so gold stands alone even at a full
    // rate. At 0.8 the row is centred in any case; at 1.0 with the marker showing it stays,
    // leaving room for the gems.
    const bool thirdMarkerHidden = refs.progressRewards[2] && !refs.progressRewards[2]->activeSelf();
    if (!(rate < EndPanelPayout::kThirdStar || thirdMarkerHidden)) return false;
    // Only x changes; y belongs to Raise.
    if (RectTransform* row = refs.rewardsParent.Get())
        row->SetAnchoredPosition({0.0f, row->anchoredPosition().y});
    return true;
}

void EndPanelResultView::PayWin(float rate) {
    // Getter and setter share this value on the heap, because the tween goes on after PayWin has
    // returned.
    auto barValue = std::make_shared<float>(0.0f);
    Ref<Component> owner = host;
    Tweens::To(
        host->gameObject(), [barValue] { return *barValue; },
        [barValue, owner, this](float value) {
            *barValue = value;
            if (owner) UpdateStarBar(value);  // the view lives as long as its host
        },
        rate, kStarBarSeconds)
        .SetEase(Ease::Linear);

    const int winGold = EndPanelPayout::WinGold(reward, rate, unlockedRewards);
    // Recorded as the total that AddExtra builds on.
    paidGold = winGold;
    CountText(refs.goldRewardAmount, winGold, kWinCountSeconds);
    // The whole sum is credited now; the text's count is only for show and may be cut short
    // without loss.
    Required<MoneyUIManager>([&](MoneyUIManager& money) { money.IncreaseGold(winGold, false, false); });
}

float EndPanelResultView::BarValue() const {
    return refs.progressBar ? refs.progressBar->fillAmount : 0.0f;
}

// At most one star lights per step, tested from the third down.
void EndPanelResultView::UpdateStarBar(float value) {
    if (refs.progressBar) refs.progressBar->fillAmount = value;
    bool lit = false;
    // The starLit test keeps each star to one lighting, and for the third star also to one
    // payment, however many steps the tween makes past the threshold. A star passed over in a
    // large step is lit by a later call.
    if (BarValue() >= EndPanelPayout::kThirdStar && !starLit[2]) {
        LightStar(2);
        if (unlockedRewards <= 2) PayThirdStar();
        lit = true;
    } else if (BarValue() >= EndPanelPayout::kSecondStar && !starLit[1]) {
        LightStar(1);
        // The star lights on every run that reaches it, but its marker pops only when its reward
        // is being paid now.
        if (unlockedRewards <= 1) PopMarker(1);
        lit = true;
    } else if (value >= EndPanelPayout::kFirstStar && !starLit[0]) {
        LightStar(0);
        if (figure) figure->SetPlayerVictory(MinigunInUse());
        if (unlockedRewards == 0) PopMarker(0);
        lit = true;
    }
    if (!lit) return;
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(AudioEventType::Level_Stars); });
}

void EndPanelResultView::PayThirdStar() {
    PopMarker(2);
    // The star has just been reached, so its own threshold is passed as the rate, and only the
    // rewards paid before can bring the gems to 0.
    const int gems = EndPanelPayout::ThirdStarGems(reward, EndPanelPayout::kThirdStar, unlockedRewards);
    paidGems = gems;
    // Reset before the group is shown, so no old number appears ahead of the count.
    if (refs.gemsRewardAmount) refs.gemsRewardAmount->text = "0";
    SetActive(refs.gemsParent, true);
    Required<MoneyUIManager>([&](MoneyUIManager& money) { money.IncreaseGems(gems, false, false); });
    CountText(refs.gemsRewardAmount, gems, kGemsCountSeconds);
}

void EndPanelResultView::LightStar(size_t index) {
    // Marked before the image is checked: with the mark after the early return, a star without an
    // image would match again on the next step, and the third would pay its gems again.
    starLit[index] = true;
    Image* image = refs.stars[index].Get();
    if (!image) return;
    image->sprite = refs.star;
    Transform* at = image->transform();
    // Grows to 1.5 and settles back to 1, 0.2 s each way.
    Sequence::Create(image->gameObject())
        .Append(Tweens::Scale(at, kStarPopScale, kStarPopSeconds))
        .Append(Tweens::Scale(at, 1.0f, kStarPopSeconds));
}

void EndPanelResultView::PopMarker(size_t index) {
    if (GameObject* marker = refs.progressRewards[index].Get()) {
        // Unlike a star, the marker gets no tween back and keeps its larger size.
        Tweens::Scale(marker->transform(), kMarkerPopScale, kMarkerPopSeconds);
    }
}

// Counts a text from 0 to amount, linearly, in plain digits.
void EndPanelResultView::CountText(const Ref<Text>& text, int amount, float seconds) {
    // Only the display is skipped without a text; callers credit the wallet themselves.
    if (!text) return;
    auto shown = std::make_shared<float>(0.0f);
    Ref<Text> target = text;
    // The text is held by its own reference and tested at each step, since it may go away during
    // the count. Flooring keeps the shown number from running ahead of the value.
    auto show = [target](float value) {
        if (target) target->text = std::to_string(Mathf::FloorToInt(value));
    };
    show(0.0f);
    Tweens::To(
        host->gameObject(), [shown] { return *shown; },
        [shown, show](float value) {
            *shown = value;
            show(value);
        },
        static_cast<float>(amount), seconds)
        .SetEase(Ease::Linear);
}

// ---- the loss ----

// A loss pays its share at once, so that no scene change in the count's time can lose it; the
// coins then fly and the text counts down.
void EndPanelResultView::PayLoss() {
    LevelProgression* progression = LevelProgression::Instance();
    // Without a progression both are 0, and LoseGold answers a stage count of 0 with 0 gold.
    const int stageIndex = progression ? progression->CurrentStage() : 0;
    const int stageCount = progression ? progression->StageCount() : 0;
    // AnimateGoldCoins takes its amount from this field, so PayLoss has to run first.
    loseGold = EndPanelPayout::LoseGold(reward, loseRule, stageIndex, stageCount);
    paidGold = loseGold;
    Required<MoneyUIManager>([&](MoneyUIManager& money) { money.IncreaseGold(loseGold, false, false); });
    CountText(refs.goldRewardAmount, loseGold, kLoseCountSeconds);
}

// The coins fly to the wallet one after the other while the shown reward counts down to 0.
Routine EndPanelResultView::AnimateGoldCoins() {
    const Ref<Text> rewardText = refs.goldRewardAmount;
    const Ref<RectTransform> target = refs.playerCoins;
    const int amount = loseGold;
    const int step = EndPanelPayout::CoinStep(amount);
    for (size_t i = 0; i < refs.goldAnimationCoins.size(); ++i) {
        RectTransform* coin = refs.goldAnimationCoins[i].Get();
        if (!coin || !target) continue;
        coin->gameObject()->SetActive(true);
        // Coins start 0.1 s apart: the third leaves at 0.2 s and lands at 0.7 s.
        const float delay = kCoinFlyStagger * static_cast<float>(i);
        Ref<Image> look = coin->GetComponent<Image>();
        Tweens::Move(coin->transform(), target->transform()->position(), kCoinFlySeconds)
            .SetDelay(delay)
            .OnComplete([look] {
                // On landing the coin is made transparent but its object stays active.
                if (look) look->color = Color{look->color.r, look->color.g, look->color.b, 0.0f};
            });
        Tweens::Scale(coin->transform(), kCoinFlyScale, kCoinFlySeconds).SetDelay(delay);
    }
    // With nothing to count down the coins still fly, but the text is left as it is.
    if (amount <= 0) co_return;
    int remaining = amount;
    while (rewardText) {
        co_await WaitForSeconds(kCoinTickSeconds);
        // Tested again after the wait, because the text may have gone while the routine was
        // suspended.
        if (!rewardText) co_return;
        // The last step is cut to what remains, so the text ends on exactly 0. For 130 the step is
        // 3: 43 ticks leave 1, and the 44th writes 0.
        if (step >= remaining) {
            rewardText->text = "0";
            co_return;
        }
        remaining -= step;
        rewardText->text = std::to_string(remaining);
    }
}

// ---- after the payout ----

void EndPanelResultView::PayDoubled(int gold, int gems) {
    // The arguments are the single amounts. For 120 gold the total becomes 240 while the wallet
    // below gets just 120 more, the first 120 having been credited with the win. Doubling in
    // double precision lets a huge sum saturate instead of overflowing.
    paidGold = Mathf::SaturatingToInt(2.0 * static_cast<double>(gold));
    paidGems = Mathf::SaturatingToInt(2.0 * static_cast<double>(gems));
    for (const auto& [text, amount] :
         {std::pair{refs.goldRewardAmount, gold}, {refs.gemsRewardAmount, gems}}) {
        if (!text) continue;
        text->text = MoneyCounter::FormatAmount(amount);
        host->StartCoroutine(MoneyCounter::CountUp(text, amount, false, false));
    }
    Required<MoneyUIManager>([&](MoneyUIManager& money) {
        money.IncreaseGold(gold, false, false);
        money.IncreaseGems(gems, false, false);
        // The second argument is true only if the third star was reached on this run and its
        // marker was not hidden as paid before.
        money.AnimateCoins(true,
                           IsActive(refs.progressRewards[2]) && BarValue() >= EndPanelPayout::kThirdStar);
    });
}

void EndPanelResultView::AddExtra(bool gold, int amount) {
    const Ref<Text>& text = gold ? refs.goldRewardAmount : refs.gemsRewardAmount;
    // A reference, so the addition below changes the gold or gems total itself.
    int& paid = gold ? paidGold : paidGems;
    // The old total is written before the sum grows, and CountUp gets only the extra: with 120
    // paid and 50 extra the text is set to 120, the total becomes 170 and the wallet gets 50.
    if (text) text->text = MoneyCounter::FormatAmount(paid);
    paid = Mathf::SaturatingToInt(static_cast<double>(paid) + amount);
    if (text) host->StartCoroutine(MoneyCounter::CountUp(text, amount, false, false));
    Required<MoneyUIManager>([&](MoneyUIManager& money) {
        gold ? money.IncreaseGold(amount, false, false) : money.IncreaseGems(amount, false, false);
    });
}

void EndPanelResultView::Collapse() {
    for (const Ref<GameObject>& group : {refs.levelCompleteCG, refs.progressBarCG, refs.progressRewardsCG}) {
        UIEffects::PanelCloseTransition(group.Get(), 1, 0.0f);
    }
}

// Positions are set from v and not added up, so repeated calls do not drift. At v = 100 the stars
// stand at 100, the reward text at 145 and the reward row at 145 - 100 = 45.
void EndPanelResultView::Raise(float v) {
    Displace(starsRowRect.Get(), {0.0f, v});
    Displace(rewardTextRect.Get(), {0.0f, kRewardTextRise * v});
    if (RectTransform* row = refs.rewardsParent.Get()) {
        // x is kept as it stands, so a row centred by CentreGoldRow stays centred.
        row->SetAnchoredPosition({row->anchoredPosition().x, kRewardTextRise * v + kRewardsParentBase});
    }
}

// ---- what shows ----

std::string EndPanelResultView::GoldText() const {
    // Returns the text as it stands, which during a count is a partial number; empty when there is
    // no text.
    return refs.goldRewardAmount ? refs.goldRewardAmount->text : std::string();
}

bool EndPanelResultView::GemsShown() const {
    return IsActive(refs.gemsParent);
}

bool EndPanelResultView::MarkerShown(size_t index) const {
    // An index past the last marker answers false instead of reading outside the array.
    return index < refs.progressRewards.size() && IsActive(refs.progressRewards[index]);
}

bool EndPanelResultView::BannerShown(bool win) const {
    return IsActive(win ? refs.winBanner : refs.loseBanner);
}

}  // namespace ff
