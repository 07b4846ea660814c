// The level map's figure as it ships: a walk to a level behind it turns it round and ends in the
// level panel; once it stands off the screen the arrow on that side shows, and the arrow scrolls
// the map back to it; and it stops at a waiting level chest, which opens on the chest screen,
// granted (and marked opened) before it drops in, and walks on once the screen is closed.
#include <gtest/gtest.h>

#include "src/menus/ChestMenuController.h"
#include "tests/menus/LevelMapFixture.h"

namespace ff::test {
namespace {

class MapWalkerTest : public LevelMapFixture {
protected:
    static FollowPath* Walker() { return FollowPath::Instance(); }
    static bool FacesLeft() { return Walker()->body->transform()->localScale().x < 0.0f; }
};

TEST_F(MapWalkerTest, AWalkBackTurnsTheFigureAndOpensThePanelOnArrival) {
    OpenMap(12);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StandsOn(13));
    ASSERT_TRUE(Within(5.0, [] { return ScriptedAimer::IsUsable(LevelButton(11)); }));
    ScriptedAimer::Tap(*LevelButton(11));
    EXPECT_TRUE(Walker()->isWalking());
    EXPECT_TRUE(FacesLeft());
    EXPECT_EQ(Walker()->state(), WalkerState::Run);
    ASSERT_TRUE(Within(10.0, PanelOpen));
    EXPECT_TRUE(StandsOn(11));
    EXPECT_EQ(Walker()->state(), WalkerState::StopRun);
    EXPECT_EQ(Storage::GetInt(SaveKeys::LastLevel), 11);
    EXPECT_EQ(GameSession::CurrentLevel, 11);
    EXPECT_FALSE(Storage::GetBool(SaveKeys::IsPlayingNextUnlocked)) << "a replay of a won level";
}

TEST_F(MapWalkerTest, AnArrowPointsToTheFigureOffTheScreenAndScrollsBackToIt) {
    OpenMap(12);
    ASSERT_FALSE(HasFatalFailure());
    LevelMapManager* map = LevelMapManager::Instance();
    Engine::RunFrame();
    EXPECT_FALSE(Walker()->rightIndicator->activeSelf()) << "the figure is in view";
    map->SetContentX(-PathOfIsland(0).LevelPosition(1).x);
    ASSERT_TRUE(Within(1.0, [] { return Walker()->rightIndicator->activeSelf(); }));
    EXPECT_FALSE(Walker()->leftIndicator->activeSelf());

    Engine::RunForSeconds(0.7);  // the arrow has opened
    ScriptedAimer::Tap(*Walker()->rightBtn);
    Engine::RunForSeconds(FollowPath::kScrollBackSeconds + 0.2);
    EXPECT_NEAR(map->PlayerX(), 0.0f, 1.0f) << "the figure is back in the middle of the screen";
    EXPECT_FALSE(Walker()->rightIndicator->activeSelf());
    EXPECT_TRUE(map->scroll->horizontal) << "the map scrolls by hand again";
}

TEST_F(MapWalkerTest, AWaitingChestOpensOnTheChestScreenAndTheFigureWalksOnAfterIt) {
    Storage::SetInt(SaveKeys::LastLevel, 5);
    Storage::SetBool(SaveKeys::ContinueAfterLevel, true);
    OpenMap(5);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PlayerProgress::Instance()->LevelChests().count(5))
        << "the reward table has a chest after level 5";
    EXPECT_TRUE(StandsOn(5)) << "it starts on the level whose chest waits";
    EXPECT_FALSE(ScriptedAimer::IsUsable(LevelButton(5))) << "the map's buttons wait for the chest";
    const int64_t gold = PlayerProgress::Instance()->Gold();
    ChestMenuController* screen = ChestMenuController::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Within(10.0, [screen] { return screen->chest->gameObject()->activeInHierarchy(); }));
    EXPECT_TRUE(PlayerProgress::Instance()->LevelChests().at(5)) << "marked opened with the grant";
    EXPECT_GT(PlayerProgress::Instance()->Gold(), gold) << "granted before the opening";
    while (screen->tilesLeft() > 0) {
        ASSERT_TRUE(Within(2.0, [screen] { return ScriptedAimer::IsUsable(screen->openChestBtn); }));
        ScriptedAimer::Tap(*screen->openChestBtn);
    }
    ASSERT_TRUE(Within(5.0, [screen] { return ScriptedAimer::IsUsable(screen->closeBtn); }));
    Engine::RunForSeconds(0.7);
    ScriptedAimer::Tap(*screen->closeBtn);
    ASSERT_TRUE(Within(10.0, [] { return StandsOn(6); }));
    GameObject* node = GameObject::Find("Level5");
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->transform()->Find("Chest")->gameObject()->activeSelf());
    EXPECT_TRUE(Within(FollowPath::kChestButtonsSeconds + 1.0,
                       [] { return ScriptedAimer::IsUsable(LevelButton(6)); }));
}

}  // namespace
}  // namespace ff::test
