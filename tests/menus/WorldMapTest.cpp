// The world map in the game as it ships, headless from its own boot: which island opens what for
// a player before and after level 50, the hint flags, taps while a scene's curtain still lifts,
// the ads button beside a popup, the range check of island indices, and a screenshot.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "src/frame/ScenesLoader.h"
#include "src/menus/IslandIndex.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/WorldMapManager.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "tests/progress/StorageFixture.h"
#include "tests/support/GameRunFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff::test {
namespace {

// Boots the game for each test, sets the number of passed levels, opens the map scene and taps
// real buttons, then judges the result by popups, stored keys and the scene that follows. The
// first suite needs only storage, since it checks how a saved index is read back. The other suites
// share OpenWorldMap, which must succeed before Map() may be used. Leaving for the level map is a
// scene change that takes time, so it is polled for and not checked at once.
class IslandIndexTest : public StorageFixture {};

TEST_F(IslandIndexTest, AStoredIslandWithoutALevelMapIsIslandZero) {
    Storage::Init();
    // Only index 1 comes back as itself; 2, -3 and 99 all fall back to 0. The row without a stored
    // value has to stay first, because the later rows leave a key behind.
    const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, 0}, {0, 0}, {1, 1}, {2, 0},
                                                        {-3, 0},           {99, 0}};
    for (const auto& [stored, shown] : cases) {
        if (stored) Storage::SetInt(SaveKeys::CurrentIsland, *stored);
        // The value -100 only labels the row without a stored value in a failure message; it
        // differs from the stored numbers.
        EXPECT_EQ(IslandIndex::Stored(), shown) << stored.value_or(-100);
    }
}

class WorldMapTest : public GameRunFixture {
protected:
    // The level count is set after the menu is reached and before the map scene loads, so the map
    // starts with that count. An ASSERT that fails here returns from this helper only, not from
    // the calling test.
    void OpenWorldMap(int passedLevels) {
        ASSERT_TRUE(player.ReachMenu());
        PlayerProgress::Instance()->SetNumberPassedLevels(passedLevels);
        ScenesLoader::LoadScene(ScenesLoader::World_Map_Index, false);
        ASSERT_TRUE(
            Within(10.0, [] { return ScriptedPlayer::SettledScene() == ScenesLoader::World_Map_Index; }));
        ASSERT_NE(Map(), nullptr);
        Engine::RunForSeconds(0.5);  // the curtain lifts
        ASSERT_TRUE(Usable(Map()->islandBtns[0]));
    }
    static WorldMapManager* Map() { return WorldMapManager::Instance(); }
    // A popup reference that is still null counts as closed.
    static bool Open(const Ref<OkPopup>& popup) { return popup && popup->isOpen; }
    static bool LeftForTheLevelMap() {
        return Within(10.0, [] { return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Map_Index; });
    }
};

TEST_F(WorldMapTest, IslandsOpenByLevelsPassedAndTheRestAreUnderConstruction) {
    struct Case {
        int passed;
        int island;  // tapped, or chosen through the manager when not a button
        bool locked;
        bool underConstruction;
        int storedIsland;  // -1: nothing stored, the map stays
    };
    // Fifty is the threshold of island 1: 49 gives the locked popup, 50 sails and stores 1.
    // Islands 2 and 3 stay closed even with 60 levels passed. Index 7 opens no popup and is stored
    // as island 0.
    const Case cases[] = {
        {0, 0, false, false, 0},  {49, 1, true, false, -1}, {50, 1, false, false, 1},
        {60, 2, false, true, -1}, {60, 3, false, true, -1}, {60, 7, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "passed " << c.passed << ", island " << c.island);
        RestartGame();
        OpenWorldMap(c.passed);
        // Without this check a row whose map failed to open would go on and dereference a null
        // Map().
        ASSERT_FALSE(HasFatalFailure());
        // Cleared after the map has opened, so a key found later can only come from this row's
        // choice.
        Storage::DeleteKey(SaveKeys::CurrentIsland);
        // An index without a button would read past islandBtns, so the manager is called directly
        // instead.
        if (c.island < IslandIndex::kWorldMapIslands) {
            ScriptedAimer::Tap(*Map()->islandBtns[c.island]);
        } else {
            Map()->ChooseIsland(c.island);
        }
        // Here the map stays: wait for the popup to open, check that it blocks the islands, then
        // close it and check that they respond again.
        if (c.storedIsland < 0) {
            Engine::RunForSeconds(0.8);
            EXPECT_EQ(Open(Map()->lockedIslandPopup), c.locked);
            EXPECT_EQ(Open(Map()->underConstructionPopup), c.underConstruction);
            EXPECT_FALSE(Map()->islandBtns[0]->interactable) << "a popup holds the islands";
            EXPECT_FALSE(Storage::HasKey(SaveKeys::CurrentIsland));
            // One flag is enough to pick the popup, because the rows that store nothing set
            // exactly one of locked and underConstruction.
            ScriptedAimer::Tap(c.locked ? *Map()->lockedIslandPopup->okBtn
                                        : *Map()->underConstructionPopup->okBtn);
            EXPECT_TRUE(Map()->islandBtns[0]->interactable);
            continue;
        }
        EXPECT_TRUE(LeftForTheLevelMap());
        EXPECT_EQ(Storage::GetInt(SaveKeys::CurrentIsland), c.storedIsland);
        if (c.storedIsland > 0) {
            EXPECT_TRUE(PlayerProgress::Instance()->HintNewSeason());
        }
    }
}

