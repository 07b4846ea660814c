#include "src/projectiles/Projectile.h"

#include <cmath>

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
    gameObject()->SetActive(false);
    NotifyEnded();
}

void Projectile::NotifyEnded() {
    if (ended) return;
    ended = true;
    projectileDisabled.Raise();
}

void Projectile::PointAlongFlight() {
    Rigidbody2D* rigidbody = Body();
    if (!rigidbody) return;
    Vec2 velocity = rigidbody->velocity();
    if (velocity.SqrLength() > 0.0f) transform()->SetRotation(std::atan2(velocity.y, velocity.x) * kRad2Deg);
}

}  // namespace ff
