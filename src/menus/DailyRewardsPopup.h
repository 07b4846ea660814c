#pragma once
// The seven-day calendar of free rewards. Each calendar day the next reward can be claimed (or
// claimed doubled for an advertisement), then the next day's taken early for an advertisement;
// after that a countdown runs to midnight. Days 1 to 6 pay gold or gems through the reward popup,
// day 7 opens the weekly chest. The claim is stored and granted and the save written before any
// animation, and both screens come back here when they close.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/menus/AdReadyLook.h"
#include "src/menus/DailyReward.h"
#include "src/menus/DailyRewardsCalendar.h"
#include "src/menus/PopUp.h"
#include "src/progress/RewardRecords.h"
#include "src/shop/AdRewardsController.h"

namespace ff {

class DailyRewardsPopup : public PopUp {
public:
    Ref<Button> getRewardBtn;
    Ref<Button> x2Btn;
    Ref<Button> nextDayBtn;
    Ref<GameObject> timer;
    Ref<Text> timerText;
    std::array<Ref<DailyReward>, DailyRewardsCalendar::kDays> dailyItems;
    std::vector<std::shared_ptr<Sprite>> goldSprites;
    std::vector<std::shared_ptr<Sprite>> gemsSprites;
    Ref<AdRewardsController> rewardsController;

    // What the popup drives of the scene; a missing link is skipped.
    struct Links {
        // The scene's daily button: the advertisement button instead when both claims are spent,
        // else the daily button with the number of the next claim.
        std::function<void(bool showAdsButton, int number)> setAdsAndDailyButtons;
        std::function<void(bool claimed)> dailyMark;  // the money shop's mark on its button
        std::function<void()> closeMoneyShopAtOnce;
        std::function<void()> showMenu;
    };
    Links links;

    void OpenPopup(bool independentUpdate, Action onComplete, bool fromCrystalsMenu);
    void OpenPopup(bool independentUpdate, Action onComplete) override {
        OpenPopup(independentUpdate, std::move(onComplete), false);
    }
    void ClosePopup(Action onComplete, bool restoreMenus);
    void Setup();
    void GetReward(bool allowDouble);

    const DailyRewardsCalendar::State& state() const { return calendar; }

    void Awake() override;
    void Update() override;

private:
    void GetDoubleRewards();
    void HandOut(int index, bool allowDouble, bool doubled);
    void SetupButtons();
    void ShowButton(const Ref<Button>& button, float delay);
    void HideButton(const Ref<Button>& button);
    std::vector<AdReward> CalendarRewards() const;

    DailyRewardsCalendar::State calendar;
    bool fromCrystalsMenu = true;
    AdReadyLook adLook;
    std::vector<Subscription> clicks;
};

}  // namespace ff
