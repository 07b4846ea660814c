#pragma once
// The power network's level object kinds: generators, cables, fans and turrets (a fan or turret
// may bring its own cable as its "path", from the generator side to the machine), the unpowered
// fan that blows only the player's shots, and the decorative rope.
#include <vector>

#include "engine/core/GameObject.h"
#include "src/level/LevelDef.h"

namespace ff {

class PowerKinds {
public:
    static constexpr const char* kGenerator = "PowerGenerator";
    static constexpr const char* kCable = "Cable";
    static constexpr const char* kFan = "Fan";
    static constexpr const char* kSimpleFan = "SimpleFan";
    static constexpr const char* kTurret = "Turret";
    static constexpr const char* kRope = "Rope";
    static constexpr size_t kMaxCablePoints = 32;
    static constexpr Vec2 kGeneratorSize{2.0f, 2.0f};  // units, as drawn
    static constexpr float kGeneratorMass = 30.0f;     // kg
    static constexpr Vec2 kFanArea{2.5f, 8.0f};        // units, without tuning
    static constexpr Vec2 kTurretSize{1.75f, 1.25f};   // units, the mount as drawn

    static void RegisterLevelKinds();

    static GameObject* BuildGenerator(const PlacedObjectDef& placement, Transform* parent);
    static GameObject* BuildCable(const PlacedObjectDef& placement, Transform* parent);
    static GameObject* BuildFan(const PlacedObjectDef& placement, Transform* parent);
    static GameObject* BuildSimpleFan(const PlacedObjectDef& placement, Transform* parent);
    static GameObject* BuildTurret(const PlacedObjectDef& placement, Transform* parent);
    static GameObject* BuildRope(const PlacedObjectDef& placement, Transform* parent);
};

}  // namespace ff
