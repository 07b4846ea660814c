/*
 * Breaks the lantern once and plays its end as a coroutine. Collisions, killer radius triggers and
 * the speed check of the physics step all lead to Break, where the broken flag stops repeats. The
 * coroutine frees the hinges, makes the bodies heavy, flickers the light and starts the dissolve,
 * using the bodies and lit colours that Start collected.
 */
#include "src/world/LanternController.h"

#include "src/projectiles/KillerRadius.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
constexpr float kDissolveLow = 2.0f, kDissolveHigh = 4.0f, kDissolveSeconds = 2.0f;

// Null without a holder or with too few children: index 2 needs a holder with at least three.
HingeJoint2D* HingeOfSibling(const Transform& lantern, int index) {
    const Transform* holder = lantern.parent();
    if (!holder || holder->childCount() <= index) return nullptr;
    return holder->GetChild(index)->gameObject()->GetComponent<HingeJoint2D>();
}

Rigidbody2D* BodyOf(const Ref<HingeJoint2D>& hinge) {
    return hinge ? hinge->GetComponent<Rigidbody2D>() : nullptr;
}
}  // namespace

void LanternController::Start() {
    // A hinge assigned beforehand takes precedence over the one found by position.
    if (!woodHinge) woodHinge = HingeOfSibling(*transform(), 1);
    if (!chainHinge) chainHinge = HingeOfSibling(*transform(), 2);
    body = GetComponent<Rigidbody2D>();
    spriteRenderer = GetComponent<SpriteRenderer>();
    woodBody = BodyOf(woodHinge);
    chainBody = BodyOf(chainHinge);
    if (_light) lightColour = _light->color;
    if (spriteRenderer) spriteColour = spriteRenderer->color;
}

void LanternController::AttachLantern(bool toChain, Rigidbody2D* target) {
    if (attachToGround) return;
    if (dummyCube) dummyCube->SetActive(false);
    // Choosing the chain also switches the bracket off; choosing the bracket leaves the chain as
    // it is.
    if (toChain) {
        if (woodHinge) woodHinge->gameObject()->SetActive(false);
        if (chainHinge) chainHinge->SetConnectedBody(target);
    } else if (woodHinge) {
        woodHinge->SetConnectedBody(target);
    }
}

void LanternController::OnCollisionEnter2D(const Collision2D&) {
    Break();
}

void LanternController::OnTriggerEnter2D(Collider2D* other) {
    if (other->CompareTag(KillerRadius::kTag)) Break();
}

void LanternController::FixedUpdate() {
    if (!body) return;
    const Vec2 velocity = body->velocity();
    // Each axis is tested by itself: 12 units/s along both x and y, about 17 in all, does not
    // break the lantern.
    if (std::abs(velocity.x) > kBreakSpeed || std::abs(velocity.y) > kBreakSpeed) Break();
}

void LanternController::Break() {
    if (broken) return;
    StartCoroutine(BreakRoutine());
}

void LanternController::Light(bool on) {
    // Lighting up again takes the colours stored by Start rather than the current ones, so
    // repeated flickers cannot drift.
    if (_light) _light->color = on ? lightColour : Color{lightColour.r, lightColour.g, lightColour.b, 0.0f};
    if (_fire) _fire->color = on ? Color::White() : Color{1, 1, 1, 0};
    if (spriteRenderer) spriteRenderer->color = on ? spriteColour : kDark;
}

Routine LanternController::BreakRoutine() {
    broken = true;  // at once: a second hit in the same frame finds it broken
    for (const Ref<HingeJoint2D>& hinge : {woodHinge, chainHinge}) {
        if (hinge) hinge->SetEnabled(false);
    }
    for (const Ref<Rigidbody2D>& part : {body, woodBody, chainBody}) {
        if (part) part->SetMass(kBrokenMass);
    }
    // Each round waits twice, so the light goes out for good after about 3 * 2 * 0.04 = 0.24 s.
    for (int i = 0; i < kFlickers; ++i) {
        co_await WaitForSeconds{kFlickerStep};
        Light(false);
        co_await WaitForSeconds{kFlickerStep};
        Light(true);
        ++flickerCount;
    }
    Light(false);
    for (const Ref<Rigidbody2D>& part : {body, woodBody, chainBody}) {
        if (part)
            Explodable::DissolveParticleWithShader(part->gameObject(), kDissolveLow, kDissolveHigh,
                                                   kDissolveSeconds);
    }
}

}  // namespace ff
