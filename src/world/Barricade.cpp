/*
 * Holds the damage, debris and splitting rules that the structure materials share. A material
 * binds the lock resets once, then passes its collisions to ApplyContactRule, which adds damage
 * and limits how often effects and sounds play. ReleaseChildren breaks a structure into dissolving
 * pieces through MakeLoose, while SplitIntoIslands regroups its colliders under new bodies.
 */
#include "src/world/Barricade.h"

#include "engine/core/Random.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneReference.h"
#include "src/world/Explodable.h"
#include "src/world/IslandGroups.h"

namespace ff {

namespace {
constexpr float kLooseDrag = 0.1f;                           // 1/s, linear and angular
constexpr float kSoundLockMin = 0.4f, kSoundLockMax = 0.6f;  // s
}  // namespace

void Barricade::SetDamage(float value) {
    // Zero, negative and NaN values are ignored, so damage cannot be reset to 0 through here.
    if (value > 0.0f) damageReceived = value;
}

void Barricade::BindLockResets() {
    // These names must match the strings given to Invoke in ApplyContactRule, since the delayed
    // calls are what reopen the locks.
    BindMethod("ResetHitEffect", &Barricade::ResetHitEffect);
    BindMethod("ResetCollisionSound", &Barricade::ResetCollisionSound);
}

bool Barricade::ApplyContactRule(const Collision2D& contact, const ContactLook& look, bool ignoreDamage) {
    float speed = contact.relativeVelocity.Length();
    // Written as a negation so that a NaN speed is rejected too; a speed of exactly 6 does no
    // damage.
    if (!(speed > kDamageSpeed) || ignoreDamage) return false;
    Rigidbody2D* other = contact.rigidbody;
    // Without a body there is no mass to multiply by, so a flat amount counts, with no effect,
    // sound or lock.
    if (!other) {
        SetDamage(damageReceived + kBodylessDamage);
        return true;
    }
    float mass = other->bodyType() == RigidbodyType2D::Static ? kStaticBodyMass : other->mass();

    if (!hitEffectLock && other != playerBody.Get()) {
        // The lock closes even if there is no emitter or contact point to show the effect with.
        hitEffectLock = true;
        Invoke("ResetHitEffect", Random::Range(look.hitLockMin, look.hitLockMax));
        ParticleEmitter* effects = ParticleEmitter::Instance();
        if (effects && !contact.contacts.empty())
            (effects->*look.hitEffect)(contact.contacts[0].point, look.count, look.speed);
    }
    if (!collisionSoundLock) {
        Required<SoundManager>(
            [&](SoundManager& sound) { sound.PlayCollisionSound(look.sound, transform()->position()); });
        collisionSoundLock = true;
        Invoke("ResetCollisionSound", Random::Range(kSoundLockMin, kSoundLockMax));
    }
    // The locks limit only effect and sound; damage counts on every accepted contact. Hitting a
    // static body at 8 units/s adds 8 * 10 = 80.
    SetDamage(damageReceived + speed * mass);
    return true;
}

void Barricade::MakeLoose(GameObject& piece, float mass, float gravityScale) {
    piece.transform()->SetParent(nullptr, true);
    Rigidbody2D* body = piece.GetComponent<Rigidbody2D>();
    if (!body) body = piece.AddComponent<Rigidbody2D>();
    body->SetSimulated(true);
    body->SetMass(mass);
    body->SetDrag(kLooseDrag);
    body->SetAngularDrag(kLooseDrag);
    body->SetGravityScale(gravityScale);
    // The dissolve runs on the shared host, so it does not depend on this barricade staying alive.
    RoutineHost::CreateIfMissing()->StartCoroutine(Explodable::DissolveParticle(&piece, 2.0f, 5.0f, 2.0f));
}

void Barricade::ReleaseChildren(float mass, float gravityScale) {
    // A copy is needed because MakeLoose unparents each child, which changes the list being
    // walked.
    std::vector<Transform*> children = transform()->children();
    for (Transform* child : children) MakeLoose(*child->gameObject(), mass, gravityScale);
}

void Barricade::SplitIntoIslands(const std::function<void(GameObject&)>& addSameMaterial) {
    // A remainder carries no collider of its own: its pieces are what can drift apart.
    childColliders.clear();
    std::vector<std::vector<Vec2>> outlines;
    for (PolygonCollider2D* collider : GetComponentsInChildren<PolygonCollider2D>()) {
        if (collider->gameObject() == gameObject()) continue;
        // childColliders and outlines grow together, so an index returned by IslandGroups names
        // the same piece in both.
        childColliders.push_back(collider);
        Transform* t = collider->transform();
        std::vector<Vec2>& world = outlines.emplace_back();
        for (Vec2 p : collider->points()) world.push_back(t->TransformPoint(p + collider->offset()));
    }
    if (childColliders.empty()) {
        Destroy(this);
        return;
    }
    std::vector<std::vector<int>> islands = IslandGroups::Find(outlines);
    if (islands.size() < 2) return;

    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    for (const std::vector<int>& island : islands) {
        GameObject* parent = GameObject::Create("Parent");
        parent->tag = gameObject()->tag;
        parent->transform()->SetPosition(transform()->position());
        parent->transform()->SetRotation(transform()->rotation());
        for (int index : island) childColliders[index]->transform()->SetParent(parent->transform(), true);
        auto* body = parent->AddComponent<Rigidbody2D>();
        if (own) {
            // Each new body takes the full mass, not a share: a 10 kg structure split in two gives
            // two 10 kg bodies.
            body->SetMass(own->mass());
            body->SetDrag(own->drag());
            body->SetAngularDrag(own->angularDrag());
            body->SetGravityScale(own->gravityScale());
        }
        // Called last, when the colliders and the body are already in place for the new material.
        addSameMaterial(*parent);
    }
}

}  // namespace ff
