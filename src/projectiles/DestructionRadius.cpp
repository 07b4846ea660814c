/*
 * Turns trigger contacts into structural damage. OnTriggerEnter2D picks a handler by the material
 * of the touched object's tag; the handler breaks the piece, adds to a barricade's damage, or
 * sheds the loose children of a "Parent" root. endRequested and contactStep are shared by the
 * contact, timer and step callbacks, and together they admit one physics step of contacts and then
 * remove the object.
 */
#include "src/projectiles/DestructionRadius.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "src/frame/RoutineHost.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/world/Explodable.h"
#include "src/world/MaterialDef.h"
#include "src/world/MetalBarricade.h"
#include "src/world/StoneBarricade.h"

namespace ff {

DestructionRadius::DestructionRadius() {
    // The string must match the one OnEnable passes to Invoke.
    BindMethod("Deactivate", &DestructionRadius::Deactivate);
}

void DestructionRadius::Awake() {
    trigger = GetComponent<Collider2D>();
}

void DestructionRadius::OnEnable() {
    handledRoots.clear();
    endRequested = false;
    Invoke("Deactivate", kLifetime);
}

void DestructionRadius::Setup(float radius, ScorchType scorch, DestructionType type, int metalDamage_) {
    destructionType = type;
    if (!trigger) trigger = GetComponent<Collider2D>();
    transform()->SetLocalScale({radius, radius});
    scorchType = scorch;
    metalDamage = metalDamage_;
}

float DestructionRadius::GetRadius() const {
    // Setup stores the radius only as the scale, so changing the scale changes both the reach and
    // the break size.
    return transform()->localScale().x;
}

void DestructionRadius::Deactivate() {
    if (endRequested && Time::fixedTime() <= contactStep)
        return;  // FixedUpdate removes it after the next step
    Destroy(gameObject());
}

void DestructionRadius::FixedUpdate() {
    if (endRequested && Time::fixedTime() > contactStep) Deactivate();
}

void DestructionRadius::OnTriggerEnter2D(Collider2D* other) {
    // Contacts of one step share the same fixedTime: after a first contact at 1.00 s, others at
    // 1.00 still pass and one at 1.02 is dropped.
    if (endRequested && Time::fixedTime() > contactStep) return;
    // Returning here leaves endRequested unset, so a shielded contact doesn't use up the radius.
    if (ImpactLinks::IsShielded(other->transform()->position())) return;
    switch (MaterialDef::OfTagged(*other->gameObject()).kind) {
        case MaterialKind::Wood:
            HitWood(other);
            break;
        case MaterialKind::Stone:
            HitStone(other);
            break;
        case MaterialKind::Metal:
            HitMetal(other);
            break;
        case MaterialKind::Plain:
        case MaterialKind::Shield:
            break;
    }
    // Only the first contact sets the step; moving it with later ones would keep the radius open.
    // Plain and Shield kinds get here too.
    if (!endRequested) contactStep = Time::fixedTime();
    endRequested = true;
}

Vec2 DestructionRadius::BreakPoint(const Collider2D* other) const {
    Vec2 centre = transform()->position();
    if (destructionType != DestructionType::ConeShaped) return centre;
    // With the centre at (0, 0) and a box spanning x 2 to 4 and y -1 to 1, the result is (2, 0). A
    // centre inside the box is returned unchanged.
    Rect box = other->bounds();
    return {Mathf::Clamp(centre.x, box.x, box.x + box.width),
            Mathf::Clamp(centre.y, box.y, box.y + box.height)};
}

float DestructionRadius::BreakSize() const {
    return destructionType == DestructionType::ConeShaped ? kConeBreakSize : GetRadius();
}

void DestructionRadius::HitWood(Collider2D* other) {
    ImpactLinks::RaiseAttackedCastle();
    if (auto* explodable = other->GetComponent<Explodable>()) {
        explodable->ExplodeAtPosition(BreakPoint(other), BreakSize(), true, scorchType);
        return;
    }
    BreakParentRoot(other);
}

void DestructionRadius::HitStone(Collider2D* other) {
    ImpactLinks::RaiseAttackedCastle();
    auto* explodable = other->GetComponent<Explodable>();
    auto* stone = other->GetComponent<StoneBarricade>();
    if (!explodable || !stone) {
        BreakParentRoot(other);
        return;
    }
    const int life = StoneBarricade::lifePoints;
    // Measured to the piece's position, not its edge, so a large piece can touch the circle and
    // still take the smaller share.
    const float distance = Vec2::Distance(transform()->position(), other->transform()->position());
    const bool fullShare = distance < GetRadius() || destructionType == DestructionType::ConeShaped;
    // Integer division: a life of 75 gives 37 + 10 = 47 for the full share and 18 + 10 = 28
    // otherwise.
    const int damage = fullShare ? life / 2 + 10 : life / 4 + 10;
    stone->SetDamage(stone->damageReceived + static_cast<float>(damage));
    stone->CheckDamage(BreakPoint(other), BreakSize());
}

void DestructionRadius::HitMetal(Collider2D* other) {
    ImpactLinks::RaiseAttackedCastle();
    MetalBarricade* target = nullptr;
    if (other->GetComponent<Explodable>()) {
        target = other->GetComponent<MetalBarricade>();
    } else if (Transform* parent = other->transform()->parent()) {
        auto* half = parent->GetComponent<MetalBarricade>();
        if (half && half->isSubShatterParent) target = half;
    }
    if (!target) {
        BreakParentRoot(other);
        return;
    }
    target->SetDamage(target->damageReceived + static_cast<float>(metalDamage));
    target->CheckDamage(transform()->position(), GetRadius());
}

void DestructionRadius::BreakParentRoot(Collider2D* other) {
    Transform* root = other->transform()->root();
    if (root->gameObject()->name == "Parent") BreakLooseParts(root);
}

void DestructionRadius::BreakLooseParts(Transform* root) {
    auto handled = [root](const Ref<Transform>& entry) { return entry.Get() == root; };
    // Several colliders of one root can touch in the same step; the root is taken apart once.
    if (std::any_of(handledRoots.begin(), handledRoots.end(), handled)) return;
    handledRoots.push_back(root);
    const float mass = MaterialDef::OfTagged(*root->gameObject()).blastLooseMass;
    RoutineHost* host = RoutineHost::CreateIfMissing();
    // The list is copied because SetParent detaches children while the loop runs.
    std::vector<Transform*> children = root->children();
    for (Transform* child : children) {
        child->SetParent(nullptr);
        GameObject* piece = child->gameObject();
        if (!piece->GetComponent<Rigidbody2D>()) {
            auto* body = piece->AddComponent<Rigidbody2D>();
            body->SetMass(mass);
            body->SetDrag(kLooseDrag);
            body->SetAngularDrag(kLooseDrag);
            body->SetGravityScale(kLooseGravity);
        }
        // Dissolving takes seconds and this radius lives at most 0.1 s, so the routine runs on the
        // host instead of on this component.
        host->StartCoroutine(Explodable::DissolveParticle(piece, kDissolveMin, kDissolveMax, 0.0f));
    }
}

}  // namespace ff
