// Checks the shipped catalogue and reward files: they load, and everything the code relies on
// by id or name is in them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "src/progress/CatalogueAssets.h"
#include "src/progress/CatalogueLoader.h"
#include "src/progress/RemoteData.h"
#include "src/progress/SaveKeys.h"

namespace ff {
namespace {

// The skills are started by name.
const std::vector<std::string> kSkillNames = {"Bombardment",   "Napalm",       "Bunker Bomb",
                                              "Nuke",          "Meteor",       "Meteorite",
                                              "Energy Shield", "Thunderstorm", "Aim Assist"};

// Every projectile kind the player's weapons fire, with its muzzle spark.
const std::vector<std::pair<PooledObjectType, PooledObjectType>> kPlayerShots = {
    {PooledObjectType::RegularRocket, PooledObjectType::RegularShotSpark},
    {PooledObjectType::BasicGrenade, PooledObjectType::GrenadeLauncher_Shot_Spark},
    {PooledObjectType::BouncingGrenade, PooledObjectType::BouncingGrenade_Shot_Spark},
    {PooledObjectType::ClusterGrenade, PooledObjectType::ClusterGrenage_ShotSpark},
    {PooledObjectType::PlayerCannonBall, PooledObjectType::CannonShotSpark},
    {PooledObjectType::StoneCannonBall, PooledObjectType::CannonShotSpark},
    {PooledObjectType::RapidRocket, PooledObjectType::RegularShotSpark},
    {PooledObjectType::QuadroRocket, PooledObjectType::RegularShotSpark},
    {PooledObjectType::DiggingRocket, PooledObjectType::RegularShotSpark},
    {PooledObjectType::ControllableRocket, PooledObjectType::RegularShotSpark},
    {PooledObjectType::SmartRocket, PooledObjectType::SmartShotSpark},
    {PooledObjectType::Piercing_Rocket, PooledObjectType::PiercingRocket_ShotSpark},
    {PooledObjectType::MiniGun_Bullet, PooledObjectType::MinigunShotSpark},
    {PooledObjectType::Mini_Nuke, PooledObjectType::MiniNukeShotSpark},
};

// The fastest a weapon's shot can leave: the shot spawner's multiplier of the largest aiming force
// the remote values may set, plus the weapon's own force.
float FastestShot(const Weapon& weapon) {
    // For a maxForceHigh of 45 and a weapon force of 5, a minigun bullet can reach 1.5 * 45 + 5 =
    // 72.5 and a smart rocket 45 + 5 = 50; another weapon with a forceMultiplyer of 1.2 reaches
    // 59.
    const float maxForce = RemoteAimingData::kLimits.maxForceHigh;
    switch (weapon.projectileInPool) {
        case PooledObjectType::MiniGun_Bullet:
            return 1.5f * maxForce + weapon.force;
        // These two kinds ignore the weapon's forceMultiplyer, so a value set for them in the
        // catalogue does not enter the result.
        case PooledObjectType::ControllableRocket:
        case PooledObjectType::SmartRocket:
            return maxForce + weapon.force;
        default:
            return weapon.forceMultiplyer * maxForce + weapon.force;
    }
}

std::set<std::string> FixedSaveKeys() {
    std::set<std::string> keys;
    for (const SaveKeyRow& row : SaveKeys::Table()) keys.insert(std::string(row.key));
    return keys;
}

// Ids must start at 0 and rise by one in file order; a gap, a repeat or two swapped items fails at
// each position that differs. Id and position are then interchangeable for these catalogues.
template <class Catalogue>
void ExpectIdsNumberTheItemsInOrder(const Catalogue& catalogue) {
    for (size_t i = 0; i < catalogue.items.size(); ++i)
        EXPECT_EQ(catalogue.items[i]->id, static_cast<int>(i));
}

TEST(CatalogueData, EveryWeaponVariantLoadsAndHoldsWhatTheCodeNames) {
    ASSERT_GT(CatalogueAssets::kWeaponVariantCount, 3);  // the default variant is 3
    const std::set<std::string> saveKeys = FixedSaveKeys();
    for (const char* path : CatalogueAssets::kWeaponVariants) {
        SCOPED_TRACE(path);
        const auto weapons = CatalogueLoader::ReadWeapons(path);
        // A variant that cannot be read ends the whole test, so the variants after it are not
        // looked at. The other mismatches are collected, with path and weapon name added by the
        // traces.
        ASSERT_TRUE(weapons);
        ExpectIdsNumberTheItemsInOrder(*weapons);
        // Id 0 is the default weapon, which costs nothing and must not be offered in the shop.
        EXPECT_EQ(weapons->GetById(0)->name, "Bazooka");
        EXPECT_EQ(weapons->GetById(0)->price, 0);
        EXPECT_FALSE(weapons->GetById(0)->availableInShop);
        bool hasStoneCannon = false;
        // Kind and spark are stored as a pair, so a weapon with the right projectile but the wrong
        // spark does not count as a match below.
        std::set<std::pair<PooledObjectType, PooledObjectType>> shots;
        for (const WeaponRef& weapon : weapons->items) {
            SCOPED_TRACE(weapon->name);
            hasStoneCannon |= weapon->name == SaveKeys::StoneCannonAmmo;
            EXPECT_NE(weapon->name, SaveKeys::OldCannonAmmo);  // that key is migrated away once
            // A weapon's ammunition is saved under its name, so a name equal to a fixed key would
            // make two values share one entry.
            EXPECT_FALSE(saveKeys.count(weapon->name));
            shots.insert({weapon->projectileInPool, weapon->shotSparkInPool});
            // A speed of 100 covers 2 units in a fiftieth of a second; at such a step a faster
            // shot would be held back by that cap.
            EXPECT_LT(FastestShot(*weapon), 100.0f);  // Box2D moves a body at most 2 units a step
            const bool minigun = weapon->projectileInPool == PooledObjectType::MiniGun_Bullet;
            // Works both ways: a minigun needs a volley and a spread, and a weapon of another kind
            // must have neither.
            EXPECT_EQ(minigun, weapon->volleySize > 0);
            EXPECT_EQ(minigun, weapon->spreadMultiplier > 0);
        }
        EXPECT_TRUE(hasStoneCannon);
        for (const auto& shot : kPlayerShots) {
            EXPECT_TRUE(shots.count(shot)) << ToString(shot.first) << " with " << ToString(shot.second);
        }
    }
}

TEST(CatalogueData, ArmorsHoldOneArmorAndOneHelmetPerSet) {
    const auto armors = CatalogueLoader::ReadArmors(CatalogueAssets::kArmors);
    ASSERT_TRUE(armors);
    ExpectIdsNumberTheItemsInOrder(*armors);
    std::set<std::pair<int, int>> pieces;
    for (const ArmorRef& armor : armors->items) {
        EXPECT_NE(armor->armorSet, ArmorSet::Naked) << armor->name;
        EXPECT_GT(armor->healthBonus, 0) << armor->name;
        // The insert reports false when the same set and slot came before, which catches a second
        // helmet for one set.
        EXPECT_TRUE(
            pieces.insert({static_cast<int>(armor->armorSet), static_cast<int>(armor->armorType)}).second)
            << armor->name;
    }
    // Naked is counted in kArmorSetCount but has no pieces, hence the minus one: with 5 sets, 2 *
    // 4 = 8 pieces. As repeats are not stored twice, they cannot make up for a missing piece.
    EXPECT_EQ(pieces.size(), 2u * (kArmorSetCount - 1));
}

TEST(CatalogueData, SkillsAreTheNineNamedSkills) {
    const auto skills = CatalogueLoader::ReadSkills(CatalogueAssets::kSkills);
    ASSERT_TRUE(skills);
    ExpectIdsNumberTheItemsInOrder(*skills);
    std::vector<std::string> names;
    for (const SkillRef& skill : skills->items) names.push_back(skill->name);
    // Compares order as well as content, so the position of each name in kSkillNames is also its
    // id.
    EXPECT_EQ(names, kSkillNames);
    const auto weapons = CatalogueLoader::ReadWeapons(CatalogueAssets::kWeaponVariants[0]);
    ASSERT_TRUE(weapons);
    for (const WeaponRef& weapon : weapons->items) {
        // Ammunition and skill counts share the int space under the item's name.
        EXPECT_EQ(std::count(names.begin(), names.end(), weapon->name), 0) << weapon->name;
    }
}

TEST(CatalogueData, BothRewardTablesCoverLevelsZeroToHundredAndNameRealArmor) {
    const auto armors = CatalogueLoader::ReadArmors(CatalogueAssets::kArmors);
    ASSERT_TRUE(armors);
    // Name and slot must both fit, so a helmet's name in a chest's armorName fails.
    auto armorNamed = [&](const std::string& name, ArmorSlot slot) {
        return std::any_of(armors->items.begin(), armors->items.end(),
                           [&](const ArmorRef& a) { return a->name == name && a->armorType == slot; });
    };
    for (const char* path : {CatalogueAssets::kRewardsDefault, CatalogueAssets::kRewardsNoAmmo}) {
        SCOPED_TRACE(path);
        const auto rewards = CatalogueLoader::ReadRewards(path);
        ASSERT_TRUE(rewards);
        // Must stop the test on a mismatch, since the loop below reads rows up to 100 directly.
        ASSERT_EQ(rewards->levelRewards.size(), 101u);
        EXPECT_EQ(rewards->levelRewards[0].GoldReward, 0);  // row 0 belongs to no level
        for (int n = 1; n <= 100; ++n) EXPECT_GT(rewards->levelRewards[n].GoldReward, 0) << n;
        std::vector<ChestRewards> chests(rewards->beginnerChests2);
        chests.push_back(rewards->weeklyChest);
        for (const LevelChest& chest : rewards->levelChests) {
            // Checked here because the chest joins the common list as a plain ChestRewards, which
            // leaves its level behind.
            EXPECT_LE(chest.unlockAfterLevel, 100);
            chests.push_back(chest);
        }
        for (const ChestRewards& chest : chests) {
            // A chest without a helmet or armor has an empty name and passes.
            EXPECT_TRUE(chest.helmetName.empty() || armorNamed(chest.helmetName, ArmorSlot::Helmet))
                << chest.helmetName;
            EXPECT_TRUE(chest.armorName.empty() || armorNamed(chest.armorName, ArmorSlot::Armor))
                << chest.armorName;
        }
    }
}

}  // namespace
}  // namespace ff
