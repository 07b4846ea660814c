// The reward screens in the game as it ships, headless from its own boot on the main menu: a
// beginner chest opened for an advertisement, the game killed while its tiles fly and the reward
// still there after the restart; the daily calendar claimed across midnight on an injected clock;
// the money shop's free supply and a gold offer bought and refused; screenshots of each screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Clock.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "src/menus/ChestMenuController.h"
#include "src/menus/ChestsPopup.h"
#include "src/menus/DailyRewardsPopup.h"
#include "src/menus/MainMenuController.h"
#include "src/progress/SaveKeys.h"
#include "src/services/AdsManager.h"
#include "src/shop/AdRewardsController.h"
#include "src/shop/CrystalsMenuController.h"
#include "src/shop/RewardScreens.h"
#include "tests/support/GameRunFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff::test {
namespace {

// Plays the booted game through its buttons, then reads the outcome from the progress, the storage
// and the state of the screens. Each test begins with OpenMainMenu, which runs the game twice and
// can install the renderer before the second start, as the screenshots need. KillAndStartAgain
// ends a run without the usual stop, so what the next run finds must already have been stored.
// Objects are looked up again after a restart, because pointers from the earlier run no longer
// apply.
class RewardScreensTest : public GameRunFixture {
protected:
    void TearDown() override {
        // The base goes first, while the graphics are still up. Graphics and textures are shared
        // by the whole process and would otherwise carry over into the next test.
        GameRunFixture::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
    // The first start of a fresh save plays the intro; the next one opens the main menu.
    void OpenMainMenu(bool drawn) {
        ASSERT_TRUE(player.ReachMenu());
        StopGame();
        Restart();
        // Installed between Restart and StartGame, so the second run draws from its first frame.
        if (drawn) ASSERT_TRUE(RenderSystem::Install());
        StartGame();
        ASSERT_TRUE(player.ReachMenu());
        ASSERT_NE(MainMenuController::Instance(), nullptr);
        RealSeconds(1.5);  // the buttons' intro
    }
    // The process dies: nothing is written on the way out.
    void KillAndStartAgain() {
        // The engine is shut down directly, without the StopGame that OpenMainMenu uses. The test
        // process lives on, so the scenes and the game's statics, which a dead process would lose,
        // are cleared by hand.
        Engine::Shutdown();
        SceneManager::ClearScenes();
        ResetGameStatics();
        Restart();
        StartGame();
        ASSERT_TRUE(player.ReachMenu());
    }
    static void RealSeconds(double seconds) {
        // The condition is never met, so the game simply runs on until the time is up.
        ScriptedPlayer::RunUntil([] { return false; }, seconds);
    }
    void TapWhenUsable(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        // The wait is bounded at 10 s, and a failure names the button that never became usable.
        ASSERT_TRUE(Within(10.0, [&] { return Usable(button); })) << button->gameObject()->name;
        RealSeconds(0.7);  // its transition ends
        ScriptedAimer::Tap(*button);
    }
    void Screenshot(const std::string& name) {
        const std::string path = ScreenshotPath(name);
        // The request only asks for a picture; the frames that follow produce it, so the saved
        // flag is read after them.
        RenderSystem::RequestScreenshot(path);
        Engine::RunFrames(2);
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    }
    static ChestMenuController* ChestScreen() { return ChestMenuController::Instance(); }
    // False while the screen, its chest or an active parent is missing, so it can be polled from
    // before the chest screen exists.
    static bool ChestShown() {
        return ChestScreen() && ChestScreen()->chest &&
               ChestScreen()->chest->gameObject()->activeInHierarchy();
    }
    static PlayerProgress* Progress() { return PlayerProgress::Instance(); }
};

TEST_F(RewardScreensTest, ABeginnerChestKilledMidOpeningIsKeptAfterTheRestart) {
    OpenMainMenu(true);
    MainMenuController* menu = MainMenuController::Instance();
    ASSERT_TRUE(Within(30.0, [] { return AdsManager::IsRewardedVideoReady; }))
        << "an advertisement is loaded";
    TapWhenUsable(menu->chestsBtn);
    ChestsPopup* chests = menu->GetComponent<RewardScreenButtons>()->beginnerChests.Get();
    ASSERT_NE(chests, nullptr);
    TapWhenUsable(chests->claimBtn);
    ASSERT_TRUE(Within(20.0, ChestShown))
        << "the advertisement was watched and the chest dropped in: shown "
        << AdsManager::RewardedAdsShowCount() << " watched " << AdsManager::RewardedAdsWatched();
    // The mark and the reward are both stored before any tile is opened, which is what the later
    // kill relies on.
    EXPECT_EQ(Storage::GetInt(SaveKeys::BeginnerChest), 1);
    const int64_t gold = Progress()->Gold();
    const int64_t gems = Progress()->Gems();
    EXPECT_GT(gold, 0) << "granted before the opening";
    const int tiles = ChestScreen()->tilesLeft();
    // Two tiles are opened below, so at least two must be there; three, for instance, would go to
    // 2 and then 1.
    ASSERT_GE(tiles, 2);
    RealSeconds(0.6);
    TapWhenUsable(ChestScreen()->openChestBtn);
    EXPECT_EQ(ChestScreen()->tilesLeft(), tiles - 1);
    TapWhenUsable(ChestScreen()->openChestBtn);
    EXPECT_EQ(ChestScreen()->tilesLeft(), tiles - 2);
    RealSeconds(0.8);
    Screenshot("chest_mid_opening.png");

    KillAndStartAgain();
    // The balances were read before the first tile was opened, so equality rules out both a loss
    // and a second grant for the tiles already shown.
    EXPECT_EQ(Progress()->Gold(), gold);
    EXPECT_EQ(Progress()->Gems(), gems);
    EXPECT_EQ(Storage::GetInt(SaveKeys::BeginnerChest), 1) << "the chest is not offered again";
}

TEST_F(RewardScreensTest, TheDailyCalendarOpensItsNextClaimAtMidnight) {
    const int64_t lateEvening = *Clock::TicksFromCivil(2024, 3, 7, 23, 59);
    // Set before the boot, so the game already reads 23:59 when it first looks at the date.
    Clock::SetManual(lateEvening);
    OpenMainMenu(true);
    MainMenuController* menu = MainMenuController::Instance();
    ASSERT_TRUE(Within(3.0, [&] { return Usable(menu->dailyRewardsBtn); }));
    EXPECT_FALSE(menu->adButton->adsBtn->gameObject()->activeSelf())
        << "the daily button stands in its place";
    TapWhenUsable(menu->dailyRewardsBtn);
    DailyRewardsPopup* daily = CrystalsMenuController::Instance()->dailyPopup.Get();
    ASSERT_TRUE(Within(2.0, [&] { return daily->isOpen; }));
    RealSeconds(1.0);
    Screenshot("daily_rewards.png");

    const int64_t gold = Progress()->Gold();
    TapWhenUsable(daily->getRewardBtn);
    // A fresh save claims the first tile, index 0, so that entry's amount is expected on top of
    // the gold held before.
    const int dayOne = Progress()->RewardsManager().dailyRewards[0].Amount;
    EXPECT_EQ(Progress()->Gold(), gold + dayOne) << "granted with the claim";
    EXPECT_EQ(daily->state().claimsToday, 1);
    AdRewardsController* popup = daily->rewardsController.Get();
    TapWhenUsable(popup->closeBtn);
    ASSERT_TRUE(Within(5.0, [&] { return daily->isOpen; })) << "the reward popup returns to the calendar";
    EXPECT_TRUE(daily->nextDayBtn->gameObject()->activeSelf()) << "only the next day's, for an advertisement";
    EXPECT_FALSE(daily->getRewardBtn->gameObject()->activeSelf());

    // 2 * 60 seconds in ticks take 23:59 to 00:01 of the next date. Only two minutes pass, so the
    // new claim must come from the change of date and not from a full day gone by.
    Clock::SetManual(lateEvening + 2 * 60 * Clock::kTicksPerSecond);  // 00:01
    // Setup works the calendar out again for the new time: the count of claims falls from 1 to 0
    // and the tile moves from 0 to 1.
    daily->Setup();
    EXPECT_EQ(daily->state().claimsToday, 0);
    EXPECT_EQ(daily->state().tileIndex, 1);
    RealSeconds(1.0);
    EXPECT_TRUE(Usable(daily->getRewardBtn)) << "a new calendar day";
}

TEST_F(RewardScreensTest, TheMoneyShopGivesTheDaysFreeSupplyAndSellsGoldForGems) {
    OpenMainMenu(true);
    MainMenuController* menu = MainMenuController::Instance();
    TapWhenUsable(menu->crystalsBtn);
    CrystalsMenuController* shop = CrystalsMenuController::Instance();
    ASSERT_TRUE(Within(2.0, [&] { return shop->isOpen; }));
    RealSeconds(1.0);
    Screenshot("money_shop.png");

    // Copied before the tap, so the later comparison uses the reward as it was offered.
    const AdReward first = Progress()->RewardsManager().supplyRewards[0];
    ASSERT_EQ(first.RewardType, RewardType::Gold);
    const int64_t gold = Progress()->Gold();
    // With no advertisement loaded, the first supply must come without one, and the button must be
    // off for the next.
    AdsManager::IsRewardedVideoReady = false;
    TapWhenUsable(shop->freeSuppliesBtn);
    EXPECT_EQ(Progress()->Gold(), gold + first.Amount) << "the day's first supply is free";
    EXPECT_TRUE(shop->colletedFreeSupply());
    RealSeconds(0.5);
    EXPECT_FALSE(shop->freeSuppliesBtn->interactable) << "the next one waits for an advertisement";
    TapWhenUsable(shop->adRewards->closeBtn);
    ASSERT_TRUE(Within(5.0, [&] { return shop->isOpen; })) << "the reward popup returns to the shop";

    BuyCoin* offer = shop->coinBtns[0].Get();
    // One gem short here and the exact price further down test both sides of the limit.
    Progress()->SetGems(offer->price() - 1);
    const int64_t before = Progress()->Gold();
    TapWhenUsable(offer->buyBtn);
    TapWhenUsable(offer->confirmPopup->buyBtn);
    EXPECT_EQ(Progress()->Gold(), before) << "refused when short";
    ASSERT_TRUE(Within(2.0, [&] { return offer->confirmPopup->noMoney->isOpen; }));
    // The message has to be closed before the offer can be tapped again.
    TapWhenUsable(offer->confirmPopup->noMoney->closeBtn);
    Progress()->SetGems(offer->price());
    RealSeconds(1.0);
    TapWhenUsable(offer->buyBtn);
    TapWhenUsable(offer->confirmPopup->buyBtn);
    // A balance equal to the price is enough, and the purchase leaves nothing of it.
    EXPECT_EQ(Progress()->Gems(), 0);
    EXPECT_EQ(Progress()->Gold(), before + offer->quantity());
}

}  // namespace
}  // namespace ff::test
