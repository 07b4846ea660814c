/*
 * Checks that each key declared by the save tables has a place of its own and survives a restart.
 * EveryKey turns the fixed rows and the patterns into concrete keys, each with the space it is
 * stored in. WriteSample and ExpectSample derive the same value from a key's position in that
 * list, one before the save is flushed and the other after the restart, so their formulas must
 * change together.
 */
#include "src/progress/SaveKeys.h"

#include <gtest/gtest.h>

#include <set>

#include "src/progress/Storage.h"
#include "tests/progress/StorageFixture.h"

namespace ff {
namespace {

using SaveKeysTest = test::StorageFixture;

// A concrete key and the space that decides which Storage accessors serve it.
struct KeyUnderTest {
    std::string key;
    SaveSpace space;
};

std::vector<KeyUnderTest> EveryKey() {
    std::vector<KeyUnderTest> keys;
    // The space is not listed separately; it follows from the value a key has when absent.
    for (const SaveKeyRow& row : SaveKeys::Table())
        keys.push_back({std::string(row.key), SaveKeys::SpaceOf(row.whenAbsent)});
    for (const SaveKeyPattern& pattern : SaveKeys::Patterns()) {
        // Patterns built around an item's name get one with spaces in it, the others a number:
        // IsOld becomes "IsOldStone Cannon Bazooka", Level becomes "Level12".
        const std::string middle =
            pattern.prefix == "IsOld" || pattern.prefix.empty() ? "Stone Cannon Bazooka" : "12";
        keys.push_back({std::string(pattern.prefix) + middle + std::string(pattern.suffix),
                        SaveKeys::SpaceOf(pattern.whenAbsent)});
    }
    return keys;
}

// Writes a value that differs per key, so a key read from the wrong place is caught.
void WriteSample(const KeyUnderTest& k, int i) {
    switch (k.space) {
        case SaveSpace::Flag:
            Storage::SetBool(k.key, i % 2 == 0);
            break;
        case SaveSpace::Int:
            Storage::SetInt(k.key, -1000 * i - 7);
            break;
        case SaveSpace::Float:
            // Eighths and halves are exact in binary, so the value read back can be compared for
            // equality.
            Storage::SetFloat(k.key, 0.125f * static_cast<float>(i) + 0.5f);
            break;
        case SaveSpace::String:
            // Slashes, spaces, quotes and braces check that the save keeps such characters intact.
            Storage::SetString(k.key, "3/7/2024 {\"v\":" + std::to_string(i) + "}");
            break;
    }
}

void ExpectSample(const KeyUnderTest& k, int i) {
    switch (k.space) {
        case SaveSpace::Flag:
            EXPECT_EQ(Storage::GetBool(k.key), i % 2 == 0) << k.key;
            break;
        case SaveSpace::Int:
            EXPECT_EQ(Storage::GetInt(k.key), -1000 * i - 7) << k.key;
            break;
        case SaveSpace::Float:
            EXPECT_EQ(Storage::GetFloat(k.key), 0.125f * static_cast<float>(i) + 0.5f) << k.key;
            break;
        case SaveSpace::String:
            EXPECT_EQ(Storage::GetString(k.key), "3/7/2024 {\"v\":" + std::to_string(i) + "}") << k.key;
            break;
    }
    // The other spaces know nothing of the key.
    if (k.space != SaveSpace::String) {
        // No sample is an empty text or 0.0, so a value that leaked into another space would show
        // here.
        EXPECT_EQ(Storage::GetString(k.key), "") << k.key;
    }
    if (k.space != SaveSpace::Float) {
        EXPECT_EQ(Storage::GetFloat(k.key), 0.0f) << k.key;
    }
}

TEST_F(SaveKeysTest, EveryKeyRoundTripsThroughTheSaveInItsSpace) {
    const std::vector<KeyUnderTest> keys = EveryKey();
    // All keys are written before the first is read, so one key overwriting another is noticed.
    for (size_t i = 0; i < keys.size(); ++i) WriteSample(keys[i], static_cast<int>(i));
    Storage::SaveAndFlush();
    Restart();
    for (size_t i = 0; i < keys.size(); ++i) ExpectSample(keys[i], static_cast<int>(i));
}

TEST(SaveKeys, KeysAreUniqueAndHoldNoDelimiter) {
    std::set<std::string> seen;
    for (const KeyUnderTest& k : EveryKey()) {
        // The set ignores the space: the same key in two spaces counts as repeated.
        EXPECT_TRUE(seen.insert(k.key).second) << "repeated " << k.key;
        EXPECT_EQ(k.key.find_first_of("&|"), std::string::npos) << k.key;
    }
}

TEST(SaveKeys, BuiltKeysFollowThePatterns) {
    // The texts are spelled out because existing saves hold them; a changed pattern would leave
    // the stored values unread.
    EXPECT_EQ(SaveKeys::Level(12), "Level12");
    EXPECT_EQ(SaveKeys::HasWeapon(3), "HasWeapon3");
    EXPECT_EQ(SaveKeys::HasArmor(0), "HasArmor0");
    EXPECT_EQ(SaveKeys::HasSkill(8), "HasSkill8");
    EXPECT_EQ(SaveKeys::IsOld("Stone Cannon Bazooka"), "IsOldStone Cannon Bazooka");
    EXPECT_EQ(SaveKeys::IsLevelChestOpened(10), "IsLevel10ChestOpened");
    EXPECT_EQ(SaveKeys::Star(4), "Star4");
    EXPECT_EQ(PreferenceKeys::RemoteCache("levelData"), "RD_levelData");
}

}  // namespace
}  // namespace ff
