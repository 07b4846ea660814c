// What a chest holds once rolled, against a real save: amounts within their ranges on their steps
// (the same seed giving the same chest), the tiles an opening shows, the items that turn into gold,
// and a grant that is on disk at once, so a game killed during the opening keeps it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/platform/AssetPaths.h"
#include "src/menus/ChestRoll.h"
#include "src/progress/SaveKeys.h"
#include "tests/progress/ProgressFixture.h"

namespace ff::test {
namespace {

// The upper bound is never rolled and a step rounds down: with a step of 25 a roll of 60 becomes
// 50, and 10 to 24 become 0, below the range's own minimum. A step of 0 leaves the roll as it is,
// and equal bounds give that one number.
TEST(ChestRollRangesTest, RollsStayInTheirRangeAndLandOnTheirStep) {
    struct Case {
        IntRange range;
        int step;
        std::set<int> values;  // every value the roll can give, and gives over many draws
    };
    const Case cases[] = {
        {{10, 100}, 25, {0, 25, 50, 75}},  // 10..99 rounded down to quarters of a hundred
        {{5, 5}, 0, {5}},
        {{9, 3}, 0, {3, 4, 5, 6, 7, 8}},  // bounds in either order
        {{0, 4}, 1, {0, 1, 2, 3}},
        {{10, 20}, 50, {0}},  // a step wider than the range
    };
    // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
    // then.
    Random::Seed(3);
    for (const Case& c : cases) {
        ChestRewards chest;
        // Gold, gems and ammunition share the range and step, so the 300 rounds give 900 draws for
        // at most six possible values.
        chest.Gold = chest.Gems = chest.Ammo = c.range;
        chest.goldRandomStep = chest.gemsRandomStep = chest.ammoRandomStep = c.step;
        std::set<int> seen;
        for (int draw = 0; draw < 300; ++draw) {
            seen.insert(ChestRoll::RollGold(chest));
            seen.insert(ChestRoll::RollGems(chest));
            seen.insert(ChestRoll::RollAmmo(chest));
        }
        // Comparing whole sets catches both a value that should not occur and one that never came
        // up.
        EXPECT_EQ(seen, c.values) << c.range.minValue << ".." << c.range.maxValue << " step " << c.step;
    }
}

TEST(ChestRollRangesTest, ADoubledChestHasBothEndsDoubledAndNoSteps) {
    ChestRewards chest;
    chest.Gold = {300, 800};
    chest.goldRandomStep = 50;
    chest.ammoRewards = 2;
    chest.armorName = "Wooden Armor";
    const ChestRewards doubled = ChestRoll::Doubled(chest);
    EXPECT_EQ(doubled.Gold.minValue, 600);
    EXPECT_EQ(doubled.Gold.maxValue, 1600);
    // Gems and ammunition are not set in this test, so 20 and 4 are twice the default bounds of 10
    // and 2.
    EXPECT_EQ(doubled.Gems.maxValue, 20);
    EXPECT_EQ(doubled.Ammo.minValue, 4);
    EXPECT_EQ(doubled.goldRandomStep, 0);
    // Only the amounts double; the number of ammunition grants stays at 2.
    EXPECT_EQ(doubled.ammoRewards, 2);
    EXPECT_EQ(doubled.armorName, "Wooden Armor");
}

class ChestRollTest : public ProgressFixture {
protected:
    // The ammunition range {4, 5} can only roll 4, since the upper bound is left out. Tests can
    // therefore count on exact amounts.
    static ChestRewards Chest(IntRange gold, IntRange gems, int ammoRewards, std::string armor = "",
                              std::string helmet = "") {
        ChestRewards chest;
        chest.Gold = gold;
        chest.Gems = gems;
        chest.Ammo = {4, 5};
        chest.ammoRewards = ammoRewards;
        chest.armorName = std::move(armor);
        chest.helmetName = std::move(helmet);
        return chest;
    }
    // Keeps the order of the tiles, so the comparisons check their sequence as well as their
    // number.
    static std::vector<RewardType> Types(const ChestRoll::Opening& opening) {
        std::vector<RewardType> types;
        for (const ChestRoll::Tile& tile : opening.tiles) types.push_back(tile.type);
        return types;
    }
    // A weapon catalogue of one record, so a one-weapon player has nothing to draw ammunition for.
    std::string OneWeaponCatalogue() {
        const std::string path = (folder.Path() / "one_weapon.json").string();
        std::ifstream shipped(AssetPaths::Resolve("assets/catalogues/weapons_0.json"));
        const nlohmann::json catalogue = nlohmann::json::parse(shipped);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path) << nlohmann::json{{"items", {catalogue.at("items").at(0)}}}.dump();
        return path;
    }
};

TEST_F(ChestRollTest, SameSeedRollsTheSameChest) {
    PlayerProgress* progress = Launch();
    const ChestRewards& weekly = progress->RewardsManager().weeklyChest;
    // Seeded again before each roll, since the first one moves the generator on.
    Random::Seed(21);
    const ChestRoll::Opening first = ChestRoll::Roll(weekly, *progress);
    Random::Seed(21);
    const ChestRoll::Opening second = ChestRoll::Roll(weekly, *progress);
    // Fatal because the loop indexes both lists by the size of the first.
    ASSERT_EQ(first.tiles.size(), second.tiles.size());
    for (size_t i = 0; i < first.tiles.size(); ++i)
        EXPECT_EQ(first.tiles[i].amount, second.tiles[i].amount) << i;
    EXPECT_EQ(first.grant.gold, second.grant.gold);
    EXPECT_EQ(first.grant.gems, second.grant.gems);
}

TEST_F(ChestRollTest, TilesFollowWhatThePlayerOwns) {
    PlayerProgress* progress = Launch();
    // Weapons 1 and 2 are the ones that ammunition may be drawn for; the check on weaponId below
    // depends on these two lines.
    progress->AddWeapon(1, 3, PlayerProgress::kOwned);
    progress->AddWeapon(2, 3, PlayerProgress::kOwned);
    progress->AddArmor(0, PlayerProgress::kOwned);  // "Dirty Armor", 100 gold
    using T = RewardType;
    struct Case {
        const char* name;
        ChestRewards chest;
        std::vector<RewardType> tiles;
        int64_t goldAtLeast;
    };
    // A {0, 0} range gives no tile, and {10, 11} always gives 10. In the fourth case gold, gems
    // and three ammunition tiles make five, which leaves no place for the helmet. Nine ammunition
    // grants are cut to three. The order matters, because cases[1] and cases[3] are used by index
    // below.
    const Case cases[] = {
        {"nothing but two ammunition grants", Chest({0, 0}, {0, 0}, 2), {T::Ammo, T::Ammo}, 0},
        {"an owned armour pays its price", Chest({0, 0}, {0, 0}, 0, "Dirty Armor"), {T::Gold}, 100},
        {"a new helmet gets its own tile",
         Chest({10, 11}, {0, 0}, 0, "", "Dirty Helmet"),
         {T::Gold, T::Armor},
         10},
        {"five tiles full: the armour is granted unseen",
         Chest({10, 11}, {2, 3}, 3, "", "Wooden Helmet"),
         {T::Gold, T::Gems, T::Ammo, T::Ammo, T::Ammo},
         10},
        {"more ammunition grants than slots", Chest({0, 0}, {0, 0}, 9), {T::Ammo, T::Ammo, T::Ammo}, 0},
    };
    // Rolling must not change what the player owns: "Dirty Helmet" has to count as new on the
    // twentieth draw just as on the first.
    for (int draw = 0; draw < 20; ++draw) {
        for (const Case& c : cases) {
            const ChestRoll::Opening opening = ChestRoll::Roll(c.chest, *progress);
            EXPECT_EQ(Types(opening), c.tiles) << c.name;
            EXPECT_GE(opening.grant.gold, c.goldAtLeast) << c.name;
            for (const ChestRoll::AmmoGrant& ammo : opening.grant.ammo) {
                // A grant with amount 0 is an unused place, so its weapon id is not checked.
                if (ammo.amount > 0) {
                    EXPECT_TRUE(ammo.weaponId == 1 || ammo.weaponId == 2) << c.name;
                }
            }
        }
    }
    const ChestRoll::Opening full = ChestRoll::Roll(cases[3].chest, *progress);
    // The helmet without a tile is still in the grant, while the armour already owned was paid out
    // in gold and leaves no item id.
    EXPECT_EQ(full.grant.helmetId, 3);
    EXPECT_EQ(ChestRoll::Roll(cases[1].chest, *progress).grant.armorId, ChestRoll::kNoItem);
}

TEST_F(ChestRollTest, AmmunitionWithNoWeaponToDrawBecomesGold) {
    PlayerProgress* progress = GameObject::Create("Progress")->AddComponent<PlayerProgress>();
    // The catalogue list must be replaced before StartInitialize reads it, which is why this test
    // builds the progress object by hand instead of calling Launch.
    progress->_weaponsManagers = {OneWeaponCatalogue()};
    progress->StartInitialize();
    ASSERT_EQ(progress->Weapons().size(), 1u);
    const ChestRoll::Opening opening = ChestRoll::Roll(Chest({0, 0}, {0, 0}, 2), *progress);
    EXPECT_EQ(Types(opening), (std::vector<RewardType>{RewardType::Gold, RewardType::Gold}));
    // Two ammunition grants of exactly 4 rounds each, paid as 8 gold.
    EXPECT_EQ(opening.grant.gold, 8);
    for (const ChestRoll::AmmoGrant& ammo : opening.grant.ammo) EXPECT_EQ(ammo.amount, 0);
}

TEST_F(ChestRollTest, AGrantIsOnDiskAtOnceSoAKilledGameKeepsIt) {
    PlayerProgress* progress = Launch();
    ChestRoll::Grant grant;
    grant.gold = 250;
    grant.gems = 7;
    grant.ammo[0] = {3, 6};  // a weapon not owned yet keeps its rounds for later
    grant.armorId = 2;
    ChestRoll::Apply(grant, *progress);
    // Killed: no quit, no save of its own.
    Engine::Shutdown();
    Restart();
    // The old pointer belonged to the engine that was shut down, so it has to be replaced before
    // anything is read.
    progress = Start();
    EXPECT_EQ(progress->Gold(), 250);
    EXPECT_EQ(progress->Gems(), 7);
    EXPECT_TRUE(progress->HasArmorInInventory(2));
    // The rounds are stored under the weapon's name, so they can be read back although weapon 3 is
    // not owned.
    EXPECT_EQ(Storage::GetInt(progress->WeaponsManager().GetById(3)->name), 6);
}

}  // namespace
}  // namespace ff::test