// Compares 49 and 50 passed levels in two separate runs of the game, then enters the island and
// returns within the second run to see that the hand is gone.
TEST_F(WorldMapTest, TheSecondIslandOpensAtFiftyLevelsWithItsHandUntilEnteredOnce) {
    OpenWorldMap(49);
    EXPECT_TRUE(Map()->island2LockedItems[0]->activeSelf());
    EXPECT_FALSE(Map()->handOnSeason2->activeSelf());
    EXPECT_FALSE(PlayerProgress::Instance()->HintOpenWorldMap());

    RestartGame();
    OpenWorldMap(50);
    EXPECT_FALSE(Map()->island2LockedItems[0]->activeSelf());
    EXPECT_TRUE(Map()->handOnSeason2->activeSelf());
    EXPECT_TRUE(PlayerProgress::Instance()->HintOpenWorldMap()) << "the level map stops pointing here";
    ScriptedAimer::Tap(*Map()->islandBtns[1]);
    ASSERT_TRUE(LeftForTheLevelMap());
    // Loads the map directly after the visit to the level map, so the hand is checked on a newly
    // loaded map and not on the one that was tapped.
    ScenesLoader::LoadScene(ScenesLoader::World_Map_Index, false);
    ASSERT_TRUE(Within(10.0, [] { return ScriptedPlayer::SettledScene() == ScenesLoader::World_Map_Index; }));
    EXPECT_FALSE(Map()->handOnSeason2->activeSelf());
}

// The loader refuses a change while the curtain of the last one still lifts: an open island tapped
// then leaves the buttons usable for the next tap, which sails.
TEST_F(WorldMapTest, AnIslandTappedWhileTheCurtainStillLiftsCanBeTappedAgain) {
    ReachMapHavingPassed(50);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Within(10.0, [] { return Usable(LevelMapManager::Instance()->worldMapBtn); }));
    ScriptedAimer::Tap(*LevelMapManager::Instance()->worldMapBtn);
    // Waits for the active scene and a usable button, not for SettledScene as elsewhere: once the
    // scene has settled, the moment this test needs would be over.
    ASSERT_TRUE(Within(10.0, [] {
        return SceneManager::GetActiveScene().buildIndex == ScenesLoader::World_Map_Index &&
               Usable(Map()->islandBtns[1]);
    }));
    // Guards the premise. If the change had already finished, the tap below would simply sail and
    // prove nothing about a refused one.
    ASSERT_TRUE(ScenesLoader::isChangingScene) << "the curtain still lifts";
    ScriptedAimer::Tap(*Map()->islandBtns[1]);
    EXPECT_TRUE(Usable(Map()->islandBtns[1]));
    EXPECT_TRUE(Usable(Map()->backBtn));
    // Still on the world map once everything settles, which shows that the early tap was refused
    // and not merely delayed.
    ASSERT_TRUE(Within(10.0, [] { return ScriptedPlayer::SettledScene() == ScenesLoader::World_Map_Index; }));
    ScriptedAimer::Tap(*Map()->islandBtns[1]);
    EXPECT_TRUE(LeftForTheLevelMap());
    EXPECT_EQ(Storage::GetInt(SaveKeys::CurrentIsland), 1);
}

// With no levels passed, island 3 brings up the construction popup. That popup disables the back
// button, while the ads button has to keep its own state.
TEST_F(WorldMapTest, WithoutACooldownTheAdsButtonStaysUsableWhileAPopupIsOpen) {
    OpenWorldMap(0);
    ScriptedAimer::Tap(*Map()->islandBtns[3]);
    Engine::RunForSeconds(0.8);
    ASSERT_TRUE(Open(Map()->underConstructionPopup));
    EXPECT_FALSE(Map()->backBtn->interactable);
    EXPECT_TRUE(Map()->adButton->adsBtn->interactable);
}

class WorldMapScreenshotTest : public WorldMapTest {
protected:
    // The renderer is installed before the base SetUp, so it is in place when the game starts.
    // TearDown goes the other way round: the game ends first, then graphics and textures are
    // released.
    void SetUp() override {
        ASSERT_TRUE(RenderSystem::Install());
        WorldMapTest::SetUp();
    }
    void TearDown() override {
        WorldMapTest::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
};

TEST_F(WorldMapScreenshotTest, TheIslandsOverTheSeaBeforeAndAfterLevelFifty) {
    for (const auto& [passed, name] :
         {std::pair{12, "world_map.png"}, std::pair{50, "world_map_second_island.png"}}) {
        // True only for the second picture. The first run is stopped and the renderer installed
        // again before the next start, the same order as in SetUp.
        if (passed > 12) {
            StopGame();
            Restart();
            ASSERT_TRUE(RenderSystem::Install());
            StartGame();
        }
        OpenWorldMap(passed);
        ASSERT_FALSE(HasFatalFailure());
        Engine::RunForSeconds(1.0);
        const std::string path = ScreenshotPath(name);
        RenderSystem::RequestScreenshot(path);
        // The request is only noted at first; the frames that follow have to be drawn before the
        // saved flag can be checked.
        Engine::RunFrames(2);
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    }
}

}  // namespace
}  // namespace ff::test
