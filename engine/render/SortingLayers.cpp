/*
 * Reads the ordered list of layer names from JSON and turns a name into its position in that list.
 * One shared table serves all callers: the first lookup fills it unless Load ran before. "Default"
 * is in the list whatever the file holds, so an unknown name has a place to fall back to.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

namespace ff {

namespace {

struct Table {
    bool loaded = false;
    std::vector<std::string> names{"Default"};
    std::set<std::string> reported;
};

Table& table() {
    // Never deleted, so a lookup made during static destruction still finds it.
    static auto* instance = new Table();
    return *instance;
}

}  // namespace

bool SortingLayers::Load(const std::string& path) {
    Table& t = table();
    // Set before reading, so a failed load is not tried again at each lookup.
    t.loaded = true;
    t.names = {"Default"};
    std::string problem;
    const std::optional<nlohmann::json> json = DataFile::LoadJson(path, problem);
    if (!json || !json->is_object() || !json->contains("layers") || !(*json)["layers"].is_array()) {
        Log::Error("Sorting layer table ", path, " ", json ? "has no list \"layers\"" : problem);
        return false;
    }
    t.names.clear();
    for (const auto& entry : (*json)["layers"]) {
        if (entry.is_string()) t.names.push_back(entry.get<std::string>());
    }
    // Appended at the end, a "Default" the file leaves out becomes the frontmost layer.
    if (std::find(t.names.begin(), t.names.end(), "Default") == t.names.end()) t.names.push_back("Default");
    return true;
}

const std::vector<std::string>& SortingLayers::Names() {
    if (!table().loaded) Load();
    return table().names;
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& names = Names();
    auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    if (table().reported.insert(name).second)
        Log::Warning("Unknown sorting layer ", name, "; drawn as Default");
    return static_cast<int>(std::find(names.begin(), names.end(), "Default") - names.begin());
}

}  // namespace ff
