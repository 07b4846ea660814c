// The fort builder: the shipped levels are exactly what their plans build, so a plan and its level
// file never drift apart; a plan that cannot be built says where and why, and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/DataFile.h"
#include "src/level/FortBuilder.h"
#include "src/level/LevelList.h"

namespace ff {
namespace {

const std::string kPlans = "tools/fort_plans";

std::string Built(const nlohmann::json& plan, std::vector<std::string>& problems) {
    const std::optional<nlohmann::ordered_json> level = FortBuilder::Build(plan, problems);
    return level ? FortBuilder::Format(*level) : std::string();
}

TEST(FortBuilderTest, EveryShippedPlanBuildsItsLevelFileExactly) {
    int plans = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kPlans)) {
        SCOPED_TRACE(entry.path().string());
        std::string problem;
        const std::optional<nlohmann::json> plan = DataFile::LoadJson(entry.path().string(), problem);
        ASSERT_TRUE(plan) << problem;
        std::vector<std::string> problems;
        const std::string level = Built(*plan, problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        const std::string file = std::string(LevelList::kFolder) + "/" + entry.path().filename().string();
        const std::optional<std::string> shipped = DataFile::Read(file, problem);
        ASSERT_TRUE(shipped) << problem;
        EXPECT_EQ(level, *shipped) << "rebuild it: build/fort_builder " << entry.path().string()
                                   << " --out assets/levels";
        ++plans;
    }
    EXPECT_GT(plans, 0);
}

// A one-stage plan with two towers and a bridge, in which each case changes one thing.
nlohmann::json Plan() {
    return nlohmann::json::parse(R"({
      "level": 7, "name": "Test", "notes": "two towers",
      "stages": [{
        "name": "Yard",
        "pieces": [
          {"id": "a", "piece": "tower", "x": 10, "width": 4, "floors": [{"height": 3}, {"height": 3}]},
          {"id": "b", "piece": "tower", "x": 20, "width": 4, "floors": [{"height": 3}, {"height": 3}]},
          {"id": "ab", "piece": "bridge", "from": "a", "to": "b", "deck": 1}
        ],
        "enemies": [{"kind": "Archer", "at": "ab", "floor": "top"}],
        "stars": [{"x": 0, "y": 4}, {"x": 5, "y": 4}, {"at": "a", "floor": "top", "dy": 3}]
      }]
    })");
}

TEST(FortBuilderTest, ABridgeJoinsTheTowersDecksAndTheArcherStandsOnIt) {
    std::vector<std::string> problems;
    const std::optional<nlohmann::ordered_json> level = FortBuilder::Build(Plan(), problems);
    ASSERT_TRUE(level) << problems.front();
    const auto& stage = (*level)["stages"][0];
    // Two towers of two floors (two pillars and a deck each), and a 5.5-unit gap in two segments.
    EXPECT_EQ(stage["structures"].size(), 14u);
    const auto& bridge = stage["structures"][12];
    EXPECT_EQ(bridge["id"], "ab.1");
    EXPECT_EQ(bridge["size"][0], 2.75);
    // The upper decks' tops are at -10 + 3 + 0.5 + 3 + 0.5; the archer's feet stand there.
    EXPECT_EQ(stage["enemies"][0]["position"], nlohmann::ordered_json::array({15.0, -3.0}));
    // Each tower deck holds its two pillars, each upper pillar its deck below, and the bridge
    // holds to both towers and to itself.
    EXPECT_EQ(stage["joints"].size(), 2u * 6u + 3u);
}

// Machines, boxes and the cage are placed by their centre, so each stands on the deck it is put on;
// shields keep a list of their own, which the level reads as the stage's shields.
TEST(FortBuilderTest, EachPlacedKindStandsOnTheDeckItIsPutOn) {
    struct Case {
        const char* list;
        const char* kind;
        double y;  // the upper decks' tops are at -3
    };
    const Case cases[] = {
        {"enemies", "Archer", -3.0},           {"barrels", "Barrel", -2.375},
        {"barrels", "ExplosiveBox", -2.5},     {"props", "PowerGenerator", -2.0},
        {"props", "Turret", -2.375},           {"props", "CagedMage", -1.5},
        {"shields", "ShieldGenerator", -2.0},  {"shields", "EnemyShield", -3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        nlohmann::json plan = Plan();
        plan["stages"][0][c.list] = nlohmann::json::array({{{"kind", c.kind}, {"at", "a"}, {"floor", "top"}}});
        std::vector<std::string> problems;
        const std::optional<nlohmann::ordered_json> level = FortBuilder::Build(plan, problems);
        ASSERT_TRUE(level) << problems.front();
        const auto& placed = (*level)["stages"][0][c.list];
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0]["position"], nlohmann::ordered_json::array({10.0, c.y}));
    }
}

TEST(FortBuilderTest, APlanThatCannotBeBuiltSaysWhereAndWhy) {
    struct Case {
        const char* pointer;  // what the case changes
        nlohmann::json value;
        const char* problem;
    };
    const Case cases[] = {
        {"/stages/0/pieces/0/piece", "castle",
         "stages[0].pieces[0].piece: unknown piece \"castle\" (known: bridge, bunker, crates, tower, wall)"},
        {"/stages/0/pieces/0/floors/0/material", "Glass",
         "stages[0].pieces[0].floors[0].material: unknown material \"Glass\" (known: Metal, Stone, Wood)"},
        {"/stages/0/pieces/1/floors/0/height", 4, "stages[0].pieces[2].deck: the two decks are not level"},
        {"/stages/0/pieces/2/from", "c",
         "stages[0].pieces[2].from: no piece before this one has the id \"c\""},
        {"/stages/0/pieces/1/x", 14,
         "stages[0].pieces[2].to: the towers' decks leave no gap of a unit or more to bridge"},
        {"/stages/0/enemies/0/floor", 3,
         "stages[0].enemies[0].floor: expected a floor of the piece from 0 to 0 or \"top\""},
        {"/stages/0/pieces/1/id", "a", "stages[0].pieces[1].id: id \"a\" is used twice in this stage"},
        {"/stages/0/stars/2", nullptr, "stages[0].stars[2]: expected an object"},
        {"/stages/0/stars", nlohmann::json::array(), "stages: the stages place 0 stars; a level has 3"},
        {"/stages/0/pieces/0/width", "wide", "stages[0].pieces[0].width: expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json plan = Plan();
        plan[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::vector<std::string> problems;
        EXPECT_EQ(Built(plan, problems), "");
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], c.problem);
    }
}

}  // namespace
}  // namespace ff
