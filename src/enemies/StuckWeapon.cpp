/*
 * Offers stateless helpers that test whether ground overlaps a weapon's collider and create the
 * effects of its impact.
 */
#include "src/enemies/StuckWeapon.h"

#include <array>

#include "engine/physics/LayerMask.h"
#include "src/frame/SceneReference.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/projectiles/ParticleEmitter.h"

namespace ff {

bool StuckWeapon::HeldByGround(const Collider2D& collider) {
    ContactFilter2D groundOnly;
    groundOnly.SetLayerMask(LayerMask::GetMask({"Ground"}));
    // The query fills at most ten entries; the contents are ignored, since one hit is enough for
    // the answer.
    std::array<Collider2D*, kGroundQueryRoom> found{};
    return collider.Overlap(groundOnly, found) > 0;
}

void StuckWeapon::GroundDust(GameObject* ground, Vec2 position, float rotation) {
    EnemyCannonBallController::GetParticle(ground, position, rotation);
}

void StuckWeapon::Sparks(Vec2 position) {
    Required<ParticleEmitter>([&](ParticleEmitter& effects) { effects.GetMetalSparks(position); });
}

}  // namespace ff
