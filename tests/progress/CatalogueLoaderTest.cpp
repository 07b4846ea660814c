/*
 * Feeds CatalogueLoader altered or broken JSON files and checks both what comes back and what is
 * logged. The text is built from one sample skill or taken from a shipped file and changed,
 * written into a temporary folder and read by path. The Read functions used here give an empty
 * optional for a bad file, while the Load functions put variant 0 or the built-in defaults in its
 * place. A Log::Capture has to exist before the call whose messages are examined.
 */
#include "src/progress/CatalogueLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/player/SkillActivator.h"
#include "src/progress/CatalogueAssets.h"
#include "tests/engine/platform/TempDirectory.h"

namespace ff {
namespace {

// Tests edit this text by position: the name fills characters 9 to 12 and the id digit is
// character 20, so changing the field order or the name's length means changing those edits too.
constexpr const char* kSkill =
    R"({"name":"Nuke","id":0,"imageRef":"","availableInShop":true,"isPremiumItem":false,)"
    R"("price":10,"unlockStarAmount":0,"unlockPrice":0,"description":"",)"
    R"("manaCost":6,"effectDuration":-1})";

class CatalogueLoaderTest : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when the path is returned. Writing the same name again replaces the earlier file.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (folder.Path() / name).string();
        std::ofstream(path) << text;
        return path;
    }
    test::TempDirectory folder;
};

