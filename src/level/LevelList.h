#pragma once
// The built-in level list (assets/levels/levels.json: {"Levels": [{"name", "Id", "LevelName"}]},
// entry i for level number i + 1) and how a LevelName maps to its data asset: the asset key
// "Assets/Prefabs/Levels/ScriptableObjects/Levels/Level_" + LevelName + ".asset" is the file
// assets/levels/Level_<LevelName>.json. Tests point the list at a folder of their own levels.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/level/LevelIssue.h"
#include "src/progress/RemoteData.h"

namespace ff {

class LevelList {
public:
    static constexpr const char* kFolder = "assets/levels";
    static constexpr const char* kListFile = "levels.json";
    static constexpr const char* kAssetKeyPrefix = "Assets/Prefabs/Levels/ScriptableObjects/Levels/Level_";
    static constexpr const char* kAssetKeySuffix = ".asset";

    static std::string AssetKey(std::string_view levelName);
    // "Level_" + levelName + ".json"
    static std::string FileName(std::string_view levelName);
    // The data file of an asset key; nothing for a key outside the level pattern.
    static std::optional<std::string> FileOfAssetKey(std::string_view key);
    // "Level_Keep.json" gives "Keep"; other names give nothing.
    static std::optional<std::string> LevelNameOfFile(std::string_view fileName);

    // The entries of a list file; problems (the file, an entry) go to issues, bad entries are left out.
    static std::vector<LevelData> ReadEntries(const std::string& path, LevelIssues& issues);
    // The built-in list, read once from the level folder (empty, with log lines, when it does not read).
    static const RemoteLevelData& BuiltIn();
    static bool IsBuiltInLevel(std::string_view levelName);

    // The folder the list and the level files are read from (kFolder unless a test names its own).
    static const std::string& Folder();
    // Reads the list and the level files from another folder from now on; an empty name goes back
    // to kFolder.
    static void UseFolder(const std::string& folder);
};

}  // namespace ff
