/*
 * Decides when a crew's gun breaks or comes free. Blows on the gun, hits passed on by its parts
 * and the check in Update can all end in DestroyCannon, which settles the crew's fate, lets
 * BreakApart scatter the pieces, has the parts dissolve and removes the holder last.
 * SeparateCannon instead lets the gun go on its own body; Update then stops checking crew and
 * holder, but hard hits can still destroy it. One-way flags keep each step from running twice.
 */
#include "src/enemies/CrewGun.h"

#include <cmath>

#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/GunCrew.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
bool IsGrenade(const GameObject* object) {
    return object && object->name == CrewGun::kGrenadeName;
}

// Falls away: a body of its own, its colliders solid, out of the gun.
void Loosen(Transform* piece) {
    if (!piece) return;
    // Leaving the parent keeps the piece out of the holder's destruction at the end of
    // DestroyCannon.
    piece->SetParent(nullptr);
    auto* body = piece->GetComponent<Rigidbody2D>();
    if (!body) body = piece->gameObject()->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    for (Collider2D* collider : piece->gameObject()->GetComponentsInChildren<Collider2D>(true))
        collider->SetEnabled(true);
}
}  // namespace

void CrewGun::Start() {
    const std::vector<Collider2D*> gunColliders = gameObject()->GetComponentsInChildren<Collider2D>(true);
    if (holder) {
        // Pairs ignored here raise no contacts, so resting on the stand cannot use up the gun's
        // budget.
        for (Collider2D* stand : holder->GetComponents<Collider2D>())
            for (Collider2D* own : gunColliders)
                if (own != stand) Physics2D::IgnoreCollision(stand, own);
    }
    if (baseForward && baseAft) {
        for (Collider2D* aft : baseAft->gameObject()->GetComponentsInChildren<Collider2D>(true))
            for (Collider2D* forward : baseForward->gameObject()->GetComponentsInChildren<Collider2D>(true))
                Physics2D::IgnoreCollision(aft, forward);
    }
    if (crew) {
        for (Collider2D* own : gunColliders) crew->IgnoreCollisionWithBodyparts(own);
    }
}

Rigidbody2D* CrewGun::HolderBody() const {
    if (!holder) return nullptr;
    return holder->GetComponentInParent<Rigidbody2D>();
}

void CrewGun::Update() {
    if (destroyed || separated) return;
    // The sign of the vertical speed does not matter: -6 and 6 both free the barrel, exactly 5
    // does not. Only the barrel goes; the gun is not destroyed by this.
    if (Rigidbody2D* body = HolderBody(); body && std::fabs(body->velocity().y) > kHolderDropSpeed)
        DropBarrel();
    // Both halves and the crew must be set, or the gun breaks on its first Update.
    if (!baseForward || !baseAft || !crew || crew->isDead) DestroyCannon();
}

void CrewGun::DropBarrel() {
    if (dropped || !cannon) return;
    dropped = true;
    Loosen(cannon.Get());
}

void CrewGun::OnCollisionEnter2D(const Collision2D& collision) {
    if (destroyed || IsGrenade(collision.gameObject)) return;
    const float mass = collision.rigidbody ? collision.rigidbody->mass() : 0.0f;
    // A body of mass 5 arriving at 6 units/s costs 30, so 80 falls to 50, 20 and then -10, and the
    // third blow breaks the gun. Anything without a body counts as mass 0 and costs nothing.
    budget -= collision.relativeVelocity.Length() * mass;
    if (budget <= 0.0f) DestroyCannon();
}

void CrewGun::CollisionEnter2DChild(const Collision2D& collision) {
    GameObject* other = collision.gameObject;
    // Objects without a parent are ignored here, however fast they come.
    if (!other || !other->transform()->parent() || IsGrenade(other)) return;
    if (collision.relativeVelocity.Length() > kPartHitSpeed) DestroyCannon();
}

void CrewGun::TriggerEnter2DChild(Collider2D* other) {
    if (!other || !other->transform()->parent() || IsGrenade(other->gameObject())) return;
    Rigidbody2D* body = other->GetComponentInParent<Rigidbody2D>();
    // A trigger brings no relative speed, so the other body's own speed is used; without a body
    // nothing breaks.
    if (body && body->velocity().Length() > kPartHitSpeed) DestroyCannon();
}

