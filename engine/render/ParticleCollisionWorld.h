#pragma once
// What particles collide with: a segment cast against colliders in a layer mask. By default the
// 2D physics world (PhysicsParticleCollisions); tests may install another.
#include "engine/core/Math.h"

namespace ff {

class GameObject;

struct ParticleHit {
    Vec2 point;
    Vec2 normal;
    GameObject* object = nullptr;  // the object of the collider hit
};

class ParticleCollisionWorld {
public:
    virtual ~ParticleCollisionWorld() = default;
    // The first collider of `layerMask` crossed going from `from` to `to` (world units).
    virtual bool Cast(Vec2 from, Vec2 to, int layerMask, ParticleHit& hit) = 0;

    // Null restores the physics world.
    static void Install(ParticleCollisionWorld* world);
    static ParticleCollisionWorld* Get();
};

}  // namespace ff
