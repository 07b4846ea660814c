/*
 * Translates between level names, asset keys and file names, and reads the built-in level list.
 * The folder and the list read from it live in two function-local statics that the static methods
 * share. BuiltIn fills the list on first use through ReadEntries, and UseFolder changes the folder
 * and empties the list, so the next call reads again.
 */
#include "src/level/LevelList.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/DataFile.h"

namespace ff {

namespace {
std::string& ChosenFolder() {
    static std::string folder = LevelList::kFolder;
    return folder;
}
std::optional<RemoteLevelData>& ReadList() {
    static std::optional<RemoteLevelData> list;
    return list;
}
}  // namespace

const std::string& LevelList::Folder() {
    return ChosenFolder();
}

void LevelList::UseFolder(const std::string& folder) {
    ChosenFolder() = folder.empty() ? kFolder : folder;
    // This destroys the list that BuiltIn handed out by reference, so code that needs it across a
    // change of folder must hold a copy.
    ReadList().reset();
}

std::string LevelList::AssetKey(std::string_view levelName) {
    return std::string(kAssetKeyPrefix) + std::string(levelName) + kAssetKeySuffix;
}

std::string LevelList::FileName(std::string_view levelName) {
    return "Level_" + std::string(levelName) + ".json";
}

std::optional<std::string> LevelList::FileOfAssetKey(std::string_view key) {
    const std::string_view prefix = kAssetKeyPrefix;
    const std::string_view suffix = kAssetKeySuffix;
    // With <= the name between prefix and suffix has at least one character, and the substr below
    // cannot underflow.
    if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) || !key.ends_with(suffix)) {
        return std::nullopt;
    }
    std::string_view name = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
    return Folder() + "/" + FileName(name);
}

std::optional<std::string> LevelList::LevelNameOfFile(std::string_view fileName) {
    constexpr std::string_view prefix = "Level_";
    constexpr std::string_view suffix = ".json";
    // "Level_.json" has exactly the 11 characters of prefix and suffix and gives nothing;
    // "Level_A.json" gives "A".
    if (fileName.size() <= prefix.size() + suffix.size() || !fileName.starts_with(prefix) ||
        !fileName.ends_with(suffix)) {
        return std::nullopt;
    }
    return std::string(fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size()));
}

std::vector<LevelData> LevelList::ReadEntries(const std::string& path, LevelIssues& issues) {
    std::string problem;
    const std::optional<nlohmann::json> read = DataFile::LoadJson(path, problem);
    if (!read) {
        issues.Add(LevelIssueKind::Schema, -1, "", "", problem);
        return {};
    }
    const nlohmann::json& root = *read;
    auto levels = root.is_object() ? root.find("Levels") : root.end();
    if (!root.is_object() || levels == root.end() || !levels->is_array()) {
        issues.Add(LevelIssueKind::Schema, -1, "", "Levels", "expected an object with a list \"Levels\"");
        return {};
    }
    std::vector<LevelData> entries;
    for (size_t i = 0; i < levels->size(); ++i) {
        const nlohmann::json& entry = (*levels)[i];
        const std::string field = "Levels[" + std::to_string(i) + "]";
        // The order matters: operator[] on a const object requires the key to exist, so contains
        // stands before each access.
        const bool reads = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                           entry.contains("Id") && entry["Id"].is_number_integer() &&
                           entry.contains("LevelName") && entry["LevelName"].is_string() &&
                           !entry["LevelName"].get<std::string>().empty();
        if (!reads) {
            issues.Add(LevelIssueKind::Schema, -1, "", field,
                       "expected {\"name\": text, \"Id\": whole number, \"LevelName\": non-empty text}");
            // Entries behind a skipped one move up a place in the result, while field keeps the
            // index they have in the file.
            continue;
        }
        entries.push_back({entry["name"].get<std::string>(), entry["Id"].get<int>(),
                           entry["LevelName"].get<std::string>()});
    }
    return entries;
}

const RemoteLevelData& LevelList::BuiltIn() {
    std::optional<RemoteLevelData>& list = ReadList();
    if (!list) {
        LevelIssues issues(kListFile);
        // A failed read is kept as well, as an empty list, so its errors are logged once and not
        // at each call.
        list = RemoteLevelData{ReadEntries(Folder() + "/" + kListFile, issues)};
        for (const LevelIssue& issue : issues.All()) Log::Error("Built-in level list: ", issue.Describe());
    }
    return *list;
}

bool LevelList::IsBuiltInLevel(std::string_view levelName) {
    const std::vector<LevelData>& levels = BuiltIn().Levels;
    return std::any_of(levels.begin(), levels.end(),
                       [&](const LevelData& entry) { return entry.LevelName == levelName; });
}

}  // namespace ff
