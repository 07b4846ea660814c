/*
 * Keeps one global override for the shared physics world; the pointer is not owned, so an
 * installed world must outlive its use.
 */
#include "engine/render/ParticleCollisionWorld.h"

#include "engine/render/PhysicsParticleCollisions.h"

namespace ff {

namespace {
ParticleCollisionWorld* installed = nullptr;
}

void ParticleCollisionWorld::Install(ParticleCollisionWorld* world) {
    installed = world;
}

ParticleCollisionWorld* ParticleCollisionWorld::Get() {
    return installed != nullptr ? installed : &PhysicsParticleCollisions::Shared();
}

}  // namespace ff
