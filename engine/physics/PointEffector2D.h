#pragma once
// Pushes dynamic bodies that overlap the trigger colliders of its object away from the object's
// position (a negative magnitude pulls). The force acts on each body's centre of mass.
#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace ff {

class PointEffector2D : public Component {
public:
    float forceMagnitude = 0.0f;  // N
    float forceVariation = 0.0f;  // N; each step adds a uniform random amount in [-variation, variation]
    int colliderMask = LayerMask::kEverything;  // layers of the colliders whose bodies it pushes

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ff
