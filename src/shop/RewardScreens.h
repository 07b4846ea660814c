#pragma once
// Puts the reward screens into a scene with menus: the money shop, the daily rewards, the reward
// popup and the chest screen (and on the main menu the beginner chests), linked to each other
// and to the scene's menu through the money shop's router. The scene's own buttons that lead to
// them are wired by RewardScreenButtons.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/menus/ChestMenuController.h"
#include "src/menus/ChestsPopup.h"
#include "src/menus/DailyRewardsPopup.h"
#include "src/shop/AdRewardsController.h"
#include "src/shop/CrystalsMenuController.h"

namespace ff {

namespace RewardScreens {

inline constexpr int kPopupsCanvasOrder = 800;       // below the chest screen
inline constexpr int kRewardPopupCanvasOrder = 950;  // above it: the weekly chest returns here

struct Options {
    bool beginnerChests = false;
    Ref<GameObject> moneyShopMark;  // the mark on the scene's money-shop button; may be absent
    std::function<void(bool showAdsButton, int number)> setAdsAndDailyButtons;
};

struct Screens {
    CrystalsMenuController* moneyShop = nullptr;
    DailyRewardsPopup* dailyRewards = nullptr;
    AdRewardsController* rewardPopup = nullptr;
    ChestMenuController* chestScreen = nullptr;
    ChestsPopup* beginnerChests = nullptr;  // only when asked
};

// Build inside the scene's build scope.
Screens Build(const Options& options);

}  // namespace RewardScreens

// The scene's buttons into the reward screens: the daily button, the money-shop button and the
// beginner chests button; any may be absent.
class RewardScreenButtons : public Component {
public:
    Ref<Button> dailyRewardsBtn;
    Ref<Button> crystalsBtn;
    Ref<Button> chestsBtn;
    Ref<ChestsPopup> beginnerChests;

    void Start() override;

private:
    std::vector<Subscription> clicks;
};

}  // namespace ff
