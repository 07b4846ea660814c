#pragma once
// The kinds of objects a level file may place in a stage, by category: how each is built and
// which tuning values it reads. The game's kinds are registered before the first look-up by the
// list in LevelObjectKinds.cpp: a subsystem with kinds (the infantry, the explosive barrel, the
// shield bubble) adds its registration call there, so the loader and the level validator both
// know them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/level/LevelDef.h"
#include "src/level/LevelLimits.h"

namespace ff {

enum class LevelObjectCategory { Enemy, Barrel, Shield, Prop };

// A tuning value a kind reads, with the range its builder can use (flags 0 to 1, enumerations
// 0 to their last value).
struct TuningKey {
    std::string name;
    ValueRange range;
};

struct LevelObjectKind {
    static constexpr size_t kMinPathPoints = 2;

    std::string name;
    std::vector<TuningKey> tuningKeys;  // the tuning values the builder reads; others are errors
    // Builds the object under parent at the placement's position, rotation and facing.
    std::function<GameObject*(const PlacedObjectDef& placement, Transform* parent)> build;
    // The most points of the "path" it is laid along; 0: it takes no path. A kind with one needs
    // at least kMinPathPoints.
    size_t maxPathPoints = 0;
    bool pathOptional = false;  // the path may be left out (a machine without its own cable)
    // Refuses a placement whose values are each in range but wrong together or against the stage
    // (a machine that would drive into the player): the problem, empty when there is none. Absent:
    // every placement in range is sound.
    std::function<std::string(const PlacedObjectDef& placement, const StageDef& stage)> checkPlacement;
};

class LevelObjectKinds {
public:
    // Adds or replaces a kind.
    static void Register(LevelObjectCategory category, LevelObjectKind kind);
    static const LevelObjectKind* Find(LevelObjectCategory category, std::string_view name);
    static std::vector<std::string> Names(LevelObjectCategory category);
    // "enemy", "barrel", "shield", "prop"
    static const char* CategoryName(LevelObjectCategory category);
};

}  // namespace ff
