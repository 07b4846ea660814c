/*
 * A ground contact starts the inherited detonation, and the overrides here supply its effect, hole
 * angle, reach and go-on test. Enabling resets the charge and shows the sprite, disabling parks
 * the shell, so one object can be fired repeatedly.
 */
#include "src/projectiles/MiniNukeController.h"

#include "engine/physics/Collider2D.h"
#include "src/frame/RoutineHost.h"

namespace ff {

ShotFlight MiniNukeController::Flight() const {
    ShotFlight flight = Projectile::Flight();
    flight.impact = ShotFlight::Impact::PathOrTrigger;
    flight.impactRadius = CircleRadius(colliderObj.Get());
    return flight;
}

void MiniNukeController::Start() {
    bombSprite = GetComponentInChildren<SpriteRenderer>();
}

void MiniNukeController::OnEnable() {
    Projectile::OnEnable();
    ResetCharge();
    // Looked up here as well, so showing the sprite does not depend on Start having run.
    if (!bombSprite) bombSprite = GetComponentInChildren<SpriteRenderer>();
    if (bombSprite) bombSprite->SetEnabled(true);
}

void MiniNukeController::OnDisable() {
    Projectile::OnDisable();
    transform()->SetPosition(kParkPosition);
}

void MiniNukeController::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("Ground") || !gameObject()->activeInHierarchy()) return;
    RoutineHost::CreateIfMissing()->StartCoroutine(Detonation(this));
}

void MiniNukeController::SpawnEffect(Vec2 at) {
    PlaceEffect(PooledObjectType::NukeWeaponExplosion, at);
}

float MiniNukeController::MetalHoleAngle() const {
    return transform()->rotation();
}

bool MiniNukeController::Reaches(Vec2 centre, Vec2 enemy) const {
    // The limit itself is outside: an enemy offset by (3, 4) is 5 units away, hit with a radius of
    // 6 but spared with 5.
    return (enemy - centre).Length() < killerBlastRadius;
}

bool MiniNukeController::KeepsDetonating() const {
    return gameObject()->activeInHierarchy();
}

}  // namespace ff
