/*
 * Shows the reward calendar, takes claims on it and passes the claimed reward to the screen that
 * pays it. Setup loads the stored calendar state and redraws tiles, buttons and scene links from
 * that one snapshot; it runs on waking, on opening and after a payout. A click, for two of the
 * buttons after a rewarded video, leads to GetReward or GetDoubleRewards, which store the claim
 * through DailyRewardsCalendar::Claim and then call HandOut. HandOut closes the popup, sets up the
 * reward or chest screen, saves, and runs Setup again.
 */
#include "src/menus/DailyRewardsPopup.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/platform/Clock.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/menus/ChestMenuController.h"
#include "src/menus/UIEffects.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/Storage.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/AdRewardsController.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
constexpr float kTileClaimedAlpha = 0.7f;
constexpr int kMoneyBarOrder = 5000;
constexpr float kClaimLockSeconds = 1.0f;

// Calling an empty std::function throws, so a link the scene left unset is tested first.
template <typename Link, typename... Args>
void Call(const Link& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}

// Indices are zero-based: index 2 is day 3 and index 4 is day 5.
void DayReceived(int index) {
    if (index == 2) AnalyticsManager::Day3DailyRewardReceived();
    if (index == 4) AnalyticsManager::Day5DailyRewardReceived();
    if (index == DailyRewardsCalendar::kWeeklyChestTile) AnalyticsManager::Day7DailyRewardReceived();
}
}  // namespace

void DailyRewardsPopup::Awake() {
    // The close button is wired here alone, to close with the scene's menus restored.
    Ref<DailyRewardsPopup> self = this;
    auto on = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button) clicks.push_back(button->onClick.Subscribe(std::move(action)));
    };
    // The plain claim passes true, so the reward screen may still offer doubling. The next-day
    // claim passes false, its video having been watched already.
    on(getRewardBtn, [self] {
        if (self) self->GetReward(true);
    });
    on(x2Btn, [self] {
        if (!self) return;
        // The video can outlast the popup, so the callback holds a Ref and tests it again. Nothing
        // is claimed until a reward is reported, so a cancelled video leaves the day's claim open.
        AdsManager::ShowRewardedVideoWithCallback(self.Get(), [self](bool rewarded) {
            if (!self || !rewarded) return;
            AnalyticsManager::DailyRewardInstaDoubled();
            self->GetDoubleRewards();
        });
    });
    on(nextDayBtn, [self] {
        if (!self) return;
        AdsManager::ShowRewardedVideoWithCallback(self.Get(), [self](bool rewarded) {
            if (self && rewarded) self->GetReward(false);
        });
    });
    on(closeBtn, [self] {
        if (self) self->ClosePopup(nullptr, true);
    });
    Setup();
}

// Returns a copy, empty without player progress. Setup and HandOut compare their index with its
// size before reading it.
std::vector<AdReward> DailyRewardsPopup::CalendarRewards() const {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->RewardsManager().dailyRewards : std::vector<AdReward>{};
}

// fromMoneyShop is kept for the whole visit: ClosePopup reads it to decide about the menus and
// HandOut hands it on to the reward screens. The state is loaded again because the day may have
// changed since Awake.
void DailyRewardsPopup::OpenPopup(bool independentUpdate, Action onComplete, bool fromMoneyShop) {
    fromCrystalsMenu = fromMoneyShop;
    PopUp::OpenPopup(independentUpdate, std::move(onComplete));
    Setup();
    AnalyticsManager::DailyRewardMenuOpened();
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) {
        money->SetCanvasOrder(kMoneyBarOrder);
        money->ActivateButtons(false, false);
    }
}

void DailyRewardsPopup::ClosePopup(Action onComplete, bool restoreMenus) {
    // The menus return only if the popup was not opened from the money shop and the caller asks
    // for it. HandOut passes false, since a reward screen follows at once.
    if (!fromCrystalsMenu && restoreMenus) {
        if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ActivateButtons(true, false);
        Call(links.showMenu);
    }
    SoundManager::PlayButtonClick();
    PopUp::ClosePopup(true, std::move(onComplete));
    // Runs on every close, whatever the flags say, because OpenPopup raises the order each time.
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->SetCanvasOrderToOrigin();
}

// ---- the calendar ----

void DailyRewardsPopup::Setup() {
    calendar = DailyRewardsCalendar::Load(Clock::NowTicks());
    Call(links.dailyMark, calendar.claimsToday != 0);
    SetupButtons();
    const std::vector<AdReward> rewards = CalendarRewards();
    const auto labels = DailyRewardsCalendar::Labels(calendar);
    // Each currency counts its own pictures. With gold on days 1, 2 and 4 the indices are 0, 1 and
    // 2; past the end the last picture repeats, so a fourth gold reward with three sprites takes
    // index 2 again.
    size_t goldPicture = 0;
    size_t gemsPicture = 0;
    for (int i = 0; i < DailyRewardsCalendar::kDays; ++i) {
        const Ref<DailyReward>& tile = dailyItems[static_cast<size_t>(i)];
        if (!tile) continue;
        tile->Highlight(i == calendar.tileIndex);
        if (auto* group = tile->GetComponent<CanvasGroup>())
            group->alpha = i < calendar.tileIndex ? kTileClaimedAlpha : 1.0f;
        // The chest tile takes no reward row, and a list shorter than the calendar leaves the
        // other tiles' pictures and amounts as they were.
        if (i < DailyRewardsCalendar::kWeeklyChestTile && static_cast<size_t>(i) < rewards.size()) {
            const AdReward& reward = rewards[static_cast<size_t>(i)];
            std::shared_ptr<Sprite> picture;
            if (reward.RewardType == RewardType::Gems && !gemsSprites.empty())
                picture = gemsSprites[std::min(gemsPicture++, gemsSprites.size() - 1)];
            if (reward.RewardType == RewardType::Gold && !goldSprites.empty())
                picture = goldSprites[std::min(goldPicture++, goldSprites.size() - 1)];
            tile->Setup(reward.RewardType, reward.Amount, picture);
        }
        tile->SetupStatus(labels[static_cast<size_t>(i)], i + 1);
    }
    // With 3 rewards claimed and a claim left today the number is 4; with the day's claims spent
    // it is a fixed 1.
    Call(links.setAdsAndDailyButtons, calendar.claimsToday >= DailyRewardsCalendar::kClaimsPerDay,
         calendar.claimsToday >= DailyRewardsCalendar::kClaimsPerDay ? 1 : calendar.totalClaimed + 1);
}

