/*
 * Pushes nearby bodies once, one physics step after doExplosion has moved the object. Colliders
 * without a body and the object named "hero" are passed over.
 */
#include "src/projectiles/ExplosionForce.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

void ExplosionForce::doExplosion(Vec2 localPosition) {
    transform()->SetLocalPosition(localPosition);
    StartCoroutine(Push());
}

Vec2 ExplosionForce::PushOn(Vec2 bodyPosition) const {
    Vec2 offset = bodyPosition - transform()->position();
    float distance = offset.Length();
    if (distance <= 1e-6f || !(radius > 0.0f) || distance >= radius) return {};
    // The guard above keeps both divisors above zero. With force 50, radius 5 and distance 2, the
    // push is (1 - 0.4) x 50 = 30 N along the offset.
    return offset * ((1.0f - distance / radius) * force / distance);
}

Vec2 ExplosionForce::Uplift() const {
    if (upliftModifer == 0.0f || !(radius > 0.0f)) return {};
    // The same for every body, whatever its distance; the default values give 0.
    return {0.0f, (1.0f - upliftModifer / radius) * force};
}

Routine ExplosionForce::Push() {
    co_await WaitForFixedUpdate();
    for (Collider2D* collider : Physics2D::OverlapCircleAll(transform()->position(), radius)) {
        Rigidbody2D* body = collider->attachedRigidbody();
        if (!body || collider->gameObject()->name == "hero") continue;
        body->AddForce(PushOn(body->position()));
        Vec2 uplift = Uplift();
        if (uplift.SqrLength() > 0.0f) body->AddForce(uplift);
    }
}

}  // namespace ff
