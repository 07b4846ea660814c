// Where the level map opens and where its figure starts, from the stored map keys and the
// player's progress: a fresh save, coming back from a won level (the newest or an older one), a
// level chest waiting, and a finished island.
#include <gtest/gtest.h>

#include <string>

#include "src/menus/MapPlacement.h"

namespace ff {
namespace {

// One row of the table. Both nested structs are filled by position, and each holds several bools
// side by side, so swapping two of their fields still compiles while every row then tests
// something else.
struct PlacementCase {
    // Ends the test's name, as in Map/MapPlacementTable.ScrollAndStartNode/FreshSave, so it must
    // be unique in the table and hold only letters, digits and underscores.
    std::string name;
    // passed and last count levels across the islands, and island starts at 0. The expected start
    // level counts within the island: last 60 on island 1 is level 10 there.
    MapPlacementInput in;
    // In the rows without a continue the map opens on Progress. With one it is ProgressNext when
    // last equals passed (5 and 5) and PlayerPosition when it does not (12 and 4). All 50 levels
    // passed on island 0 gives FarEnd either way, while the same 50 seen from island 1 gives
    // Progress.
    MapScroll scroll;
    // Without a continue the start is the level after the passed ones, kept within 1 to 50 of the
    // island: 12 gives 13, 50 stays at 50, and 10 passed on island 1 would be -39 and becomes 1.
    // With a continue it is the last level played, and a last of 0 becomes 1.
    MapStart start;
};

// Holds no state of its own: all that a test needs comes from its row.
class MapPlacementTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(MapPlacementTable, ScrollAndStartNode) {
    const PlacementCase& c = GetParam();
    // A mismatch here does not end the test, so a wrong scroll and a wrong start show up in the
    // same run.
    EXPECT_EQ(ChooseMapScroll(c.in), c.scroll);
    // Takes the same input as the scroll and not its result, so the two choices can be changed
    // apart from each other.
    const MapStart start = ChooseMapStart(c.in);
    EXPECT_EQ(start.startLevel, c.start.startLevel);
    // A waiting chest counts only with a continue: passed 12, last 4 and a chest gives true when
    // continuing, false otherwise.
    EXPECT_EQ(start.chestWaiting, c.start.chestWaiting);
    // With a continue, either a newly unlocked level or a waiting chest makes the figure walk on.
    // Last 4 of 12 stays put without a chest and walks with one, though nothing new was unlocked.
    EXPECT_EQ(start.walksOn, c.start.walksOn);
}

// Fields: passed, island, last, cont, fromLevel, chestWaiting, nextUnlocked.
INSTANTIATE_TEST_SUITE_P(Map, MapPlacementTable,
                         ::testing::Values(PlacementCase{"FreshSave",
                                                         {0, 0, 0, false, false, false, false},
                                                         MapScroll::Progress,
                                                         {1, false, false}},
                                           PlacementCase{"FirstWinStraightFromTheIntro",
                                                         {1, 0, 0, true, true, false, true},
                                                         MapScroll::PlayerPosition,
                                                         {1, false, true}},
                                           PlacementCase{"ContinueAfterWinningTheNewestLevel",
                                                         {5, 0, 5, true, true, false, true},
                                                         MapScroll::ProgressNext,
                                                         {5, false, true}},
                                           PlacementCase{"ContinueAfterReplayingAnOlderLevel",
                                                         {12, 0, 4, true, true, false, false},
                                                         MapScroll::PlayerPosition,
                                                         {4, false, false}},
                                           PlacementCase{"LaterStartWithoutContinue",
                                                         {12, 0, 4, false, false, false, false},
                                                         MapScroll::Progress,
                                                         {13, false, false}},
                                           PlacementCase{"ChestWaitingAfterTheNewestLevel",
                                                         {10, 0, 10, true, true, true, true},
                                                         MapScroll::ProgressNext,
                                                         {10, true, true}},
                                           PlacementCase{"ChestWaitingBehindAnOlderLevel",
                                                         {12, 0, 4, true, false, true, false},
                                                         MapScroll::PlayerPosition,
                                                         {4, true, true}},
                                           PlacementCase{"ChestWaitingButNoContinue",
                                                         {12, 0, 4, false, false, true, false},
                                                         MapScroll::Progress,
                                                         {13, false, false}},
                                           PlacementCase{"IslandFinished",
                                                         {50, 0, 50, false, false, false, false},
                                                         MapScroll::FarEnd,
                                                         {50, false, false}},
                                           PlacementCase{"IslandFinishedByItsLastLevel",
                                                         {50, 0, 50, true, true, false, true},
                                                         MapScroll::FarEnd,
                                                         {50, false, true}},
                                           PlacementCase{"SecondIslandOpensOnItsFirstLevel",
                                                         {50, 1, 50, false, false, false, false},
                                                         MapScroll::Progress,
                                                         {1, false, false}},
                                           PlacementCase{"SecondIslandContinuesFromItsLevel",
                                                         {60, 1, 60, true, true, false, true},
                                                         MapScroll::ProgressNext,
                                                         {10, false, true}},
                                           PlacementCase{"SecondIslandBeforeItsLevelsAreReached",
                                                         {10, 1, 10, false, false, false, false},
                                                         MapScroll::Progress,
                                                         {1, false, false}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ff
