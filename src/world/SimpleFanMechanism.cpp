/*
 * Pushes projectiles found in the fan's collider by adding a distance-dependent velocity each
 * physics step. Start prepares the vectors and the filter that FixedUpdate relies on.
 */
#include "src/world/SimpleFanMechanism.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/world/FanController.h"

namespace ff {

Vec2 SimpleFanMechanism::FanBlow(Vec2 point) const {
    const float distance = (transform()->position() - point).Length();
    // With Const 1, K1 2 and K2 0.5, a point 2 units away gets 1 + 2 / e = about 1.74 units/s.
    return constVector + k1Vector / std::exp(K2 * distance);
}

void SimpleFanMechanism::Start() {
    area = GetComponent<Collider2D>();
    for (const Ref<Collider2D>& ignored : ignoreColliders) {
        if (ignored && area) Physics2D::IgnoreCollision(ignored.Get(), area.Get());
    }
    // The direction is read once, so turning the fan later does not turn its wind.
    const Vec2 up = transform()->up();
    constVector = up * Const;
    k1Vector = up * K1;
    filter.useTriggers = true;
    filter.SetLayerMask(LayerMask::GetMask({"playerProjectile"}));
}

void SimpleFanMechanism::FixedUpdate() {
    if (!area || !area->enabled()) return;
    const int count = area->Overlap(filter, blown);
    for (int i = 0; i < count; ++i) {
        Collider2D* collider = blown[static_cast<size_t>(i)];
        Rigidbody2D* body = collider->attachedRigidbody();
        if (!body) continue;
        // A rocket counts only through its trigger collider, so one with a solid collider too is
        // not pushed twice.
        const bool rocketTrigger = collider->isTrigger() && collider->CompareTag("Rocket");
        if (!rocketTrigger && (collider->CompareTag("Rocket") || FanController::IsLivingEnemy(*collider)))
            continue;
        body->SetVelocity(body->velocity() + FanBlow(body->position()));
    }
}

}  // namespace ff
