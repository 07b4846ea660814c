#pragma once
// Particle collision against the 2D physics world: a ray along each particle's step, solid
// colliders only (triggers do not stop particles).
#include "engine/render/ParticleCollisionWorld.h"

namespace ff {

class PhysicsParticleCollisions final : public ParticleCollisionWorld {
public:
    bool Cast(Vec2 from, Vec2 to, int layerMask, ParticleHit& hit) override;
    // The instance particles use unless another world is installed.
    static PhysicsParticleCollisions& Shared();
};

}  // namespace ff
