/*
 * Drives the store through its public calls and compares what it returns, logs and leaves in
 * PreferenceStore. Values live in memory, separated by kind; Save turns them into one JSON text
 * under SaveData, and a test that restarts calls SaveAndFlush first so that the folder holds it.
 * Getters and setters initialise the store on first use, whereas HasKey and DeleteKey do not, so
 * tests of loading place an entry in PreferenceStore before they touch Storage. Reset drops the
 * memory but not that entry, and the next initialisation reads it again.
 */
#include "src/progress/Storage.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/progress/StorageFixture.h"

namespace ff {
namespace {

using StorageTest = test::StorageFixture;

// Texts, ints and floats each have a member, in the order s, i, f. Inside a member an entry is
// key&value and entries are joined with |. They keep the order in which they were first set, not
// the alphabetical one: PlayerGold stands before PlayerGems.
constexpr const char* kWorkedExample =
    R"({"s":"PlayerGold&1500|PlayerGems&25","i":"PassedLevels&3|HasWeapon0&2|Music&1",)"
    R"("f":"Level1&1|Level2&0.6666667"})";

TEST_F(StorageTest, WorkedExampleIsWrittenByteForByteAndReadsBack) {
    // The ints are set before the texts, yet s still comes first in the result: the calls decide
    // the order inside a member, not the order of the members.
    Storage::SetInt("PassedLevels", 3);
    Storage::SetInt("HasWeapon0", 2);
    Storage::SetInt("Music", 1);
    Storage::SetFloat("Level1", 1.0f);
    Storage::SetFloat("Level2", 2.0f / 3.0f);
    Storage::SetString("PlayerGold", "1500");
    Storage::SetString("PlayerGems", "25");

    // Save both returns the text and puts it in PreferenceStore, so the two must match.
    EXPECT_EQ(Storage::Save(), kWorkedExample);
    EXPECT_EQ(PreferenceStore::GetString("SaveData"), kWorkedExample);
    Storage::SaveAndFlush();

    Restart();
    EXPECT_EQ(Storage::GetInt("HasWeapon0"), 2);
    EXPECT_EQ(Storage::GetFloat("Level2"), 0.6666667f);
    EXPECT_EQ(Storage::GetString("PlayerGold"), "1500");
    EXPECT_EQ(Storage::Save(), kWorkedExample);  // a save right after a load writes the same entries
}

TEST_F(StorageTest, FirstStartLogsNewSaveThenStorageInitAndWritesThreeEmptyMembers) {
    // The capture has to exist before the first getter, because that getter initialises the store
    // and logs both lines.
    Log::Capture log;
    EXPECT_EQ(Storage::GetInt("PassedLevels"), 0);
    EXPECT_EQ(Storage::GetFloat("Level1"), 0.0f);
    EXPECT_EQ(Storage::GetString("PlayerGold"), "");
    EXPECT_FALSE(Storage::GetBool("Music"));
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "New Save");
    EXPECT_EQ(log.Lines()[1], "Storage init");
    // No Save was called: initialising a new save already leaves the empty record in
    // PreferenceStore.
    EXPECT_EQ(PreferenceStore::GetString("SaveData"), R"({"s":"","i":"","f":""})");
}

TEST_F(StorageTest, OnlyTheIntOneIsTrue) {
    Storage::SetBool("IntroPlayed", true);
    EXPECT_EQ(Storage::GetInt("IntroPlayed"), 1);
    // A bool is stored as an int, and GetBool compares it with 1 instead of testing for non-zero,
    // so 2 and -1 read as false.
    for (int value : {0, 2, -1}) {
        Storage::SetInt("IntroPlayed", value);
        EXPECT_FALSE(Storage::GetBool("IntroPlayed")) << value;
    }
    EXPECT_FALSE(Storage::GetBool("absent"));
}

TEST_F(StorageTest, HasKeyIsFalseUntilTheStoreIsInitialised) {
    // The entry goes straight into PreferenceStore, so Storage has not read it yet and HasKey
    // answers from an empty memory.
    PreferenceStore::SetString("SaveData", R"({"s":"","i":"gdprDone&1","f":""})");
    EXPECT_FALSE(Storage::HasKey("gdprDone"));
    Storage::DeleteKey("gdprDone");  // does nothing before Init
    Storage::Init();
    // The key is still found, which shows that the earlier DeleteKey neither initialised the store
    // nor was remembered for later.
    EXPECT_TRUE(Storage::HasKey("gdprDone"));
}

TEST_F(StorageTest, SpacesAreIndependentAndDeleteKeyClearsEveryOne) {
    Storage::SetInt("Shared", 4);
    Storage::SetString("Shared", "text");
    EXPECT_EQ(Storage::GetInt("Shared"), 4);
    EXPECT_EQ(Storage::GetString("Shared"), "text");
    // The int 4 under the same key is not converted: the float space has no entry, so the default
    // comes back.
    EXPECT_EQ(Storage::GetFloat("Shared"), 0.0f);
    Storage::DeleteKey("Shared");
    EXPECT_FALSE(Storage::HasKey("Shared"));
    EXPECT_EQ(Storage::GetString("Shared"), "");
}

TEST_F(StorageTest, TextsWithJsonAndDateCharactersSurviveSaveAndLoad) {
    // Quotes, backslashes, control characters and UTF-8 bytes must pass through the JSON escaping
    // unchanged. None of these texts holds & or |, which the setters would refuse.
    const std::string texts[] = {"3/7/2024 12:00:00 PM", R"({"FreeProjectiles":true,"WeaponDBIndex":3})",
                                 "back\\slash, tab\t new\nline", "caf\xc3\xa9 \xe2\x9c\x93", ""};
    for (size_t i = 0; i < std::size(texts); ++i) Storage::SetString("t" + std::to_string(i), texts[i]);
    Storage::SetFloat("tiny", 0.00001f);
    const std::string entry = Storage::Save();
    // The quotes of the inner JSON are stored with a backslash; unescaped they would end the outer
    // member text early.
    EXPECT_NE(entry.find(R"(\"FreeProjectiles\")"), std::string::npos);
    EXPECT_NE(entry.find("tiny&1E-05"), std::string::npos);
    Storage::SaveAndFlush();

    Restart();
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(Storage::GetString("t" + std::to_string(i)), texts[i]);
    EXPECT_EQ(Storage::GetFloat("tiny"), 0.00001f);
}

TEST_F(StorageTest, KeysAndValuesHoldingDelimitersAreRefusedAndOldValueStays) {
    Storage::SetString("Name", "old");
    Storage::SetInt("Count", 1);
    // Capturing starts after the two valid calls, so the count of five covers the refused ones:
    // two for the value and three for the key, across the text, int, float and bool setters.
    Log::Capture log;
    Storage::SetString("Name", "a&b");
    Storage::SetString("Name", "a|b");
    Storage::SetInt("Co|unt", 2);
    Storage::SetFloat("Le&vel", 2.0f);
    Storage::SetBool("Fl|ag", true);
    EXPECT_EQ(log.Count("refused"), 5);
    EXPECT_EQ(Storage::GetString("Name"), "old");
    // Refused keys leave no trace either: f stays empty, and i holds neither the int nor the bool
    // that was turned away.
    EXPECT_EQ(Storage::Save(), R"({"s":"Name&old","i":"Count&1","f":""})");
}

struct DamagedEntry {
    const char* name;
    const char* entry;
    int goodInt;  // the value of "Good" still read, or 0 when nothing could be read
};

// A damaged entry is kept aside before anything can overwrite it; what reads is used.
TEST_F(StorageTest, DamagedEntryIsKeptAsideAndWhatReadsIsUsed) {
    // An entry that is not a JSON record yields nothing, so Good reads as 0. Otherwise the damage
    // costs just the piece it sits in, and the other members are still read. For a repeated key
    // the first value wins, 5 and not 6, and Good&5&7 also reads as 5.
    const DamagedEntry cases[] = {
        {"not json", R"({"s":"","i":"Good&5")", 0},
        {"not a record", R"(["Good&5"])", 0},
        {"member missing", R"({"s":"","i":"Good&5"})", 5},
        {"member not text", R"({"s":1,"i":"Good&5","f":""})", 5},
        {"piece without &", R"({"s":"","i":"Good&5|Broken","f":""})", 5},
        {"int does not read", R"({"s":"","i":"Good&5|Bad&x1","f":""})", 5},
        {"int out of range", R"({"s":"","i":"Good&5|Bad&99999999999","f":""})", 5},
        {"float does not read", R"({"s":"","i":"Good&5","f":"Bad&0,5"})", 5},
        {"repeated key", R"({"s":"","i":"Good&5|Good&6","f":""})", 5},
        {"extra &", R"({"s":"","i":"Good&5&7","f":""})", 5},
    };
    for (const DamagedEntry& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, the backup of the previous case would still occupy the first backup
        // name, and this case's entry would go to a numbered one.
        PreferenceStore::DeleteAll();
        PreferenceStore::SetString("SaveData", c.entry);
        // The previous round initialised the store; it must forget that, or the getter below would
        // answer from the old memory.
        Storage::Reset();
        Log::Capture log;
        EXPECT_EQ(Storage::GetInt("Good"), c.goodInt);
        EXPECT_FALSE(Storage::HasKey("Bad"));
        EXPECT_TRUE(log.Contains("damaged save was kept"));
        EXPECT_EQ(PreferenceStore::GetString(Storage::kBackupEntryKey), c.entry);

        // An ordinary save now replaces SaveData with readable data, and the backup must still
        // hold the damaged text afterwards.
        Storage::SetInt("Later", 1);
        Storage::SaveAndFlush();
        EXPECT_EQ(PreferenceStore::GetString(Storage::kBackupEntryKey), c.entry);
    }
}

TEST_F(StorageTest, SecondDamagedEntryGetsItsOwnBackup) {
    PreferenceStore::SetString("SaveData", "first");
    Storage::Init();
    // The new entry is placed before Reset and Init, so the second initialisation meets another
    // damaged text while the first backup name is taken. It moves on to the suffix 1 instead of
    // overwriting.
    PreferenceStore::SetString("SaveData", "second");
    Storage::Reset();
    Storage::Init();
    EXPECT_EQ(PreferenceStore::GetString("SaveDataDamaged"), "first");
    EXPECT_EQ(PreferenceStore::GetString("SaveDataDamaged1"), "second");
}

TEST_F(StorageTest, SavesBeforeInitNeverReplaceTheEntryOnDisk) {
    PreferenceStore::SetString("SaveData", kWorkedExample);
    PreferenceStore::Save();
    // The store has not read the entry, so its memory is empty. Writing that memory out here would
    // replace the player's progress with an empty record.
    Storage::Save();
    Storage::SaveAndFlush();
    Restart();
    EXPECT_EQ(PreferenceStore::GetString("SaveData"), kWorkedExample);
    EXPECT_EQ(Storage::GetInt("PassedLevels"), 3);
}

TEST_F(StorageTest, ImportReplacesTheSaveOnlyWhenTheWholeTextReads) {
    // 9 differs from the 3 in the worked example, so the later checks tell a kept save from an
    // imported one.
    Storage::SetInt("PassedLevels", 9);
    {
        Log::Capture log;
        // Import is stricter than loading: one unreadable int rejects the whole text, where a load
        // would keep the pieces that read. The text null is valid JSON but not a record, and is
        // refused too.
        EXPECT_FALSE(Storage::ImportSaveJson(R"({"s":"","i":"PassedLevels&x","f":""})"));
        EXPECT_FALSE(Storage::ImportSaveJson("null"));
        EXPECT_EQ(log.Count("Something wrong in load savegame"), 2);
        EXPECT_EQ(Storage::GetInt("PassedLevels"), 9);
    }
    Log::Capture log;
    EXPECT_TRUE(Storage::ImportSaveJson(kWorkedExample));
    EXPECT_TRUE(log.Contains("Loaded data hash: "));
    EXPECT_TRUE(log.Contains("Storage init"));
    EXPECT_EQ(Storage::GetInt("PassedLevels"), 3);
    EXPECT_EQ(Storage::ExportSaveJson(), kWorkedExample);
}

TEST_F(StorageTest, Base64DictionaryTextRoundTripsEveryKind) {
    EXPECT_EQ(Storage::Base64Encode("Man"), "TWFu");
    EXPECT_EQ(Storage::Base64Encode("Ma"), "TWE=");
    EXPECT_EQ(Storage::Base64Encode("M"), "TQ==");
    EXPECT_EQ(Storage::Base64Decode("TWE="), "Ma");
    EXPECT_EQ(Storage::Base64Decode(""), "");
    // A character outside the alphabet and missing padding both give an empty text, not a partial
    // one: TWE without its = does not decode to Ma.
    EXPECT_EQ(Storage::Base64Decode("T!E="), "");
    EXPECT_EQ(Storage::Base64Decode("TWE"), "");

    const std::map<std::string, int> ints{{"a", 1}, {"b", -2}};
    const std::map<std::string, std::string> texts{{"k", "v w"}};
    // In the save's float format 1e10f is 1E+10, so a plus can also stand inside a value. The
    // round trip holds only if the reader does not split the entry there.
    const std::map<std::string, float> floats{{"big", 1e10f}, {"quarter", 0.25f}};
    const std::map<int, std::string> byId{{3, "three"}};
    const std::map<int, int> idToInt{{1, 10}, {2, 20}};
    // Before encoding, a plus joins key and value and a question mark joins entries, so the pair
    // b, -2 becomes b+-2.
    EXPECT_EQ(Storage::Base64Decode(Storage::SerializeDictionary(ints)), "a+1?b+-2");
    // The extra parentheses keep the comma between the template arguments from being taken as a
    // separator of the macro's arguments.
    EXPECT_EQ((Storage::DeserializeDictionary<std::string, int>(Storage::SerializeDictionary(ints))), ints);
    EXPECT_EQ((Storage::DeserializeDictionary<std::string, std::string>(Storage::SerializeDictionary(texts))),
              texts);
    EXPECT_EQ((Storage::DeserializeDictionary<std::string, float>(Storage::SerializeDictionary(floats))),
              floats);
    EXPECT_EQ((Storage::DeserializeDictionary<int, std::string>(Storage::SerializeDictionary(byId))), byId);
    EXPECT_EQ((Storage::DeserializeDictionary<int, int>(Storage::SerializeDictionary(idToInt))), idToInt);
    EXPECT_TRUE((Storage::DeserializeDictionary<int, int>("")).empty());
    EXPECT_EQ(Storage::SerializeDictionary(std::map<int, int>{}), "");
}

}  // namespace
}  // namespace ff
