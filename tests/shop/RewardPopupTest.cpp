// The reward popup over the real progress, money display and advertisement stand-in: a reward is
// granted once at once and once more for a watched advertisement; ammunition goes only to an owned
// weapon, the drawn one both times; closing returns to where the popup came from; the x2 label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "src/frame/UiBuilder.h"
#include "src/level/LevelHud.h"
#include "src/shop/AdRewardsController.h"
#include "src/shop/MoneyUIManager.h"
#include "tests/level/EndGameFixture.h"

namespace ff::test {
namespace {

// Builds the popup from bare widgets under a screen canvas, replaces its links to other screens
// with recorders, and drives it through Setup and taps. What the popup sends out lands in tiles,
// routes and tileDoublings, so the tests compare plain values without opening another screen,
// while the grants themselves are read back from the progress. SetUp runs the base first and then
// BuildScreen. A test that restarts the game calls BuildScreen again, so that popup points into
// the new run.
class RewardPopupTest : public EndGameFixture {
protected:
    void SetUp() override {
        EndGameFixture::SetUp();
        BuildScreen();
    }
    // A screen with the money display and the popup, its links recorded.
    void BuildScreen() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas* canvas = UiBuilder::CreateScreenCanvas("Screen");
        MoneyUIManager::CreateDisplay(canvas->transform());
        popup = BuildPopup(canvas->transform());
        // The reward type is dropped, so a recorded tile tells only its amount and weapon.
        popup->links.setupTile = [this](RewardType, int amount, int weaponId) {
            tiles.push_back({amount, weaponId});
        };
        popup->links.doubleTile = [this] { ++tileDoublings; };
        popup->links.showMenu = [this] { routes.push_back("menu"); };
        popup->links.openMoneyShop = [this] { routes.push_back("money shop"); };
        // The flag becomes part of the recorded text, so one string comparison checks both the
        // screen and the flag. The completion runs at once, as if the calendar had been closed
        // immediately, and whatever it opens is recorded after the calendar's own entry. The check
        // matters because calling an empty std::function throws.
        popup->links.openDailyReward = [this](std::function<void()> onComplete, bool moneyShopAfter) {
            routes.push_back(moneyShopAfter ? "daily rewards, then money shop" : "daily rewards");
            if (onComplete) onComplete();
        };
        // Every link is set before this first frame, so the popup never runs without them.
        Engine::RunFrames(2);
    }

    // The button starts inactive, so a test that later finds it usable knows that the popup
    // switched it on.
    static Button* AddButton(const char* name, Transform* parent, Vec2 offset) {
        RectTransform* rect = UiBuilder::CreateAnchored(name, parent, {0.5f, 0.5f}, {200, 80}, offset);
        UiBuilder::AddImage(rect, Color::White());
        rect->gameObject()->AddComponent<CanvasGroup>();
        rect->gameObject()->SetActive(false);
        return rect->gameObject()->AddComponent<Button>();
    }
    static AdRewardsController* BuildPopup(Transform* parent) {
        RectTransform* root = UiBuilder::CreateStretched("ChestCanvas", parent);
        // The root is stretched over its parent; with its image off as a raycast target, the clear
        // picture takes no taps.
        UiBuilder::AddImage(root, Color::Clear())->raycastTarget = false;
        auto* popup = root->gameObject()->AddComponent<AdRewardsController>();
        popup->chestCanvas = root->gameObject()->AddComponent<CanvasGroup>();
        // The centres of X2 and Ok are 100 apart and the buttons 80 high, so they never overlap.
        popup->x2Btn = AddButton("X2", root->transform(), {0, -150});
        popup->closeBtn = AddButton("Close", root->transform(), {300, 250});
        popup->okBtn = AddButton("Ok", root->transform(), {0, -250});
        // The label starts empty, so any text a test finds there was written by the popup.
        popup->x2Value = UiBuilder::AddText(UiBuilder::CreateStretched("Label", popup->x2Btn->transform()), "", 30);
        popup->currencyImage = UiBuilder::AddImage(
            UiBuilder::CreateAnchored("Icon", root->transform(), {0.5f, 0.5f}, {80, 80}, {0, 100}), Color::White());
        popup->currencyImages = {LevelHud::Art("coin.svg"), LevelHud::Art("gem.svg")};
        return popup;
    }

