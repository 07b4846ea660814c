// The level map as it ships, headless, from the game's own boot: a new player's first win (after
// the intro, skipped) leads to the map, where the figure walks on to level 2 and the player goes on
// by that level's button, its panel and Play; the first island won, the map points the way through
// the world map to level 51; a level button reacts once however fast it is tapped; stored values
// that do not fit the map fall back; and screenshots of both islands (the fresh first one with a
// chest's bubble up, the won one pointing at the world map) and of the level panel (screenshots/
// beside the test executable).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/level/LevelLoader.h"
#include "src/menus/Level.h"
#include "src/menus/WorldMapManager.h"
#include "tests/menus/LevelMapFixture.h"
#include "tests/support/ScreenshotFixture.h"

namespace ff::test {
namespace {

class LevelMapTest : public LevelMapFixture {};

TEST_F(LevelMapTest, AFirstWinLeadsToTheMapWhereTheFigureWalksToLevelTwoAndPlayLoadsIt) {
    ASSERT_TRUE(player.ReachLevel());
    ASSERT_TRUE(player.PlayLevel(2, 600.0).won);
    ASSERT_TRUE(player.LeaveEndPanel(EndPanelExit::NextLevel));
    ASSERT_TRUE(Within(20.0, MapPlaced));
    EXPECT_TRUE(StandsOn(1)) << "placed on the level just won";
    ASSERT_TRUE(Within(10.0, [] { return StandsOn(2); })) << "it walks on by itself";
    EXPECT_EQ(GameSession::CurrentLevel, 2);
    EXPECT_FALSE(PanelOpen()) << "walking on opens no panel";
    EXPECT_EQ(Storage::GetInt(SaveKeys::LastLevel), 2);
    EXPECT_FALSE(Storage::GetBool(SaveKeys::ContinueAfterLevel));

    ASSERT_TRUE(player.ReachLevel()) << "level 2's button, its panel and Play";
    EXPECT_EQ(GameSession::CurrentLevel, 2);
    EXPECT_EQ(LevelLoader::Instance()->currentLevelName, "2");
    EXPECT_NEAR(Storage::GetFloat(SaveKeys::MapProgress), -PathOfIsland(0).LevelPosition(2).x, 0.01f)
        << "the next level's place is kept for the return";
    EXPECT_NEAR(Storage::GetFloat(SaveKeys::MapProgressNext), -PathOfIsland(0).LevelPosition(3).x, 0.01f);
    ASSERT_GE(scenes.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(scenes.end() - 4, scenes.end())),
              (std::vector<std::string>{"Intro", "Level", "LevelMap", "Level"}))
        << "the first run skips the intro into level 1";
}

// Level 50 won, the first island's map has no next level: a hand points at the world map, whose
// second island leads to level 51, and the hand is gone once the world map was seen.
TEST_F(LevelMapTest, TheFirstIslandWonPointsThroughTheWorldMapToLevelFiftyOne) {
    OpenMap(50);
    ASSERT_FALSE(HasFatalFailure());
    LevelMapManager* map = LevelMapManager::Instance();
    EXPECT_EQ(map->islandIndex, 0);
    EXPECT_EQ(LevelButton(51), nullptr);
    EXPECT_TRUE(StandsOn(50));
    EXPECT_TRUE(map->handOnWorldMapBtn->activeSelf());
    ASSERT_TRUE(Within(5.0, [map] { return ScriptedAimer::IsUsable(map->worldMapBtn); }));

    ScriptedAimer::Tap(*map->worldMapBtn);
    ASSERT_TRUE(Within(10.0, [] {
        return ScriptedPlayer::SettledScene() == ScenesLoader::World_Map_Index &&
               ScriptedAimer::IsUsable(WorldMapManager::Instance()->islandBtns[1]);
    }));
    EXPECT_TRUE(WorldMapManager::Instance()->handOnSeason2->activeSelf());
    ScriptedAimer::Tap(*WorldMapManager::Instance()->islandBtns[1]);
    ASSERT_TRUE(Within(20.0, MapPlaced));
    map = LevelMapManager::Instance();
    EXPECT_EQ(map->islandIndex, 1);
    EXPECT_FALSE(map->handOnWorldMapBtn->activeSelf()) << "the world map has been seen";
    EXPECT_TRUE(StandsOn(1)) << "the figure waits at the second island's first node";
    ASSERT_TRUE(Within(5.0, [] { return ScriptedAimer::IsUsable(LevelButton(51)); }));
    ScriptedAimer::Tap(*LevelButton(51));
    EXPECT_EQ(GameSession::CurrentLevel, 51);
    EXPECT_TRUE(Within(10.0, PanelOpen));
}

TEST_F(LevelMapTest, ALevelButtonReactsOnceASecondAndNotWhileThePanelIsOpen) {
    OpenMap(12);
    ASSERT_FALSE(HasFatalFailure());
    LevelMapManager* map = LevelMapManager::Instance();
    ASSERT_TRUE(Within(5.0, [] { return ScriptedAimer::IsUsable(LevelButton(1)); }));
    map->SetContentX(-PathOfIsland(0).LevelPosition(1).x);  // level 1 on the screen, the figure far away
    Engine::RunFrame();

    ScriptedAimer::Tap(*LevelButton(1));
    EXPECT_EQ(GameSession::CurrentLevel, 1);
    EXPECT_TRUE(FollowPath::Instance()->isWalking());
    GameSession::CurrentLevel = 0;
    ScriptedAimer::Tap(*LevelButton(1));
    EXPECT_EQ(GameSession::CurrentLevel, 0) << "the second tap of a double tap is not taken";

    Engine::RunForSeconds(LevelMapManager::kRetapSeconds);
    ASSERT_FALSE(PanelOpen()) << "still on the way";
    ScriptedAimer::Tap(*LevelButton(1));
    EXPECT_EQ(GameSession::CurrentLevel, 1) << "a second later the button reacts again";

    ASSERT_TRUE(Within(10.0, PanelOpen));
    EXPECT_TRUE(StandsOn(1));
    GameSession::CurrentLevel = 0;
    ScriptedAimer::Tap(*LevelButton(2));
    EXPECT_EQ(GameSession::CurrentLevel, 0) << "no level is chosen while the panel is open";
}

TEST_F(LevelMapTest, StoredValuesOffTheMapFallBackToTheFirstIslandAndTheNextLevel) {
    Storage::SetFloat(SaveKeys::MapProgress, 1.0e7f);
    Log::Capture log;
    OpenMap(12, 7);
    ASSERT_FALSE(HasFatalFailure());
    LevelMapManager* map = LevelMapManager::Instance();
    EXPECT_EQ(map->islandIndex, 0);
    EXPECT_TRUE(log.Contains("CurrentIsland: island 7 is not one of 0 to 1; showing island 0"));
    EXPECT_NE(LevelButton(1), nullptr);
    EXPECT_TRUE(log.Contains("stored map offset MapProgress"));
    EXPECT_NEAR(map->ContentX(), -PathOfIsland(0).LevelPosition(13).x, 0.01f) << "centred on the next level";
    EXPECT_TRUE(StandsOn(13));
}

TEST_F(LevelMapTest, AWaitingChestsBubbleTellsWhichLevelOpensItAndIgnoresTapsWhileUp) {
    OpenMap(3);
    ASSERT_FALSE(HasFatalFailure());
    Level* node = GameObject::Find("Level5")->GetComponent<Level>();
    ASSERT_TRUE(node->hasChest());
    ScriptedAimer::Tap(*node->chestInfoBtn);
    EXPECT_TRUE(node->chestBubble->activeSelf());
    EXPECT_NE(node->bubbleText->text.find('5'), std::string::npos) << node->bubbleText->text;
    Engine::RunForSeconds(1.0);
    ScriptedAimer::Tap(*node->chestInfoBtn);
    EXPECT_TRUE(node->isBubbleBusy());
    Engine::RunForSeconds(Level::kBubbleSeconds);  // closes 2 s after the first tap, not the second
    EXPECT_TRUE(Within(1.0, [node] { return !node->chestBubble->activeSelf(); }));
    EXPECT_FALSE(node->isBubbleBusy());
}

class LevelMapScreenshotTest : public WithScreenshots<LevelMapTest> {};

struct MapShot {
    int passed;
    int island;
    const char* file;
};

TEST_F(LevelMapScreenshotTest, BothIslandsFreshAndAfterTwelveLevelsAndTheLevelPanel) {
    for (const MapShot& shot :
         {MapShot{0, 0, "level_map_island1_fresh.png"}, MapShot{12, 0, "level_map_island1_12.png"},
          MapShot{50, 0, "level_map_island1_won.png"}, MapShot{50, 1, "level_map_island2_fresh.png"},
          MapShot{62, 1, "level_map_island2_12.png"}}) {
        SCOPED_TRACE(shot.file);
        OpenMap(shot.passed, shot.island);
        ASSERT_FALSE(HasFatalFailure());
        Engine::RunForSeconds(1.2);
        if (shot.passed == 0)
            ScriptedAimer::Tap(*GameObject::Find("Level5")->GetComponent<Level>()->chestInfoBtn);
        Engine::RunForSeconds(0.8);
        EXPECT_TRUE(Shot(shot.file));
    }
    const int next = 62 + 1;
    ScriptedAimer::Tap(*LevelButton(next));
    ASSERT_TRUE(Within(5.0, PanelOpen));
    Engine::RunForSeconds(2.0);  // the stars have popped and the close button is in
    EXPECT_TRUE(Shot("level_panel.png"));
}

}  // namespace
}  // namespace ff::test
