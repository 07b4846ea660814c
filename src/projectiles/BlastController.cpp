/*
 * Applies a short-lived radial force to the dynamic bodies around it. Update runs the clock in
 * frame time, flips the force once if asked and ends the object, while FixedUpdate finds the
 * bodies and applies what PushOn computes. Both work on the same forceMagnitude, so a flip takes
 * effect from the next physics step.
 */
#include "src/projectiles/BlastController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

namespace ff {

BlastController::BlastController() {
    BindMethod("Deactivate", &BlastController::Deactivate);
}

void BlastController::Awake() {
    circle = GetComponent<CircleCollider2D>();
}

void BlastController::OnEnable() {
    remaining = lifetime;
}

// The circle must already have been found by Awake, otherwise the radius is dropped without
// notice. The countdown restarts here because OnEnable may have loaded the earlier lifetime.
void BlastController::Setup(float radius_, int force, float lifetime_, float variation) {
    forceMagnitude = static_cast<float>(force);
    forceVariation = variation;
    if (circle) circle->SetRadius(radius_);
    lifetime = lifetime_;
    remaining = lifetime_;
}

void BlastController::Deactivate() {
    Destroy(gameObject());
}

float BlastController::radius() const {
    if (!circle) return 0.0f;
    Vec2 scale = transform()->lossyScale();
    // The larger axis decides, and fabs keeps a mirrored object's radius positive: radius 2 at
    // scale (-3, 1) gives 6.
    return circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

void BlastController::Update() {
    remaining -= Time::deltaTime();
    if (remaining < 0.0f) {
        remaining = lifetime;
        Deactivate();
    }
    // With a lifetime of 0.14 s the turn comes once less than 0.1344 s is left, about 6 ms in, and
    // 600 N becomes -1200 N. Clearing doInvert keeps the factor from being applied again every
    // frame.
    if (doInvert && remaining < kInvertShare * lifetime) {
        forceMagnitude *= kInvertFactor;
        doInvert = false;
    }
}

Vec2 BlastController::PushOn(Vec2 bodyCentre, float magnitude) const {
    Vec2 away = bodyCentre - transform()->position();
    float distance = away.Length();
    if (distance <= 1e-6f || distance > radius()) return {};
    // Dividing by the distance makes the strength the same anywhere in the circle: an offset of
    // (3, 4) at 600 N gives (360, 480).
    return away * (magnitude / distance);
}

int BlastController::PushedLayers() const {
    const int own = gameObject()->layer;
    int mask = 0;
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != own && !Physics2D::GetIgnoreLayerCollision(own, layer)) mask |= 1 << layer;
    }
    return mask;
}

void BlastController::FixedUpdate() {
    pushed.clear();
    for (Collider2D* collider :
         Physics2D::OverlapCircleAll(transform()->position(), radius(), PushedLayers())) {
        Rigidbody2D* body = collider->attachedRigidbody();
        if (!body || body->bodyType() != RigidbodyType2D::Dynamic) continue;
        // A body with several colliders turns up once per collider; the list makes sure it is
        // pushed once per step.
        if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        pushed.push_back(body);
        float magnitude = forceMagnitude;
        // Drawn anew for each body and step: 600 N with a variation of 100 gives 500 to 700 N.
        if (forceVariation != 0.0f) magnitude += Random::Range(-forceVariation, forceVariation);
        Vec2 force = PushOn(body->worldCenterOfMass(), magnitude);
        if (force.SqrLength() > 0.0f) body->AddForce(force);
    }
}

}  // namespace ff
