#pragma once
// The platform's key-value preference store: int, float and string entries kept in memory and
// written to one file in the user's data folder when Save is called. A key holds one value at a
// time; setting it with another type replaces it. Main thread only.
//
// Data folder: $FORTFALL_DATA_DIR when set, else $XDG_DATA_HOME/fortfall, else
// ~/.local/share/fortfall. The file is written atomically (temporary file, then rename), so a crash
// mid-write leaves the previous file. A file that cannot be read is moved aside under a backup
// name, logged, and the store starts from what could be read (nothing, when it did not parse).
#include <filesystem>
#include <string>

namespace ff {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    // A non-finite value is refused with a log line: the file could not hold it.
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes every entry to the file; false (and a log line) when the file could not be written.
    static bool Save();

    // Switches to another folder and reads its file; unsaved changes of the old folder are dropped.
    // Tests point the store at a temporary folder with this.
    static void SetDataDirectory(const std::filesystem::path& directory);
    static std::filesystem::path DataDirectory();
    static std::filesystem::path FilePath();
    // The folder the environment names (see above).
    static std::filesystem::path DefaultDataDirectory();
};

}  // namespace ff
