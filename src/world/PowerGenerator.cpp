/*
 * Breaks a generator once and lets its picture fall apart. Start records the resting position and
 * the sprite children; FixedUpdate and OnTriggerEnter2D watch for a shove or a killer radius, and
 * both lead to BreakGenerator. That raises generatorBroken, loosens the recorded pieces and
 * schedules DestroySelf by the name bound in the constructor.
 */
#include "src/world/PowerGenerator.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/Explodable.h"
#include "src/world/MachineImpacts.h"
#include "src/world/MachineWreck.h"

namespace ff {

namespace {
constexpr const char* kDestroyMethod = "DestroySelf";
}  // namespace

PowerGenerator::PowerGenerator() {
    BindMethod(kDestroyMethod, &PowerGenerator::DestroySelf);
}

PowerGenerator* PowerGenerator::FromCollider(const Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<PowerGenerator>() : nullptr;
}

void PowerGenerator::Start() {
    MachineImpacts::Install();
    startPosition = transform()->position();
    pieces.clear();
    for (Transform* child : transform()->children()) {
        GameObject* part = child->gameObject();
        // The light is left out because the break switches it off instead of throwing it.
        if (part != redLight.Get() && part->GetComponent<SpriteRenderer>()) pieces.push_back(part);
    }
}

void PowerGenerator::FixedUpdate() {
    if (isBroken) return;
    const Vec2 shift = transform()->position() - startPosition;
    // Each axis is tested alone: a shift of (0.9, 0.9) is about 1.27 units long and still does not
    // break it.
    if (std::abs(shift.x) > kBreakingShift || std::abs(shift.y) > kBreakingShift) BreakGenerator();
}

void PowerGenerator::OnTriggerEnter2D(Collider2D* other) {
    if (isBroken || !other->CompareTag(KillerRadius::kTag)) return;
    if (other->GetComponent<KillerRadius>()) BreakGenerator();
}

void PowerGenerator::BreakGenerator() {
    if (isBroken) return;  // one break, one event and one sound, however many blows land
    isBroken = true;
    generatorBroken.Raise();
    ImpactLinks::PlaySound(AudioEventType::Generator_Explosion);
    if (redLight) redLight->SetActive(false);
    for (const Ref<GameObject>& piece : pieces) {
        // A piece destroyed or moved to another parent since Start is no longer this generator's
        // to throw.
        if (!piece || piece->transform()->parent() != transform()) continue;
        Rigidbody2D* body = MachineWreck::Loosen(*piece, transform()->parent());
        if (auto* collider = piece->GetComponent<Collider2D>())
            Physics2D::IgnoreCollision(collider, GetComponent<Collider2D>());
        body->SetAngularVelocity(kPieceSpin);
        Explodable::DissolveParticleWithShader(piece.Get(), kDissolveDelayLow, kDissolveDelayHigh,
                                               kDissolveSeconds);
    }
    if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetSimulated(false);
    // The longest delay plus the dissolve, 4 + 2 = 6 s, so the object outlasts its slowest piece.
    Invoke(kDestroyMethod, kDissolveDelayHigh + kDissolveSeconds);
}

void PowerGenerator::DestroySelf() {
    Destroy(gameObject());
}

}  // namespace ff