TEST_F(CatalogueLoaderTest, BadFileIsReportedWithFileAndFieldAndTheDefaultsStandIn) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    const std::string skill = kSkill;
    // In the syntax case the text is 10 bytes long, so the error is found at byte 11, just past
    // its end. The unknown case cuts the skill's closing brace, adds a misspelled field and closes
    // it again. The delimiter case overwrites Nuke with A&B.
    const Case cases[] = {
        {"syntax", R"({"items":[)", "is not valid JSON at byte 11"},
        {"deep", R"({"items":[)" + std::string(100'000, '[') + std::string(100'000, ']') + "]}",
         "nests deeper than 64 levels"},
        {"kind", R"({"items":[)" + skill + "," + R"({"manaCost":"many"}]})",
         "items[1].manaCost: expected a whole number"},
        {"missing", R"({"items":[{"name":"Nuke"}]})", "items[0].id: missing"},
        {"unknown", R"({"items":[)" + skill.substr(0, skill.size() - 1) + R"(,"manaCots":3}]})",
         "items[0].manaCots: unknown field"},
        {"delimiter", R"({"items":[)" + std::string(kSkill).replace(9, 4, "A&B") + "]}",
         "must not hold '&' or '|'"},
        {"repeat", R"({"items":[)" + skill + "," + skill + "]}", "items[1].id: repeats id 0"},
        {"top", "[]", "expected a JSON record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(std::string(c.name) + ".json", c.text);
        Log::Capture log;
        const SkillManager skills = CatalogueLoader::LoadSkills(path);
        EXPECT_TRUE(skills.items.empty());  // the built-in skill catalogue
        EXPECT_TRUE(log.Contains("Catalogue " + path + ": ")) << (log.Lines().empty() ? "" : log.Lines()[0]);
        EXPECT_TRUE(log.Contains(c.expected)) << (log.Lines().empty() ? "" : log.Lines()[0]);
        EXPECT_TRUE(log.Contains("built-in defaults stand in"));
    }
    Log::Capture log;
    CatalogueLoader::LoadSkills((folder.Path() / "absent.json").string());
    EXPECT_TRUE(log.Contains("cannot be read"));
}

TEST_F(CatalogueLoaderTest, ASkillTheGameCannotStartIsReportedAndStaysInTheCatalogue) {
    // Nuke at 9 becomes Laser, one letter longer, which moves the id digit from 20 to 21; the last
    // replace then turns id 0 into 1, which avoids the repeated id error.
    const std::string laser = std::string(kSkill).replace(9, 4, "Laser").replace(21, 1, "1");
    const std::string path = Write("skills.json", R"({"items":[)" + std::string(kSkill) + "," + laser + "]}");
    CatalogueLoader::SetSkillNameCheck(SkillActivator::IsKnownSkill);
    Log::Capture log;
    const SkillManager skills = CatalogueLoader::LoadSkills(path);
    // The check stays set for later loads, so it is cleared before the ASSERT below, which could
    // leave the test early.
    CatalogueLoader::SetSkillNameCheck(nullptr);
    ASSERT_EQ(skills.items.size(), 2u) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_EQ(log.Count("has no activation"), 1);
    EXPECT_TRUE(log.Contains("skill \"Laser\" has no activation"));
}

TEST_F(CatalogueLoaderTest, WeaponCatalogueNeedsTheDefaultWeapon) {
    const std::string variant = CatalogueAssets::kWeaponVariants[0];
    std::ifstream in(variant);
    nlohmann::json json = nlohmann::json::parse(in);
    // The first item carries id 0, so removing it leaves a well-formed catalogue that lacks only
    // the default weapon.
    json["items"].erase(json["items"].begin());
    Log::Capture log;
    EXPECT_FALSE(CatalogueLoader::ReadWeapons(Write("no-default.json", json.dump())));
    EXPECT_TRUE(log.Contains("has no default weapon (id 0)"));
}

TEST_F(CatalogueLoaderTest, AWeaponsAmmunitionBarMustHaveOneToSevenSegments) {
    const std::string variant = CatalogueAssets::kWeaponVariants[0];
    std::ifstream in(variant);
    const nlohmann::json original = nlohmann::json::parse(in);
    // Both ends of the accepted range and the values just outside it, plus a negative one.
    for (const auto& [maxAmmo, accepted] : {std::pair{1, true}, std::pair{7, true}, std::pair{0, false},
                                            std::pair{8, false}, std::pair{-3, false}}) {
        SCOPED_TRACE(maxAmmo);
        nlohmann::json json = original;
        json["items"][1]["maxAmmo"] = maxAmmo;
        Log::Capture log;
        const auto weapons = CatalogueLoader::ReadWeapons(Write("segments.json", json.dump()));
        EXPECT_EQ(weapons.has_value(), accepted);
        EXPECT_EQ(log.Contains("items[1].maxAmmo: must be 1 to 7"), !accepted);
    }
}

TEST_F(CatalogueLoaderTest, WeaponVariantOutOfRangeFallsBackToVariantZero) {
    const std::vector<std::string> variants(CatalogueAssets::kWeaponVariants.begin(),
                                            CatalogueAssets::kWeaponVariants.end());
    Log::Capture log;
    const WeaponsManager fallback = CatalogueLoader::LoadWeaponVariant(variants, 7);
    EXPECT_TRUE(log.Contains("variant 7 does not exist"));
    const auto first = CatalogueLoader::ReadWeapons(CatalogueAssets::kWeaponVariants[0]);
    ASSERT_TRUE(first);
    ASSERT_EQ(fallback.items.size(), first->items.size());
    EXPECT_EQ(fallback.items.back()->price, first->items.back()->price);
    EXPECT_EQ(CatalogueLoader::LoadWeaponVariant(variants, -1).items.size(), first->items.size());
    // The file at index 0 is the bad one, so the built-in catalogue with its single weapon is
    // used; the good file at index 1 is not tried. With the bad file at index 1, as in the next
    // check, the file at index 0 is used instead.
    EXPECT_EQ(CatalogueLoader::LoadWeaponVariant({Write("bad.json", "{}"), variants[0]}, 0).items.size(), 1u);
    EXPECT_EQ(CatalogueLoader::LoadWeaponVariant({variants[0], Write("bad2.json", "{}")}, 1).items.size(),
              first->items.size());
}

TEST_F(CatalogueLoaderTest, BuiltInDefaultsHoldWhatTheGameNeeds) {
    const WeaponsManager weapons = CatalogueLoader::DefaultWeapons();
    EXPECT_FALSE(weapons.GetById(0)->name.empty());
    const RewardsManager rewards = CatalogueLoader::DefaultRewards();
    EXPECT_EQ(rewards.supplyRewards.size(), RewardsManager::kSupplyRewardCount);
    EXPECT_EQ(rewards.dailyRewards.size(), RewardsManager::kDailyRewardCount);
    EXPECT_EQ(rewards.beginnerChests2.size(), RewardsManager::kBeginnerChestCount);
    EXPECT_GE(rewards.levelChests.size(), RewardsManager::kMinLevelChestCount);
    EXPECT_GT(rewards.LevelRewardFor(42).GoldReward, 0);
}

TEST_F(CatalogueLoaderTest, RewardTableProblemsAreReported) {
    std::ifstream in(CatalogueAssets::kRewardsDefault);
    nlohmann::json json = nlohmann::json::parse(in);
    json["weeklyChest"]["Gold"]["minValue"] = 900;
    json["supplyRewards"][2]["RewardType"] = "Diamonds";
    json["beginnerChests2"][0]["ammoRewards"] = 4;  // a chest has three ammunition slots
    Log::Capture log;
    // One read reports all three problems, so the reader goes on after the first, and the result
    // is still empty.
    EXPECT_FALSE(CatalogueLoader::ReadRewards(Write("rewards.json", json.dump())));
    EXPECT_TRUE(log.Contains("weeklyChest.Gold.maxValue: the range must satisfy"));
    EXPECT_TRUE(log.Contains("supplyRewards[2].RewardType: no value named 'Diamonds'"));
    EXPECT_TRUE(log.Contains("beginnerChests2[0].ammoRewards: expected at most 3"));
}

TEST_F(CatalogueLoaderTest, RewardCountsAndRepeatedChestsAreReported) {
    std::ifstream in(CatalogueAssets::kRewardsDefault);
    nlohmann::json json = nlohmann::json::parse(in);
    // Six daily rows become five, seven supply rows become eight, and the second chest takes the
    // level of the first. The counts are exact, so a surplus row is refused as well as a lack.
    json["dailyRewards"].erase(json["dailyRewards"].begin());
    json["levelChests"][1]["unlockAfterLevel"] = json["levelChests"][0]["unlockAfterLevel"];
    json["supplyRewards"].push_back(json["supplyRewards"][0]);
    Log::Capture log;
    EXPECT_FALSE(CatalogueLoader::ReadRewards(Write("rewards.json", json.dump())));
    EXPECT_TRUE(log.Contains("dailyRewards: has 5 rows, expected 6"));
    EXPECT_TRUE(log.Contains("levelChests: two chests after level"));
    EXPECT_TRUE(log.Contains("supplyRewards: has 8 rows, expected 7"));
}

TEST(ItemCatalogue, GetByIdGivesTheFirstMatchOrAFreshEmptyItem) {
    SkillManager skills;
    for (int price : {1, 2}) {
        auto skill = std::make_shared<Skill>();
        skill->id = 4;
        skill->price = price;
        skills.items.push_back(skill);
    }
    EXPECT_EQ(skills.GetById(4)->price, 1);
    const SkillRef a = skills.GetById(9);
    const SkillRef b = skills.GetById(9);
    // The pointers differ: an unknown id gives a new item on each call, so changing one result
    // does not affect the other. A caller cannot detect a miss by a null pointer; the item has id
    // 0 and an empty name.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->id, 0);
    EXPECT_TRUE(a->name.empty());
    EXPECT_TRUE(a->availableInShop);
}

TEST(RewardsManager, LevelPastTheEndUsesTheLastRow) {
    RewardsManager rewards;
    EXPECT_EQ(rewards.LevelRewardFor(3).GoldReward, 0);
    rewards.levelRewards.resize(3);
    rewards.levelRewards[2].GoldReward = 70;
    EXPECT_EQ(rewards.LevelRewardFor(2).GoldReward, 70);
    // Row 2 is the last of three, so level 500 is read as level 2 and gives its 70 gold.
    EXPECT_EQ(rewards.LevelRewardFor(500).GoldReward, 70);
    EXPECT_EQ(rewards.LevelRewardFor(-1).GoldReward, 0);
}

}  // namespace
}  // namespace ff
