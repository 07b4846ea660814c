#pragma once
// An unpowered fan that only blows the player's projectiles: every physics step it changes the
// velocity of up to five of them in its area by the same curve as the powered fan,
// constVector + k1Vector / e^(K2 * d) along its up axis.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactFilter2D.h"

namespace ff {

class Collider2D;

class SimpleFanMechanism : public Component {
public:
    static constexpr size_t kMaxBlown = 5;

    float Const = 0.0f;                            // units/s per step, everywhere in the area
    float K1 = 0.0f;                               // units/s per step at the fan
    float K2 = 0.0f;                               // 1/units
    std::vector<Ref<Collider2D>> ignoreColliders;  // never meet the fan's own collider

    Vec2 FanBlow(Vec2 point) const;

    void Start() override;
    void FixedUpdate() override;

private:
    Vec2 constVector, k1Vector;
    Ref<Collider2D> area;
    ContactFilter2D filter;
    std::array<Collider2D*, kMaxBlown> blown{};
};

}  // namespace ff
