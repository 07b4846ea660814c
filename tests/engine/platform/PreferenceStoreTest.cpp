/*
 * Sends values through PreferenceStore's static functions, saves them, loads the file again and
 * compares, and also feeds the store hand-written files that are damaged in various ways. The
 * store is shared by the whole process, so the fixture points it at a fresh temporary folder
 * before a test and back at the default one afterwards. Set calls change memory, Save carries them
 * to disk, and choosing the data directory again drops memory and reads the file. A test must
 * therefore save before it reopens if it wants its values back.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDirectory.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

// The folder member is destroyed after TearDown has run, so the store has already left the
// directory when it is deleted.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStore::SetDataDirectory(folder.Path() / "data"); }
    void TearDown() override { PreferenceStore::SetDataDirectory(PreferenceStore::DefaultDataDirectory()); }

    void WriteFile(const std::string& text) {
        // An output stream does not create missing directories, and a test may write its file
        // before the store has saved anything.
        fs::create_directories(folder.Path() / "data");
        std::ofstream(folder.Path() / "data" / PreferenceStore::kFileName, std::ios::binary) << text;
    }
    // A file that is missing reads as an empty string, the same as a file with no bytes, so a
    // caller who needs to tell them apart must check existence first.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Reopen() { PreferenceStore::SetDataDirectory(folder.Path() / "data"); }

    test::TempDirectory folder;
};

TEST_F(PreferenceStoreTest, ValuesSurviveSaveAndReopen) {
    PreferenceStore::SetInt("gdpr", 1);
    PreferenceStore::SetFloat("volume", 0.1f);
    PreferenceStore::SetString("SaveData", "{\"s\":\"a&b|c\",\"i\":\"\",\"f\":\"\"} \xc3\xa9");
    // The lowest int is spelled as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    PreferenceStore::SetInt("negative", -2147483647 - 1);
    ASSERT_TRUE(PreferenceStore::Save());

    Reopen();
    EXPECT_EQ(PreferenceStore::GetInt("gdpr"), 1);
    EXPECT_EQ(PreferenceStore::GetFloat("volume"), 0.1f);  // bit-exact, not just close
    EXPECT_EQ(PreferenceStore::GetString("SaveData"), "{\"s\":\"a&b|c\",\"i\":\"\",\"f\":\"\"} \xc3\xa9");
    EXPECT_EQ(PreferenceStore::GetInt("negative"), -2147483647 - 1);
    EXPECT_FALSE(fs::exists(PreferenceStore::FilePath().string() + ".tmp"));
}

TEST_F(PreferenceStoreTest, KeyHoldsOneTypeAndOtherGettersGiveTheirDefault) {
    PreferenceStore::SetString("k", "text");
    // Setting the key again with another type replaces the string, so GetString then falls back to
    // its default instead of converting 7 to text.
    PreferenceStore::SetInt("k", 7);
    EXPECT_EQ(PreferenceStore::GetInt("k"), 7);
    EXPECT_EQ(PreferenceStore::GetString("k", "none"), "none");
    EXPECT_EQ(PreferenceStore::GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(PreferenceStore::GetInt("missing", 42), 42);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetInt("b", 2);
    PreferenceStore::DeleteKey("a");
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_TRUE(PreferenceStore::HasKey("b"));
    ASSERT_TRUE(PreferenceStore::Save());
    Reopen();
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_TRUE(PreferenceStore::HasKey("b"));

    PreferenceStore::DeleteAll();
    ASSERT_TRUE(PreferenceStore::Save());
    Reopen();
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
}

TEST_F(PreferenceStoreTest, UnsavedChangesNeverReachTheFile) {
    PreferenceStore::SetInt("kept", 1);
    ASSERT_TRUE(PreferenceStore::Save());
    PreferenceStore::SetInt("lost", 1);
    Reopen();
    EXPECT_TRUE(PreferenceStore::HasKey("kept"));
    EXPECT_FALSE(PreferenceStore::HasKey("lost"));
}

TEST_F(PreferenceStoreTest, NonFiniteFloatIsRefusedAndOldValueStays) {
    PreferenceStore::SetFloat("f", 1.5f);
    Log::Capture log;
    PreferenceStore::SetFloat("f", std::nanf(""));
    PreferenceStore::SetFloat("f", INFINITY);
    EXPECT_EQ(PreferenceStore::GetFloat("f"), 1.5f);
    // NaN and infinity are each refused with a log line of their own, hence two, while 1.5 stays
    // readable.
    EXPECT_EQ(log.Count("not finite"), 2);
}

// A damaged file is kept aside (never overwritten by the next save) and the store starts fresh.
TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndStoreStartsFresh) {
    // In turn: an object cut short, an empty file, valid JSON whose root is a list, and binary
    // bytes. The last needs its length of 10, because a string built from the bare literal would
    // end at the leading zero byte.
    for (const std::string& damaged : {std::string("{\"int\":{\"gdpr\":1"), std::string(""),
                                       std::string("[1,2]"), std::string("\x00\xff garbage", 10)}) {
        SCOPED_TRACE(damaged);
        WriteFile(damaged);
        Log::Capture log;
        Reopen();
        EXPECT_FALSE(PreferenceStore::HasKey("gdpr"));
        EXPECT_TRUE(log.Contains("damaged"));
        const fs::path backup = PreferenceStore::FilePath().string() + ".damaged";
        // Needed for the empty sample: ReadFile gives an empty string for a missing backup too, so
        // the comparison alone would pass.
        ASSERT_TRUE(fs::exists(backup));
        EXPECT_EQ(ReadFile(backup), damaged);

        PreferenceStore::SetInt("fresh", 1);
        ASSERT_TRUE(PreferenceStore::Save());
        EXPECT_EQ(ReadFile(backup), damaged);
        // With the backup left in place, the next round's would get a numbered name and the checks
        // above would read the old one.
        fs::remove(backup);
    }
}

TEST_F(PreferenceStoreTest, UnreadableEntriesAreSkippedGoodOnesKeptAndFileBackedUp) {
    WriteFile(R"({"int":{"gdpr":1,"huge":4294967296,"text":"x"},"float":{"f":0.25,"bad":"y"},)"
              R"("string":{"SaveData":"abc","gdpr":"dup"}})");
    Log::Capture log;
    Reopen();
    EXPECT_EQ(PreferenceStore::GetInt("gdpr"), 1);
    EXPECT_EQ(PreferenceStore::GetFloat("f"), 0.25f);
    EXPECT_EQ(PreferenceStore::GetString("SaveData"), "abc");
    EXPECT_FALSE(PreferenceStore::HasKey("huge"));
    EXPECT_FALSE(PreferenceStore::HasKey("text"));
    EXPECT_FALSE(PreferenceStore::HasKey("bad"));
    // The four are "huge" (2^32, too large for an int), "text", "bad" and the string "gdpr", whose
    // key is already held by the int.
    EXPECT_EQ(log.Count("skipped"), 4);
    EXPECT_TRUE(fs::exists(PreferenceStore::FilePath().string() + ".damaged"));
}

TEST_F(PreferenceStoreTest, SecondDamageDoesNotReplaceTheFirstBackup) {
    WriteFile("first");
    Reopen();
    WriteFile("second");
    Reopen();
    EXPECT_EQ(ReadFile(PreferenceStore::FilePath().string() + ".damaged"), "first");
    EXPECT_EQ(ReadFile(PreferenceStore::FilePath().string() + ".damaged.1"), "second");
}

TEST_F(PreferenceStoreTest, SaveIntoUnwritablePlaceFailsWithLogLine) {
    const fs::path blocker = folder.Path() / "file";
    std::ofstream(blocker) << "x";
    // A regular file stands where a parent folder is needed, so the directory cannot be created.
    PreferenceStore::SetDataDirectory(blocker / "sub");
    PreferenceStore::SetInt("a", 1);
    Log::Capture log;
    EXPECT_FALSE(PreferenceStore::Save());
    EXPECT_TRUE(log.Contains("could not be written"));
}

TEST(PreferenceStoreFolder, EnvironmentChoosesTheDataFolder) {
    const char* saved[3] = {std::getenv("FORTFALL_DATA_DIR"), std::getenv("XDG_DATA_HOME"),
                            std::getenv("HOME")};
    // Later setenv and unsetenv calls may invalidate the pointers from getenv, so the texts are
    // copied before the first change.
    const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "",
                                 saved[2] ? saved[2] : ""};

    // Variables are added from lowest to highest priority and the earlier ones stay set, so each
    // check also shows the newer one winning.
    setenv("HOME", "/home/u", 1);
    unsetenv("FORTFALL_DATA_DIR");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PreferenceStore::DefaultDataDirectory(), fs::path("/home/u/.local/share/fortfall"));
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(PreferenceStore::DefaultDataDirectory(), fs::path("/xdg/fortfall"));
    setenv("FORTFALL_DATA_DIR", "/own", 1);
    EXPECT_EQ(PreferenceStore::DefaultDataDirectory(), fs::path("/own"));

    const char* names[3] = {"FORTFALL_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    for (int i = 0; i < 3; ++i) {
        // The old pointer is tested only for null, which tells a variable that was unset from one
        // that was set but empty.
        if (saved[i]) {
            setenv(names[i], keep[i].c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

}  // namespace
}  // namespace ff
