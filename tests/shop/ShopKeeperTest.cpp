// The level map's way into the shop, headless from the game's boot: the caged shopkeeper stands
// where the shop button will be until more than two levels are passed; the button opens the shop.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "src/shop/ShopKeeper.h"
#include "src/shop/ShopManager.h"
#include "tests/menus/LevelMapFixture.h"

namespace ff::test {
namespace {

using ShopKeeperTest = LevelMapFixture;

TEST_F(ShopKeeperTest, TheKeeperWaitsOnTheMapUntilTheShopOpensAndTheShopButtonLeadsIn) {
    struct Case {
        int passed;
        bool shopOpen;
    };
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.passed);
        OpenMap(c.passed);
        LevelMapManager* map = LevelMapManager::Instance();
        EXPECT_EQ(map->shopBtn->gameObject()->activeSelf(), c.shopOpen);
        EXPECT_EQ(map->shopKeeper->activeSelf(), !c.shopOpen);
    }
    ASSERT_TRUE(Within(3.0, [] { return Usable(LevelMapManager::Instance()->shopBtn); }));
    ScriptedAimer::Tap(*LevelMapManager::Instance()->shopBtn);
    ASSERT_TRUE(Within(20.0, [] {
        return ScriptedPlayer::SettledScene() == ScenesLoader::Shop_Scene_Index && ShopManager::Instance();
    }));
    EXPECT_EQ(scenes.back(), "Shop");
}

// His clips' steps: a new move while caged, none once freed; lines only with a bubble text.
TEST_F(ShopKeeperTest, AFreedKeeperStopsPickingMovesAndWithoutATextSaysNothing) {
    OpenMap(1);
    ShopKeeper* keeper = ShopKeeper::Instance();
    ASSERT_NE(keeper, nullptr);
    // His idle clip picks his next move, whose clip calls for help.
    ASSERT_TRUE(Within(4.0, [&] { return keeper->State() != ShopKeeperState::idle; }));
    ASSERT_TRUE(Within(8.0, [&] { return keeper->speechBox->activeSelf(); }));
    ASSERT_TRUE(Within(3.0, [&] { return !keeper->speechBox->activeSelf(); }));
    keeper->GetComponent<Animator>()->SetEnabled(false);  // the steps below, one by one
    for (int i = 0; i < 20; ++i) {
        keeper->ChangeState();
        EXPECT_GE(static_cast<int>(keeper->State()), 1);
        EXPECT_LE(static_cast<int>(keeper->State()), 3);
    }
    keeper->SayHelp();
    EXPECT_TRUE(keeper->speechBox->activeSelf());
    EXPECT_EQ(keeper->text->text, "Heeeelp!!");
    ASSERT_TRUE(Within(3.0, [&] { return !keeper->speechBox->activeSelf(); }));  // closes after 2 s

    keeper->Free();
    ASSERT_TRUE(Within(1.0, [&] { return keeper->IsFreed(); }));
    EXPECT_EQ(keeper->State(), ShopKeeperState::openCage);
    keeper->ChangeState();
    EXPECT_EQ(keeper->State(), ShopKeeperState::openCage);
    keeper->OpenCage();
    EXPECT_EQ(keeper->State(), ShopKeeperState::idle);

    keeper->text = nullptr;
    keeper->SaySaveMe();
    EXPECT_FALSE(keeper->speechBox->activeSelf());
}

}  // namespace
}  // namespace ff::test