    // Gives -1 when the progress has no stock for the weapon, which keeps that case apart from an
    // owned weapon with 0 shots.
    int64_t Ammo(int weaponId) const {
        return progress->WeaponAmmo(progress->WeaponsManager().GetById(weaponId)).value_or(-1);
    }
    // The button must already be usable; each caller waits for that first. The second after the
    // tap covers the advertisement and the popup's answer to it, so callers check results without
    // a further wait.
    void WatchTheAd() {
        ScriptedAimer::Tap(*popup->x2Btn);
        RealSeconds(1.0);
    }

    struct Tile {
        int amount;
        int weaponId;
    };
    std::vector<Tile> tiles;
    std::vector<std::string> routes;
    int tileDoublings = 0;
    // Not owned here: the component belongs to its game object, and BuildScreen replaces the
    // pointer.
    AdRewardsController* popup = nullptr;
};

TEST_F(RewardPopupTest, GoldIsGrantedAtOnceAndOnceMoreForAWatchedAdvertisement) {
    popup->Setup(RewardType::Gold, 200, -1, true, false, true, AdRewardsController::kBackToMoneyShop, true);
    // The grant happens inside Setup, before another frame runs. The exact 200 also relies on the
    // fixture's save starting without gold.
    EXPECT_EQ(progress->Gold(), 200);
    // The label names the total after doubling, 2 * 200 = 400, and not the 200 still to be won.
    EXPECT_EQ(popup->x2Value->text, "Get 400");
    ASSERT_TRUE(RunUntil([this] { return ScriptedAimer::IsUsable(popup->x2Btn); }, 3.0));
    EXPECT_TRUE(RunUntil([this] { return ScriptedAimer::IsUsable(popup->closeBtn); }, 3.0)) << "close after 0.5 s";
    WatchTheAd();
    EXPECT_EQ(progress->Gold(), 400);
    // Called directly, past the button, to reach the popup's own guard: a further grant would make
    // 600.
    popup->GetDoubled();
    EXPECT_EQ(progress->Gold(), 400) << "a reward doubles once";
    EXPECT_TRUE(RunUntil([this] { return ScriptedAimer::IsUsable(popup->okBtn); }, 3.0)) << "only OK remains";
    EXPECT_FALSE(popup->x2Btn->interactable);
}

TEST_F(RewardPopupTest, AnAdvertisementNotWatchedToTheEndChangesNothing) {
    adsDef.rewardEarned = false;
    // The restart comes after the change, so the new run begins with the reward already switched
    // off.
    RestartGame();
    BuildScreen();
    popup->Setup(RewardType::Gems, 5, -1, true, false, true, AdRewardsController::kBackToMoneyShop, true);
    ASSERT_TRUE(RunUntil([this] { return ScriptedAimer::IsUsable(popup->x2Btn); }, 3.0));
    WatchTheAd();
    // The 5 from Setup stay: an unfinished advertisement neither adds another 5 nor takes the
    // first back.
    EXPECT_EQ(progress->Gems(), 5);
    EXPECT_TRUE(ScriptedAimer::IsUsable(popup->x2Btn)) << "the offer stays";
}

TEST_F(RewardPopupTest, AClaimWithoutDoublingOffersOnlyOk) {
    popup->Setup(RewardType::Gold, 120, -1, false, true, true, AdRewardsController::kBackToDailyRewards, false);
    EXPECT_EQ(progress->Gold(), 120);
    EXPECT_TRUE(RunUntil([this] { return ScriptedAimer::IsUsable(popup->okBtn); }, 3.0));
    EXPECT_FALSE(popup->x2Btn->gameObject()->activeSelf());
}

TEST_F(RewardPopupTest, AmmunitionGoesToTheDrawnOwnedWeaponBothTimes) {
    // The stocks differ, 3 and 4, so the expected numbers depend on the draw. If weapon 2 is
    // drawn, its stock goes from 4 to 10 in Setup and to 16 after the advertisement.
    progress->AddWeapon(1, 3, PlayerProgress::kOwned);
    progress->AddWeapon(2, 4, PlayerProgress::kOwned);
    popup->Setup(RewardType::Ammo, 6, -1, true, false, true, AdRewardsController::kBackToMoneyShop, true);
    // Passing -1 as the weapon leaves the choice to the popup, so the test asks which one it took.
    const int drawn = popup->CurrentGrant().weaponId;
    ASSERT_TRUE(drawn == 1 || drawn == 2) << "never the first, default weapon";
    const int64_t before = drawn == 1 ? 3 : 4;
    EXPECT_EQ(Ammo(drawn), before + 6);
    ASSERT_TRUE(RunUntil([this] { return ScriptedAimer::IsUsable(popup->x2Btn); }, 3.0));
    WatchTheAd();
    // Both sixes must be on the same weapon; a second draw for the advertisement could split them.
    EXPECT_EQ(Ammo(drawn), before + 12);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].weaponId, drawn);
    EXPECT_EQ(tileDoublings, 0) << "the tile counts again when the confirmation closes";
}

