/*
 * Builds the reward screens and joins them by callbacks and direct references, so that one screen
 * can lead to another or back to the scene's menu. The screens are created before they are linked,
 * because the links need the finished objects. Callbacks that lead to the money shop look it up
 * when they run and skip the call if there is none. The scene's own buttons are subscribed
 * separately, in RewardScreenButtons::Start.
 */
#include "src/shop/RewardScreens.h"

#include <utility>

#include "src/frame/SoundManager.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/ChestScreenLayout.h"
#include "src/menus/DailyRewardsLayout.h"
#include "src/shop/MoneyShopLayout.h"
#include "src/shop/SceneMenus.h"

namespace ff {

namespace RewardScreens {

namespace {
// Without a money shop nothing opens and onComplete does not run.
void OpenDailyRewards(std::function<void()> onComplete, bool fromMoneyShop) {
    if (CrystalsMenuController* shop = CrystalsMenuController::Instance())
        shop->OpenDailyReward(std::move(onComplete), fromMoneyShop);
}

// Unlike SceneMenus::OpenCrystalsShop, this plays no click, leaves the scene's menu alone and
// passes false to OpenPopup.
void OpenMoneyShopPopup() {
    if (CrystalsMenuController* shop = CrystalsMenuController::Instance()) shop->OpenPopup(false, nullptr);
}

void LinkRewardPopup(AdRewardsController& popup, RewardContainer* tileBuilt) {
    // Each callback holds its own copy of this reference and tests it, so a call does nothing once
    // the tile is gone.
    Ref<RewardContainer> tile = tileBuilt;
    AdRewardsController::Links& links = popup.links;
    links.setupTile = [tile](RewardType type, int amount, int weaponId) {
        if (tile) tile->Setup(type, amount, weaponId, ChestRoll::kNoItem);
    };
    links.launchTile = [tile](bool independentUpdate) {
        if (tile) tile->Launch(0.0f, independentUpdate);
    };
    links.doubleTile = [tile] {
        if (tile) tile->DoubleReward(true);
    };
    links.resetTile = [tile] {
        if (tile) tile->ResetContainer();
    };
    links.showTile = [tile](bool shown) {
        if (tile) tile->gameObject()->SetActive(shown);
    };
    links.showMenu = SceneMenus::ShowMenu;
    links.hideMenu = SceneMenus::HideMenu;
    links.openMoneyShop = SceneMenus::OpenCrystalsShop;
    links.openDailyReward = OpenDailyRewards;
}
}  // namespace

Screens Build(const Options& options) {
    Screens screens;
    Canvas* popups = UiBuilder::CreateScreenCanvas("RewardScreens", kPopupsCanvasOrder);
    screens.moneyShop = MoneyShopLayout::BuildMoneyShop(popups->transform());
    screens.dailyRewards = DailyRewardsLayout::BuildDailyRewards(popups->transform());
    if (options.beginnerChests)
        screens.beginnerChests = DailyRewardsLayout::BuildBeginnerChests(popups->transform());
    screens.chestScreen = ChestScreenLayout::Build();
    Canvas* rewardCanvas = UiBuilder::CreateScreenCanvas("RewardPopupCanvas", kRewardPopupCanvasOrder);
    RewardContainer* tile = nullptr;
    screens.rewardPopup = MoneyShopLayout::BuildRewardPopup(rewardCanvas->transform(), &tile);
    // Must follow BuildRewardPopup, which fills in tile. The popup, like the chest screen, the
    // daily rewards and the money shop below, is used without a null check, so its builder has to
    // return an object; only beginnerChests may be null.
    LinkRewardPopup(*screens.rewardPopup, tile);

    ChestMenuController::Links& chest = screens.chestScreen->links;
    chest.showMenu = SceneMenus::ShowMenu;
    chest.openDailyReward = OpenDailyRewards;
    chest.openMoneyShop = OpenMoneyShopPopup;

    DailyRewardsPopup& daily = *screens.dailyRewards;
    daily.rewardsController = screens.rewardPopup;
    daily.links.setAdsAndDailyButtons = options.setAdsAndDailyButtons;
    daily.links.dailyMark = [](bool claimed) {
        // A claimed daily reward hides the shop's exclamation mark, an unclaimed one shows it.
        if (CrystalsMenuController* shop = CrystalsMenuController::Instance())
            claimed ? shop->HideExclamationMark(true, false) : shop->ShowExclamationMark(true, false);
    };
    daily.links.closeMoneyShopAtOnce = [] {
        if (CrystalsMenuController* shop = CrystalsMenuController::Instance()) shop->InstantClosePopup();
    };
    daily.links.showMenu = SceneMenus::ShowMenu;

    screens.moneyShop->adRewards = screens.rewardPopup;
    screens.moneyShop->dailyPopup = screens.dailyRewards;
    screens.moneyShop->crystalsBtnExclamationMark = options.moneyShopMark;
    if (screens.beginnerChests) screens.beginnerChests->showMenu = SceneMenus::ShowMenu;
    return screens;
}

}  // namespace RewardScreens

void RewardScreenButtons::Start() {
    // Skips a button the scene lacks and keeps the subscription of each other one in clicks.
    auto on = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button) clicks.push_back(button->onClick.Subscribe(std::move(action)));
    };
    on(dailyRewardsBtn, [] {
        SceneMenus::HideMenu();
        if (CrystalsMenuController* shop = CrystalsMenuController::Instance())
            shop->OpenDailyReward(nullptr, false);
    });
    // Passed as it is, because OpenCrystalsShop plays the click and hides the menu itself; the
    // chests button below has to do both.
    on(crystalsBtn, SceneMenus::OpenCrystalsShop);
    Ref<ChestsPopup> chests = beginnerChests;
    on(chestsBtn, [chests] {
        SoundManager::PlayButtonClick();
        SceneMenus::HideMenu();
        if (chests) chests->OpenPopup(false, nullptr);
    });
}

}  // namespace ff
