#pragma once
// The enemy shield's level object kinds: the bubble (shown, or drawn by its hits alone) and the
// shield generators that feed it (each feeds the nearest bubble of the level).
#include "engine/core/GameObject.h"
#include "src/level/LevelDef.h"

namespace ff {

class ShieldKinds {
public:
    static constexpr const char* kShield = "EnemyShield";
    static constexpr const char* kShieldNew = "EnemyShieldNew";  // drawn by its hits alone
    static constexpr const char* kGenerator = "ShieldGenerator";
    static constexpr Vec2 kGeneratorSize{1.25f, 2.0f};  // units, as drawn

    static void RegisterLevelKinds();

    static GameObject* BuildShield(const PlacedObjectDef& placement, Transform* parent);
    static GameObject* BuildShieldNew(const PlacedObjectDef& placement, Transform* parent);
    static GameObject* BuildGenerator(const PlacedObjectDef& placement, Transform* parent);
};

}  // namespace ff