TEST_F(RewardPopupTest, AmmunitionForAWeaponNotOwnedIsNotAdded) {
    popup->Setup(RewardType::Ammo, 6, 3, false, false, true, AdRewardsController::kBackToMoneyShop, true);
    EXPECT_FALSE(progress->HasWeaponInInventory(3));
    EXPECT_EQ(Ammo(3), -1);
    // The same popup is set up again without being closed, this time with the weapon left to the
    // draw.
    popup->Setup(RewardType::Ammo, 6, -1, false, false, true, AdRewardsController::kBackToMoneyShop, true);
    EXPECT_EQ(popup->CurrentGrant().weaponId, -1) << "only the default weapon is owned: nothing to draw";
}

TEST_F(RewardPopupTest, ClosingReturnsWhereThePopupCameFrom) {
    // The expected routes are in order of opening. In the third case the calendar is recorded
    // first and its completion then asks for the money shop; in the fourth, with the flag off,
    // nothing follows the calendar. The first two have the flag on, yet it adds no second entry.
    const struct {
        int backTo;
        bool moneyShopAfterDaily;
        std::vector<std::string> routes;
    } cases[] = {
        {AdRewardsController::kBackToSceneMenu, true, {"menu"}},
        {AdRewardsController::kBackToMoneyShop, true, {"money shop"}},
        {AdRewardsController::kBackToDailyRewards, true, {"daily rewards, then money shop", "money shop"}},
        {AdRewardsController::kBackToDailyRewards, false, {"daily rewards"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.backTo << (c.moneyShopAfterDaily ? " then money shop" : ""));
        // One popup serves all the cases, so each pass also depends on the previous close having
        // reset it.
        routes.clear();
        popup->Setup(RewardType::Gold, 10, -1, false, false, true, c.backTo, c.moneyShopAfterDaily);
        ASSERT_TRUE(RunUntil([this] { return ScriptedAimer::IsUsable(popup->okBtn); }, 3.0));
        ScriptedAimer::Tap(*popup->okBtn);
        RealSeconds(0.5);
        EXPECT_EQ(routes, c.routes);
        EXPECT_FALSE(popup->okBtn->gameObject()->activeSelf()) << "reset for the next reward";
    }
}

TEST_F(RewardPopupTest, TheLabelSizeFollowsTheLanguage) {
    // The pairs with and without a size mark where each language's rule begins: bg_BG gives 70 at
    // 11 and nothing at 10, ja_JP gives 70 at 9 and nothing at 8. For en_US even 12 gives no size.
    EXPECT_EQ(AdRewardsController::LabelFontSize("ru_RU", 12, 2.0f), 65);
    EXPECT_EQ(AdRewardsController::LabelFontSize("uk_UA", 8, 2.0f), 85);
    EXPECT_EQ(AdRewardsController::LabelFontSize("bg_BG", 11, 2.0f), 70);
    EXPECT_EQ(AdRewardsController::LabelFontSize("bg_BG", 10, 2.0f), std::nullopt);
    EXPECT_EQ(AdRewardsController::LabelFontSize("ja_JP", 9, 2.0f), 70);
    EXPECT_EQ(AdRewardsController::LabelFontSize("ja_JP", 8, 2.0f), std::nullopt);
    EXPECT_EQ(AdRewardsController::LabelFontSize("en_US", 12, 2.0f), std::nullopt);
}

TEST_F(RewardPopupTest, TheOfferTurnsGreyWithoutAnAdvertisementAndStaysUsable) {
    popup->Setup(RewardType::Gold, 200, -1, true, false, true, AdRewardsController::kBackToMoneyShop, true);
    ASSERT_TRUE(RunUntil([this] { return ScriptedAimer::IsUsable(popup->x2Btn); }, 3.0));
    // The popup has to notice the flag by itself within one frame, in both directions. The grey
    // picture is recognised by the ending of its sprite's name.
    AdsManager::IsRewardedVideoReady = false;
    Engine::RunFrame();
    EXPECT_TRUE(popup->currencyImage->sprite->name.ends_with("(grey)"));
    EXPECT_TRUE(popup->x2Btn->interactable);
    AdsManager::IsRewardedVideoReady = true;
    Engine::RunFrame();
    EXPECT_FALSE(popup->currencyImage->sprite->name.ends_with("(grey)"));
}

}  // namespace
}  // namespace ff::test
