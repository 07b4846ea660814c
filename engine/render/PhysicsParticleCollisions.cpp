/*
 * Casts a ray along the step and reports the first solid collider in the list, so it depends on
 * RaycastAll listing hits from near to far.
 */
#include "engine/render/PhysicsParticleCollisions.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace ff {

bool PhysicsParticleCollisions::Cast(Vec2 from, Vec2 to, int layerMask, ParticleHit& hit) {
    Vec2 step = to - from;
    float distance = step.Length();
    // A particle at rest has no direction, and dividing by its distance would fail.
    if (distance <= 0.0f) return false;
    for (const RaycastHit2D& found : Physics2D::RaycastAll(from, step / distance, distance, layerMask)) {
        if (found.collider == nullptr || found.collider->isTrigger()) continue;
        hit = {found.point, found.normal, found.collider->gameObject()};
        return true;
    }
    return false;
}

PhysicsParticleCollisions& PhysicsParticleCollisions::Shared() {
    // Created on first use and never destroyed, so the reference stays valid during exit.
    static auto* instance = new PhysicsParticleCollisions();
    return *instance;
}

}  // namespace ff
