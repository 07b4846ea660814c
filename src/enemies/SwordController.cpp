/*
 * Carries a thrown weapon from launch to rest. ThrowSword sets velocity and spin on the body that
 * Awake has found, so Awake must run first. FixedUpdate turns the weapon until hasCollided is set
 * by Stick or HitPlayer, both of which attach it to what it struck. Only a stuck weapon reacts to
 * an "impact" trigger, which starts Release.
 */
#include "src/enemies/SwordController.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/StuckWeapon.h"
#include "src/player/PlayerController.h"

namespace ff {

void SwordController::Awake() {
    if (!body) body = GetComponent<Rigidbody2D>();
    if (!collider) collider = GetComponentInChildren<Collider2D>(true);
}

void SwordController::ThrowSword(float force, Vec2 direction, float flightTime) {
    // The zero test also prevents a division by zero. With angle 720 and a flight of 1.2 s the
    // spin is 720 / 1.2 / 50 = 12 degrees per step.
    if (flightTime != 0.0f) {
        defaultSpin = false;
        stepSpin = angle / flightTime / kStepsPerSecond;
    }
    if (body) body->SetVelocity(direction * force);
}

void SwordController::IgnoreCollisionsWith(const std::vector<Rigidbody2D*>& bodies) {
    if (!collider) return;
    for (Rigidbody2D* other : bodies) {
        if (!other) continue;
        if (auto* own = other->GetComponent<Collider2D>()) Physics2D::IgnoreCollision(own, collider.Get());
    }
}

float SwordController::PredictFlight(Vec2 start, Vec2 velocity, float gravityScale, float drag, float step,
                                     int maxSteps) {
    const int targets = LayerMask::GetMask({"player", "Ground"});
    // Scaled by the step squared because move is a displacement per step, not a velocity. A hit in
    // pass 80 with steps of 0.015 s returns 1.2 s.
    const Vec2 gravity = Physics2D::settings().gravity * (gravityScale * step * step);
    Vec2 move = velocity * step;
    Vec2 position = start;
    for (int i = 0; i < maxSteps; ++i) {
        move = (gravity + move) * (1.0f - step * drag);
        position += move;
        if (Physics2D::OverlapPoint(position, targets)) return static_cast<float>(i) * step;
    }
    return 0.0f;
}

void SwordController::FixedUpdate() {
    if (hasCollided) return;
    transform()->SetRotation(transform()->rotation() + spinPerStep());
}

void SwordController::OnTriggerEnter2D(Collider2D* other) {
    const bool wood = other->CompareTag("Wood");
    const bool barrel = other->CompareTag("Barrel");
    if ((!hasCollided && other->CompareTag("Ground")) || wood || barrel) {
        EnemyLinks::Play(AudioEventType::Ground_Impact);
        Stick(other);
        if (barrel) {
            StuckWeapon::Sparks(transform()->position());
        } else {
            StuckWeapon::GroundDust(other->gameObject(), transform()->position(), kDustTurn);
        }
    } else if (!hasCollided && other->CompareTag("Player1")) {
        HitPlayer(other);
    } else if (hasCollided && other->CompareTag("impact") && !releasing) {
        releasing = true;
        StartCoroutine(Release());
    }
}

void SwordController::Stick(Collider2D* other) {
    // The body is frozen but kept, so Release can free it again.
    if (body) body->SetConstraints(kFreezeAll);
    transform()->SetParent(other->transform());
    hasCollided = true;
}

void SwordController::HitPlayer(Collider2D* other) {
    EnemyLinks::Play(AudioEventType::Player_Impact);
    if (PlayerController* player = EnemyLinks::ActivePlayer()) {
        player->Health().ReceiveDamageFromCollider(other, transform()->position(), swordDamage);
    }
    if (body) body->SetBodyType(RigidbodyType2D::Kinematic);
    transform()->SetParent(other->transform());
    // Without collider and body the weapon cannot be released or hit twice; it simply follows the
    // player.
    if (collider) Destroy(collider.Get());
    if (body) Destroy(body.Get());
    hasCollided = true;
}

Routine SwordController::Release() {
    // Waits until the frame is over, so the ground test sees what the explosion has left.
    // hasCollided stays true, so a loosened weapon neither spins nor wounds.
    co_await EndOfFrame();
    if (collider && !StuckWeapon::HeldByGround(*collider)) {
        collider->SetIsTrigger(false);
        if (body) body->SetConstraints(kConstraintsNone);
    }
    releasing = false;
}

}  // namespace ff
