/*
 * Holds what shots share: launch, vertical bounds, heading and the report of their end. OnEnable
 * clears the ended flag and NotifyEnded sets it, so repeated ends within one enable raise the
 * event once. Flight looks its components up afresh instead of using the cached body, since a
 * template has not run Awake.
 */
#include "src/projectiles/Projectile.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"

namespace ff {

void Projectile::Awake() {
    body = GetComponent<Rigidbody2D>();
    trail = GetComponentInChildren<TrailEffect>(true);
}

Rigidbody2D* Projectile::Body() {
    if (!body) body = GetComponent<Rigidbody2D>();
    return body.Get();
}

void Projectile::Shoot(Vec2 direction, float speed) {
    if (Rigidbody2D* rigidbody = Body()) rigidbody->SetVelocity({direction.x * speed, direction.y * speed});
}

ShotFlight Projectile::Flight() const {
    ShotFlight flight;
    if (const auto* rigidbody = GetComponent<Rigidbody2D>()) {
        flight.gravityScale = rigidbody->gravityScale();
        flight.drag = rigidbody->drag();
    }
    flight.impactRadius = CircleRadius(gameObject());
    return flight;
}

float Projectile::CircleRadius(const GameObject* object) {
    const auto* circle = object ? object->GetComponent<CircleCollider2D>() : nullptr;
    if (!circle) return 0.0f;
    // A circle under a non-uniform scale takes the larger of the two.
    const Vec2 scale = object->transform()->lossyScale();
    // Radius 0.5 under scale (2, -3) gives 0.5 x 3 = 1.5; the absolute values keep a mirrored
    // object from giving a negative radius.
    return circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

void Projectile::OnEnable() {
    ended = false;
}

void Projectile::OnDisable() {
    if (trail) trail->Clear();
}

void Projectile::Update() {
    float y = transform()->position().y;
    if (y < kLowestY || y > kHighestY) EndShot();
}

void Projectile::EndShot() {
    // Deactivated first, so listeners of projectileDisabled find the shot already inactive.
    gameObject()->SetActive(false);
    NotifyEnded();
}

void Projectile::NotifyEnded() {
    if (ended) return;
    // Set before raising, so a listener that ends the shot again does not raise the event twice.
    ended = true;
    projectileDisabled.Raise();
}

void Projectile::PointAlongFlight() {
    Rigidbody2D* rigidbody = Body();
    if (!rigidbody) return;
    Vec2 velocity = rigidbody->velocity();
    // Velocity (0, 5) gives 90 degrees. A zero velocity would give 0 and turn a resting shot to
    // the right.
    if (velocity.SqrLength() > 0.0f) transform()->SetRotation(std::atan2(velocity.y, velocity.x) * kRad2Deg);
}

}  // namespace ff
