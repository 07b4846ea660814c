/*
 * Trigger contacts delete metal pieces while the shot flies on, and hasExploded mutes further
 * explosion sounds until the delayed Rearm clears it.
 */
#include "src/projectiles/PenetratingProjectile.h"

#include "engine/physics/Collider2D.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/world/MetalBarricade.h"

namespace ff {

PenetratingProjectile::PenetratingProjectile() {
    // Invoke names its target by string, so this name must match the one passed in
    // OnTriggerEnter2D.
    BindMethod("Rearm", &PenetratingProjectile::Rearm);
}

void PenetratingProjectile::Shoot(Vec2 direction, float speed) {
    if (Rigidbody2D* body = Body()) body->SetVelocity(direction * speed);
}

void PenetratingProjectile::Rearm() {
    hasExploded = false;
}

void PenetratingProjectile::Update() {
    Projectile::Update();
    if (isActiveAndEnabled()) PointAlongFlight();
}

void PenetratingProjectile::OnTriggerEnter2D(Collider2D* other) {
    if (!other->CompareTag("Metal")) return;
    Destroy(other->gameObject());
    Transform* parent = other->transform()->parent();
    // This gates the sound alone: the piece is already deleted, whether or not it belongs to a
    // MetalBarricade.
    if (!parent || !parent->GetComponent<MetalBarricade>() || hasExploded) return;
    hasExploded = true;
    ImpactLinks::PlayDistantSound(transform()->position(), AudioEventType::Rocket_Explosion);
    Invoke("Rearm", kRearmSeconds);
}

}  // namespace ff