bool CrewGun::CrewStandsFirm() const {
    return crew && !crew->HasLostBalance();
}

void CrewGun::BreakApart() {
    if (broken) return;
    broken = true;
    // A running animator could keep posing the parts it drives, so it stops before they come
    // loose.
    if (cannonAnim) cannonAnim->SetEnabled(false);
    for (const Ref<Explodable>& half : {baseForward, baseAft}) {
        if (!half) continue;
        half->transform()->SetParent(nullptr);
        half->Explode({false, ScorchType::Fire});
    }
    for (const Ref<Transform>& piece : loosePieces) Loosen(piece.Get());
    dropped = true;
    Loosen(cannon.Get());
}

void CrewGun::DestroyCannon() {
    if (destroyed) return;
    // Set before the work starts, so a call that comes back here through the crew's death or the
    // explosions returns at once.
    destroyed = true;
    // Decided before the alarm, which wakes the crew and must not change its answer.
    const bool crewDies = crew && !crew->isDead && CrewStandsFirm();
    EnemyLinks::RaiseAttackedCastle();
    if (crewDies) crew->Die({}, {}, false, false);
    if (gunCollider) gunCollider->SetEnabled(false);
    // Found before the pieces leave the gun.
    const std::vector<CrewGunPart*> parts = gameObject()->GetComponentsInChildren<CrewGunPart>(true);
    BreakApart();
    for (CrewGunPart* part : parts) part->DissolveParts();
    // The stand goes last: the pieces have left it by now.
    if (holder) Destroy(holder.Get());
}

void CrewGun::SeparateCannon() {
    if (separated || destroyed) return;
    separated = true;
    if (cannonAnim) cannonAnim->SetEnabled(false);
    transform()->SetParent(nullptr);
    auto* body = GetComponent<Rigidbody2D>();
    if (!body) body = gameObject()->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetMass(kSeparatedMass);
    body->SetGravityScale(kSeparatedGravityScale);
}

void CrewGunPart::Start() {
    if (!parent) return;
    const std::vector<Collider2D*> own = gameObject()->GetComponents<Collider2D>();
    if (parent->crew) {
        for (Collider2D* collider : own) parent->crew->IgnoreCollisionWithBodyparts(collider);
    }
    if (!cannonHolder) return;
    for (CrewGunPart* other : cannonHolder->GetComponentsInChildren<CrewGunPart>(true)) {
        if (other == this) continue;
        for (Collider2D* theirs : other->gameObject()->GetComponentsInChildren<Collider2D>(true))
            for (Collider2D* mine : own) Physics2D::IgnoreCollision(mine, theirs);
    }
}

void CrewGunPart::Update() {
    // Both references must be set before the first Update, or the part starts to dissolve right
    // away.
    if (!cannonHolder || !parent) DissolveParts();
}

void CrewGunPart::OnCollisionEnter2D(const Collision2D& collision) {
    if (!parent || (collision.gameObject && collision.gameObject->CompareTag("cannonBall"))) return;
    parent->CollisionEnter2DChild(collision);
}

void CrewGunPart::OnTriggerEnter2D(Collider2D* other) {
    if (!parent || !other) return;
    GameObject* object = other->gameObject();
    const bool wood = object->CompareTag("Wood") && object->name != "Front" && object->name != "Back";
    if (object->CompareTag("Rocket") || object->CompareTag("Stone") || object->CompareTag("impact") || wood)
        parent->TriggerEnter2DChild(other);
}

void CrewGunPart::DissolveParts() {
    if (dissolved) return;
    dissolved = true;
    // A part with a sprite of its own dissolves as one object; without one, its colliders are
    // switched on and each sprite below it dissolves separately. A delay of 2 to 4 s plus 2 s of
    // dissolving ends 4 to 6 s after the call.
    if (GetComponent<SpriteRenderer>()) {
        Explodable::DissolveParticleWithShader(gameObject(), kDissolveMinDelay, kDissolveMaxDelay,
                                               kDissolveDuration);
        return;
    }
    for (Collider2D* collider : GetComponents<Collider2D>()) collider->SetEnabled(true);
    for (SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
        Explodable::DissolveParticleWithShader(sprite->gameObject(), kDissolveMinDelay, kDissolveMaxDelay,
                                               kDissolveDuration);
}

}  // namespace ff