// A button already showing is left alone, so repeated Setup calls do not replay its opening
// transition.
void DailyRewardsPopup::ShowButton(const Ref<Button>& button, float delay) {
    if (!button || button->gameObject()->activeSelf()) return;
    UIEffects::PanelOpenTransition(button->gameObject(), 1, delay, nullptr, std::nullopt, true);
}

void DailyRewardsPopup::HideButton(const Ref<Button>& button) {
    if (button) button->gameObject()->SetActive(false);
}

// The claim count alone picks the state: 0 offers the plain and the doubled claim, 1 the early
// next-day claim, anything higher the countdown. Each case also hides what the other states may
// have left showing.
void DailyRewardsPopup::SetupButtons() {
    const bool countdown = calendar.claimsToday >= DailyRewardsCalendar::kClaimsPerDay;
    if (timer && !countdown) timer->SetActive(false);
    switch (calendar.claimsToday) {
        case 0:
            HideButton(nextDayBtn);
            ShowButton(getRewardBtn, 0.2f);
            ShowButton(x2Btn, 0.4f);
            break;
        case 1:
            HideButton(getRewardBtn);
            HideButton(x2Btn);
            ShowButton(nextDayBtn, 0.2f);
            break;
        default:
            HideButton(getRewardBtn);
            HideButton(x2Btn);
            HideButton(nextDayBtn);
            if (timer && !timer->activeSelf())
                UIEffects::PanelOpenTransition(timer.Get(), 1, 0.2f, nullptr, std::nullopt, true);
            break;
    }
}

// The countdown follows the clock itself, so time away and a changed clock show at once.
void DailyRewardsPopup::Update() {
    adLook.Update({x2Btn, nextDayBtn});
    if (!timer || !timer->activeSelf() || !timerText) return;
    timerText->text = DailyRewardsCalendar::CountdownText(
        DailyRewardsCalendar::SecondsToNextDay(calendar, Clock::NowTicks()));
}

// ---- claims ----

void DailyRewardsPopup::GetReward(bool allowDouble) {
    UIEffects::LockButton(getRewardBtn, kClaimLockSeconds);
    // Claim returns no index when nothing can be claimed, and then nothing is reported or paid.
    // Its index is used rather than the calendar field, which may date from before midnight.
    const std::optional<int> claimed = DailyRewardsCalendar::Claim(Clock::NowTicks());
    if (!claimed) return;
    allowDouble ? AnalyticsManager::DailyRewardReceived() : AnalyticsManager::NextDayRewardReceived();
    DayReceived(*claimed);
    HandOut(*claimed, allowDouble, false);
}

// Runs after the video, so HandOut gets allowDouble false along with the doubled reward.
void DailyRewardsPopup::GetDoubleRewards() {
    const std::optional<int> claimed = DailyRewardsCalendar::Claim(Clock::NowTicks());
    if (claimed) HandOut(*claimed, false, true);
}

// The claim is stored already; the reward is granted in the same frame and the save written,
// so a quit during the closing or the opening animation loses neither.
void DailyRewardsPopup::HandOut(int index, bool allowDouble, bool doubled) {
    Call(links.closeMoneyShopAtOnce);
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ShowButtons(false, false);
    ClosePopup(nullptr, false);
    PlayerProgress* progress = PlayerProgress::Instance();
    if (index == DailyRewardsCalendar::kWeeklyChestTile) {
        ChestMenuController* screen = ChestMenuController::Instance();
        if (screen && progress) {
            const ChestRewards& weekly = progress->RewardsManager().weeklyChest;
            screen->Setup(ChestType::wooden, doubled ? ChestRoll::Doubled(weekly) : weekly, allowDouble, true,
                          true, -1, fromCrystalsMenu);
        }
    } else {
        const std::vector<AdReward> rewards = CalendarRewards();
        if (static_cast<size_t>(index) < rewards.size() && rewardsController) {
            const AdReward& reward = rewards[static_cast<size_t>(index)];
            // Doubled in 64 bits and capped: 1,500,000,000 would become 3,000,000,000, too large
            // for an int, and is paid as 2,147,483,647.
            const int amount =
                doubled ? static_cast<int>(std::min<int64_t>(int64_t{reward.Amount} * 2, INT32_MAX))
                        : reward.Amount;
            rewardsController->Setup(reward.RewardType, amount, -1, allowDouble, true, true,
                                     AdRewardsController::kBackToDailyRewards, fromCrystalsMenu);
            // The menus were hidden with the calendar, so the popup shows its own canvas.
            if (rewardsController->chestCanvas) rewardsController->chestCanvas->gameObject()->SetActive(true);
        }
    }
    // Saving comes after the payout above, so claim and reward are written together. Setup then
    // reloads the state the claim has changed.
    Storage::SaveAndFlush();
    Setup();
}

}  // namespace ff
