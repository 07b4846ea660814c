// The level file reader against values the game cannot draw or simulate: each is refused as a
// Schema issue at its path, so the loader keeps the level out and the validator fails it in CI.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/DataFile.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelValidator.h"

namespace ff {
namespace {

using Json = nlohmann::json;

// One stage, two dummies, a fort of three structures: the tests' level 1.
Json BaseLevel() {
    // The path is relative, so the test has to run from the project's root. ASSERT cannot be used
    // in a function that returns a value; a failed load is therefore reported by EXPECT and yields
    // a null Json.
    std::string problem;
    std::optional<Json> level = DataFile::LoadJson("tests/level/fixtures/levels/Level_Test1.json", problem);
    EXPECT_TRUE(level) << problem;
    return level.value_or(Json());
}

// Joins the issues one per line, so a test can search them all for the text it expects and print
// them when it fails.
std::string Issues(const LevelIssues& issues) {
    std::string text;
    for (const LevelIssue& issue : issues.All()) text += issue.Describe() + "\n";
    return text;
}

// A fuse prop laid along the path.
Json Fuse(Json path) {
    // Position and kind are valid, so a row that uses this fuse fails only for the path or tuning
    // it sets itself.
    return {{"kind", "Fuse"}, {"position", {0, -9.9}}, {"path", std::move(path)}};
}

// One row: change spoils a single thing in a good level, and field and message are the path and
// text the reader must then report.
struct Hostile {
    const char* name;
    std::function<void(Json&)> change;
    const char* field;
    const char* message;
};

// Each row starts from a level that reads without issues, so the refusal comes from its one
// change. Most rows leave the neighbouring numbers in range to show which of them is checked.
TEST(LevelFileHostileTest, EveryValueIsRangeCheckedAgainstWhatTheGameCanDrawAndSimulate) {
    const Hostile rows[] = {
        {"a ground piece of a million units",
         [](Json& l) {
             // A rect is x, y, width, height. Here x is already outside -2000 to 2000, so the
             // position's range is the one reported.
             l["stages"][0]["ground"][0]["rect"] = {-1e6, -1e6, 1e6, 1e6};
         },
         "stages[0].ground[0].rect", "expected a number from -2000 to 2000"},
        {"a ground piece wider than its picture can be",
         [](Json& l) {
             // The corner is in range this time, so the message is the one for sizes, 0.1 to 500,
             // with a width of 1e6.
             l["stages"][0]["ground"][1]["rect"] = {-50, -26, 1e6, 2};
         },
         "stages[0].ground[1].rect", "expected a number from 0.1 to 500"},
        {"a ground piece of no height",
         [](Json& l) {
             // Zero is refused by the lower limit of 0.1, the same range that stops the oversized
             // width above.
             l["stages"][0]["ground"][2]["rect"] = {8, -10, 20, 0};
         },
         "stages[0].ground[2].rect", "expected a number from 0.1 to 500"},
        {"a tuning value past every float",
         [](Json& l) { l["stages"][0]["enemies"][1]["tuning"]["height"] = 1e300; },
         "stages[0].enemies[1].tuning.height", "expected a number from 0.1 to 20"},
        {"a tuning value of no size", [](Json& l) { l["stages"][0]["enemies"][1]["tuning"]["width"] = 0; },
         "stages[0].enemies[1].tuning.width", "expected a number from 0.1 to 20"},
        {"a structure larger than the physics handles",
         [](Json& l) {
             l["stages"][0]["structures"][2]["size"] = {1e5, 0.6};
         },
         "stages[0].structures[2].size", "expected a number from 0.1 to 50"},
        {"a structure too thin to collide",
         [](Json& l) {
             // Greater than zero, so a check for positive sizes alone would let it through; the
             // lower limit of 0.1 catches it.
             l["stages"][0]["structures"][0]["size"] = {1e-30, 4};
         },
         "stages[0].structures[0].size", "expected a number from 0.1 to 50"},
        {"a structure far from the origin",
         [](Json& l) {
             // 1e30 still fits in a float, so it is the range that refuses it and not an overflow.
             l["stages"][0]["structures"][0]["position"] = {1e30, 0};
         },
         "stages[0].structures[0].position", "expected a number from -2000 to 2000"},
        {"a rotation of many turns", [](Json& l) { l["stages"][0]["structures"][1]["rotation"] = 1e9; },
         "stages[0].structures[1].rotation", "expected a number from -360 to 360"},
        {"an enemy far away",
         [](Json& l) {
             l["stages"][0]["enemies"][0]["position"] = {0, -1e7};
         },
         "stages[0].enemies[0].position", "expected a number from -2000 to 2000"},
        {"a joint anchored far away",
         [](Json& l) {
             l["stages"][0]["joints"][0]["anchor"] = {5000, 0};
         },
         "stages[0].joints[0].anchor", "expected a number from -2000 to 2000"},
        {"a camera that shows the whole world", [](Json& l) { l["stages"][0]["cameraSize"] = 1e9; },
         "stages[0].cameraSize", "expected a number from 0 to 100"},
        {"a camera behind the lens", [](Json& l) { l["stages"][0]["cameraSize"] = -18; },
         "stages[0].cameraSize", "expected a number from 0 to 100"},
        {"a stage far out", [](Json& l) { l["stages"][0]["cameraX"] = 3e38; }, "stages[0].cameraX",
         "expected a number from -2000 to 2000"},
        {"a player standing far out",
         [](Json& l) {
             // x is fine and only y is out, which shows that the second number of a point is
             // checked as well.
             l["stages"][0]["stand"] = {-28, 1e4};
         },
         "stages[0].stand", "expected a number from -2000 to 2000"},
        {"a star out of reach",
         [](Json& l) {
             // Stars are listed on the level itself and not in a stage, so the path has no stage
             // in front; index 2 is the third star.
             l["stars"][2] = {1e6, 6};
         },
         "stars[2]", "expected a number from -2000 to 2000"},
        {"a level number past its range", [](Json& l) { l["level"] = 1e12; }, "level",
         "expected a whole number from 0 to 1000000"},
        {"a fuse with a point far away",
         [](Json& l) {
             // The outer braces make a list of one prop, hence props[0]. The first point is good,
             // and the issue names the second one, path[1], rather than the path as a whole.
             l["stages"][0]["props"] = {Fuse({{0, 0}, {1e6, 0}})};
         },
         "stages[0].props[0].path[1]", "expected a number from -2000 to 2000"},
        {"a fuse of one point",
         [](Json& l) {
             // The point itself is valid; it is the count of 1, under the minimum of 2, that is
             // refused.
             l["stages"][0]["props"] = {Fuse({{0, 0}})};
         },
         "stages[0].props[0].path", "expected a list of 2 to 32 points [x, y]"},
        {"a fuse of a thousand points",
         [](Json& l) {
             // The array is built by count, 1000 copies of the point [0, 0]. All points are valid,
             // so only the upper limit of 32 can refuse them.
             l["stages"][0]["props"] = {Fuse(Json::array_t(1000, Json{0, 0}))};
         },
         "stages[0].props[0].path", "expected a list of 2 to 32 points [x, y]"},
        {"a fuse without its path",
         [](Json& l) {
             // Starts from a good fuse and removes the key, so the issue is \"missing\" and not
             // the message for a wrong count.
             Json fuse = Fuse({{0, 0}, {1, 0}});
             fuse.erase("path");
             l["stages"][0]["props"] = {fuse};
         },
         "stages[0].props[0].path", "missing"},
        {"a fuse burning faster than a physics step can follow",
         [](Json& l) {
             // The path has its two points, which leaves the speed as the only fault: 5 against a
             // limit of 0.2.
             Json fuse = Fuse({{0, 0}, {1, 0}});
             fuse["tuning"] = {{"burningSpeed", 5}};
             l["stages"][0]["props"] = {fuse};
         },
         "stages[0].props[0].tuning.burningSpeed", "expected a number from 0.001 to 0.2"},
        {"a turret firing faster than a physics step can carry its bullets",
         [](Json& l) {
             l["stages"][0]["props"] = {
                 {{"kind", "Turret"}, {"position", {0, -9}}, {"tuning", {{"bulletFlySpeed", 500}}}}};
         },
         "stages[0].props[0].tuning.bulletFlySpeed", "expected a number from 1 to 95"},
        {"a fan whose own cable has one point",
         [](Json& l) {
             // A fan may carry a path of its own, and it is then held to the same 2 to 32 points
             // as a fuse.
             l["stages"][0]["props"] = {{{"kind", "Fan"}, {"position", {0, -10}}, {"path", {{0, 0}}}}};
         },
         "stages[0].props[0].path", "expected a list of 2 to 32 points [x, y]"},
        {"a rope of three points",
         [](Json& l) {
             // The limits on points depend on the kind: a rope takes exactly two, so three points
             // that would do for a fuse are refused here.
             l["stages"][0]["props"] = {
                 {{"kind", "Rope"}, {"position", {0, 0}}, {"path", {{0, 0}, {0, -1}, {0, -2}}}}};
         },
         "stages[0].props[0].path", "expected a list of 2 to 2 points [x, y]"},
        {"a shield bubble wider than the stage",
         [](Json& l) {
             l["stages"][0]["shields"] = {
                 {{"kind", "EnemyShield"}, {"position", {0, -9}}, {"tuning", {{"shieldSize", 1000}}}}};
         },
         "stages[0].shields[0].tuning.shieldSize", "expected a number from 0.5 to 20"},
        {"a path on an enemy",
         [](Json& l) {
             // Two valid points, so the path would pass on a fuse; it is refused because of the
             // kind that carries it.
             l["stages"][0]["enemies"][0]["path"] = {{0, 0}, {1, 0}};
         },
         "stages[0].enemies[0].path", "\"Dummy\" is not laid along a path"},
        {"a barrel with a blast past any push",
         [](Json& l) {
             l["stages"][0]["barrels"] = {
                 {{"kind", "Barrel"}, {"position", {0, -9}}, {"tuning", {{"blastForce", 1e9}}}}};
         },
         "stages[0].barrels[0].tuning.blastForce", "expected a number from 0 to 5000"},
        {"more ground than the game paints",
         [](Json& l) {
             // Each added piece is a copy of one that passes its own check, so only the sum is too
             // large. The issue therefore stands at stages, and its 57620 depends on the fixture:
             // changing a ground rect there changes this number.
             for (int i = 0; i < 40; ++i) l["stages"][0]["ground"].push_back(l["stages"][0]["ground"][0]);
         },
         "stages", "the ground of all stages covers 57620 square units; the game draws at most 50000"},
    };
    // The level is loaded afresh for each row, so one row's change never reaches the next.
    for (const Hostile& row : rows) {
        SCOPED_TRACE(row.name);
        Json level = BaseLevel();
        row.change(level);
        LevelIssues issues("Level_Test1.json");
        // The changed level goes back to text because the reader takes a file's contents; the
        // values thus pass through the same parsing as a shipped level.
        EXPECT_FALSE(LevelFileReader::Parse(level.dump(), issues));
        const std::string expected = std::string(row.field) + ": " + row.message;
        // Searches for the expected line instead of comparing the whole text, so a change that
        // raises further issues still passes.
        EXPECT_NE(Issues(issues).find(expected), std::string::npos) << Issues(issues);
    }
}

// These texts are refused as a whole, so the rows name no field and only the message is looked
// for.
TEST(LevelFileHostileTest, TextsThatAreNoLevelAreRefusedWhole) {
    // The brackets are balanced and thus valid JSON, so only the limit on depth can refuse them.
    // The unclosed row below must report its depth too, and not its missing brackets.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } rows[] = {
        {"deep nesting in an unknown field", R"({"level": 1, "notes": )" + nested + "}",
         "nests deeper than 64 levels"},
        {"deep nesting in a stage", R"({"stages": [)" + nested + "]}", "nests deeper than 64 levels"},
        {"unclosed nesting", std::string(100'000, '['), "nests deeper than 64 levels"},
        {"nothing", "", "is not valid JSON"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LevelIssues issues("Level_X.json");
        EXPECT_FALSE(LevelFileReader::Parse(row.text, issues));
        EXPECT_NE(Issues(issues).find(row.message), std::string::npos) << Issues(issues);
    }
}

// The counterpart of the refusals: limits are inclusive, and a level that keeps to them reads
// without the reader turning it down.
TEST(LevelFileHostileTest, TheBaseLevelAndTheLimitsThemselvesRead) {
    Json level = BaseLevel();
    // x sits on its lowest value, width on its highest and height on its lowest. The piece covers
    // only 500 x 0.1 = 50 square units, so it adds little to the ground's total.
    level["stages"][0]["ground"][1]["rect"] = {-2000, -26, 500, 0.1};
    level["stages"][0]["structures"][0]["rotation"] = -360;
    // Replaces the whole tuning object, so the enemy keeps just these two values, one at each end
    // of 0.1 to 20.
    level["stages"][0]["enemies"][1]["tuning"] = {{"width", 0.1}, {"height", 20}};
    // Zero is a permitted camera size, unlike the sizes of ground and structures, which start at
    // 0.1.
    level["stages"][0]["cameraSize"] = 0;
    LevelIssues issues("Level_Test1.json");
    EXPECT_TRUE(LevelFileReader::Parse(level.dump(), issues)) << Issues(issues);
}

}  // namespace
}  // namespace ff
