#pragma once
// The kinds of objects a level file may place in a stage, by category: how each is built and
// which tuning values it reads. The kinds are listed in LevelObjectKinds.cpp: a subsystem that
// adds one (an infantry type, the explosive barrel, the shield bubble) adds it to that list, so
// the loader and the level validator both know it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/level/LevelDef.h"

namespace ff {

enum class LevelObjectCategory { Enemy, Barrel, Shield, Prop };

struct LevelObjectKind {
    std::string name;
    std::vector<std::string> tuningKeys;  // the tuning values the builder reads; others are errors
    // Builds the object under parent at the placement's position, rotation and facing.
    std::function<GameObject*(const PlacedObjectDef& placement, Transform* parent)> build;
};

class LevelObjectKinds {
public:
    static const LevelObjectKind* Find(LevelObjectCategory category, std::string_view name);
    static std::vector<std::string> Names(LevelObjectCategory category);
    // "enemy", "barrel", "shield", "prop"
    static const char* CategoryName(LevelObjectCategory category);
};

}  // namespace ff
