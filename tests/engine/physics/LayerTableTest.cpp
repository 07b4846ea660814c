/*
 * Checks the project's layer table through LayerMask and LayerTable, then feeds LayerTable::Parse
 * small JSON texts of its own. The first two tests only read the shared project table, while the
 * parsing test works on local tables and leaves the shared one alone. Log::Capture objects are
 * created just before the calls whose log lines are checked.
 */
#include "engine/physics/LayerTable.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

namespace ff {
namespace {

TEST(LayerTableTest, ProjectTableHasTheLayersCodeSetsByNumber) {
    // A number of 0 or more must match exactly. -2 marks a layer that only has to exist, whatever
    // its number; it differs from the -1 that NameToLayer returns for an unknown name.
    const std::vector<std::pair<const char*, int>> expected = {{"Default", 0},
                                                               {"Concrete", 3},
                                                               {"enemyProjectile", 7},
                                                               {"deadBody", 9},
                                                               {"playerProjectile", 10},
                                                               {"Ground", 12},
                                                               {"slowPlayerProjectile", 13},
                                                               {"slowEnemyProjectile", 14},
                                                               {"explosionFragments", 17},
                                                               {"jumpingCrew", 19},
                                                               {"player", -2},
                                                               {"enemy", -2},
                                                               {"walkingEnemy", -2},
                                                               {"Shield", -2},
                                                               {"penetratingProjectile", -2},
                                                               {"holder", -2},
                                                               {"enemyHand", -2},
                                                               {"Triggers", -2},
                                                               {"undergroundObjects", -2}};
    for (auto [name, number] : expected) {
        SCOPED_TRACE(name);
        int layer = LayerMask::NameToLayer(name);
        if (number >= 0) {
            EXPECT_EQ(layer, number);
        } else {
            EXPECT_GE(layer, 0);
        }
        // The way back from number to name must agree too, which also covers the layers whose
        // number is left open.
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    // A mask has one bit per layer number: Ground is 12, so 1 << 12 = 4096; Concrete is 3, so 8;
    // Default is 0, so 1.
    EXPECT_EQ(LayerMask::GetMask({"Ground"}), 4096);
    EXPECT_EQ(LayerMask::GetMask({"Concrete"}), 8);
    EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);
    EXPECT_EQ(LayerMask::NameToLayer("noSuchLayer"), -1);
    Log::Capture capture;
    // An unknown name adds no bit and is logged, while the known names beside it still count.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "noSuchLayer"}), 4096);
    EXPECT_TRUE(capture.Contains("noSuchLayer"));
}

TEST(LayerTableTest, ProjectMatrixIsSymmetricAndKeepsTerrainSolid) {
    const LayerTable& table = LayerTable::Project();
    for (int a = 0; a < LayerTable::kLayerCount; ++a) {
        for (int b = 0; b < LayerTable::kLayerCount; ++b)
            EXPECT_EQ(table.Collides(a, b), table.Collides(b, a));
    }
    int ground = table.NameToLayer("Ground");
    // This runs over the numbers without a name as well, so a layer added later at a free number
    // starts out solid against the ground.
    for (int layer = 0; layer < LayerTable::kLayerCount; ++layer) EXPECT_TRUE(table.Collides(ground, layer));
    EXPECT_FALSE(table.Collides(table.NameToLayer("player"), table.NameToLayer("playerProjectile")));
}

TEST(LayerTableTest, BadFilesAreRefusedAndLeaveTheTableAlone) {
    // Each text has one defect. The last two have a valid layer list and fail only at noCollision,
    // so they show that layers already read are not left behind in the table.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"not json", "{"},
        {"no layers", R"({"noCollision": []})"},
        {"number out of range",
         R"({"layers": [{"number": 0, "name": "Default"}, {"number": 32, "name": "x"}]})"},
        {"duplicate number", R"({"layers": [{"number": 0, "name": "Default"}, {"number": 0, "name": "x"}]})"},
        {"duplicate name",
         R"({"layers": [{"number": 0, "name": "Default"}, {"number": 1, "name": "Default"}]})"},
        {"no Default", R"({"layers": [{"number": 1, "name": "x"}]})"},
        {"unknown pair name",
         R"({"layers": [{"number": 0, "name": "Default"}], "noCollision": [["Default", "y"]]})"},
        {"pair of three",
         R"({"layers": [{"number": 0, "name": "Default"}], "noCollision": [["Default", "Default", "Default"]]})"},
    };
    for (auto [name, json] : cases) {
        SCOPED_TRACE(name);
        LayerTable table;
        // No text names layer 5, so this entry changes only if a refused parse clears or replaces
        // the table.
        table.names[5] = "kept";
        Log::Capture capture;
        EXPECT_FALSE(table.Parse(json, name));
        EXPECT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(table.names[5], "kept");
    }
    LayerTable table;
    ASSERT_TRUE(table.Parse(R"({"layers": [{"number": 0, "name": "Default"}, {"number": 4, "name": "a"}],
                                "noCollision": [["a", "Default"]]})",
                            "inline"));
    // The pair is listed once, as a and Default, yet must be off in both orders. Pairs that are
    // not listed collide, such as 4 with itself and 0 with the unnamed 9.
    EXPECT_FALSE(table.Collides(0, 4));
    EXPECT_FALSE(table.Collides(4, 0));
    EXPECT_TRUE(table.Collides(4, 4));
    EXPECT_TRUE(table.Collides(0, 9));
}

}  // namespace
}  // namespace ff
