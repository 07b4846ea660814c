#pragma once
// A level's data asset (`LevelSO`): its number and its battlefield template, loaded by the key
// "Assets/Prefabs/Levels/ScriptableObjects/Levels/Level_" + LevelName + ".asset" from the matching
// file in assets/levels. The template is built once from the file and shared until released.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"

namespace ff {

struct LevelSO {
    int Level = 0;
    GameObject* LevelPrefab = nullptr;  // the template; make copies with Instantiate
    std::string key;                    // the asset key, for the release
};

class LevelAsset {
public:
    // Takes a reference on the level's template, reading its file on first use. Nothing when the
    // key names no level file or the file does not read (every problem is logged).
    static std::optional<LevelSO> Load(const std::string& key);
    static void Release(const LevelSO& asset);
};

}  // namespace ff
