/*
 * Watches the holder's body each frame and, at a hard knock, tells the enemy to jump and strips
 * the physics. Update passes the body's vertical speed and rotation to Step, which asks
 * ShouldLaunch and ends in DestroyPhysicsComponents. The physicsRemoved flag set there turns later
 * calls of Step and FindPhysics into no-ops.
 */
#include "src/vehicles/EnemyFlyingHolder.h"

#include <cmath>

#include "engine/physics/Physics2D.h"

namespace ff {

void EnemyFlyingHolder::Start() {
    FindPhysics();
}

void EnemyFlyingHolder::FindPhysics() {
    if (physicsRemoved) return;
    if (!rb) rb = GetComponent<Rigidbody2D>();
    if (!boxCollider) boxCollider = GetComponent<BoxCollider2D>();
}

IFlyingEnemy* EnemyFlyingHolder::flyingEnemy() const {
    return dynamic_cast<IFlyingEnemy*>(enemy.Get());
}

void EnemyFlyingHolder::Update() {
    if (physicsRemoved || !rb) return;
    Step(rb->velocity().y, rb->rotation());
}

bool EnemyFlyingHolder::ShouldLaunch(float verticalSpeed, float rotation) {
    if (std::fabs(verticalSpeed) > takeOffSpeed) return true;
    // fmod keeps the sign, so negative turns are shifted up: -20 becomes 340 and stays put, while
    // -40 becomes 320 and 400 becomes 40, which both launch.
    float tilt = std::fmod(rotation, 360.0f);
    if (tilt < 0.0f) tilt += 360.0f;
    return tilt > minTakeOffTilt && tilt < maxTakeOffTilt;
}

void EnemyFlyingHolder::Step(float verticalSpeed, float rotation) {
    if (physicsRemoved || !ShouldLaunch(verticalSpeed, rotation)) return;
    if (IFlyingEnemy* flyer = flyingEnemy()) flyer->JumpInAir();
    DestroyPhysicsComponents();
}

void EnemyFlyingHolder::DestroyPhysicsComponents() {
    physicsRemoved = true;
    if (boxCollider) Destroy(boxCollider.Get());
    if (rb) Destroy(rb.Get());
    boxCollider = nullptr;
    rb = nullptr;
}

void EnemyFlyingHolder::IgnoreCollisionWith(Collider2D* collider) {
    if (boxCollider && collider) Physics2D::IgnoreCollision(boxCollider.Get(), collider);
}

}  // namespace ff
