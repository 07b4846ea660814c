#pragma once
// Builds the caged mage of a rescue level: the frost cage (its three looks, its ice bars that fly
// off, the placeholder enemy that stands for it in its stage), the mage inside and the frost
// cannon beside it, in two parts that fall apart when it is shot down.
#include "engine/core/GameObject.h"
#include "src/level/LevelDef.h"

namespace ff {

class CagedMage {
public:
    static constexpr const char* kKind = "CagedMage";
    static constexpr Vec2 kCageSize{2.4f, 3.0f};        // units; the placement is the cage's centre
    static constexpr Vec2 kCannonOffset{-3.4f, -0.7f};  // units from the cage's centre

    // Tuning "cannonHealth" (hits the cannon takes) and "facing" right puts the cannon on the right.
    static GameObject* Build(const PlacedObjectDef& placement, Transform* parent);
};

}  // namespace ff
