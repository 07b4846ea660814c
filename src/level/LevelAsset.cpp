/*
 * Turns a level key into a reference on a shared template. The first Load of a key reads and
 * checks the file and registers a builder for it; later ones find the template registered and skip
 * the file. Level numbers are kept beside the templates.
 */
#include "src/level/LevelAsset.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "src/level/LevelBuilder.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelList.h"

namespace ff {

namespace {
std::map<std::string, int> levelNumbers;  // by key, of the registered templates

// Reads the file behind the key and registers its template; false when it does not read.
bool RegisterFromFile(const std::string& key) {
    std::optional<std::string> path = LevelList::FileOfAssetKey(key);
    if (!path) {
        Log::Error("Level asset \"", key, "\" is not a level key");
        return false;
    }
    LevelIssues issues(*path);
    std::optional<LevelDef> level = LevelFileReader::ReadFile(*path, issues);
    // Logged before the result is tested, since a level that reads well can still carry warnings
    // about objects left out.
    for (const LevelIssue& issue : issues.All()) {
        if (issue.kind == LevelIssueKind::Schema) {
            Log::Error("Level file ", issue.Describe());
        } else {
            Log::Warning("Level file ", issue.Describe(), " (left out)");
        }
    }
    if (!level) return false;
    levelNumbers[key] = level->level;
    // Shared ownership keeps the definition alive inside the registered builder, which can run
    // after this function has returned.
    auto shared = std::make_shared<const LevelDef>(std::move(*level));
    Templates::Register(key, [shared](GameObject& root) { LevelBuilder::Build(*shared, root); });
    return true;
}
}  // namespace

std::optional<LevelSO> LevelAsset::Load(const std::string& key) {
    if (!Templates::Has(key) && !RegisterFromFile(key)) return std::nullopt;
    GameObject* prefab = Templates::Acquire(key);
    if (!prefab) return std::nullopt;
    return LevelSO{levelNumbers[key], prefab, key};
}

void LevelAsset::Release(const LevelSO& asset) {
    Templates::Release(asset.key);
}

}  // namespace ff
