/*
 * Turns a body's speed and tilt into stumbles, jumps, free fall and death. Update feeds Step,
 * which first decides whether balance is lost and then, while it is, watches for the fall to end.
 * Contact callbacks record whether the body touches wood or stone, which LoseBalance needs for a
 * jump. Every fatal outcome goes through ScheduleDeath, and DieFallen completes it after the
 * delay.
 */
#include "src/enemies/EnemyDynamicHolder.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/time/Time.h"

namespace ff {

namespace {
bool IsWoodOrStone(const GameObject* other) {
    return other && (other->CompareTag("Wood") || other->CompareTag("Stone"));
}
}  // namespace

EnemyDynamicHolder::EnemyDynamicHolder() {
    BindMethod("DieFallen", &EnemyDynamicHolder::DieFallen);
}

void EnemyDynamicHolder::Awake() {
    if (!body) body = GetComponent<Rigidbody2D>();
}

IFallingEnemy* EnemyDynamicHolder::FallingEnemy() const {
    // Gives null when there is no enemy or it does not implement IFallingEnemy; the balance rules
    // then run without telling it.
    return dynamic_cast<IFallingEnemy*>(enemy.Get());
}

void EnemyDynamicHolder::Update() {
    if (!body) return;
    Step(body->velocity().y, body->rotation(), Time::deltaTime());
}

void EnemyDynamicHolder::Step(float verticalSpeed, float rotation, float deltaTime) {
    const float speed = std::fabs(verticalSpeed);
    const float limit = FallSpeedLimit();
    // fmod keeps the sign, so -30 becomes 330, which counts as upright because it is above 325.
    float z = std::fmod(rotation, 360.0f);
    if (z < 0.0f) z += 360.0f;

    if (!dying) {
        if (speed > limit && !balanceLost) {
            LoseBalance();
        } else if (tiltLimit < z && z < uprightLimit && !balanceLost) {
            LoseBalance();
        } else if (2.0f * tiltLimit < z && z < uprightLimit - tiltLimit && !isJumping) {
            ScheduleDeath();  // lying on its side
        }
    }
    if (balanceLost) {
        // Free fall starts at twice the limit: 9 units/s by default, 7 for a limit of 3.5.
        if (speed >= 2.0f * limit && !freeFalling) StartFreeFall();
        // The peak rises with the speed, so the first slower frame in free fall is taken as the
        // landing. Speeds of 9.5, 12 and 3 schedule death at the 3.
        if (speed >= peakFallSpeed) {
            peakFallSpeed = speed;
        } else if (freeFalling && !isJumping) {
            ScheduleDeath();  // the landing after a free fall
            balanceLost = false;
            freeFalling = false;
        } else if ((speed < kRestSpeed && !freeFalling && !isJumping) || (isJumping && jumpTimer < 0.0f)) {
            ScheduleDeath();  // a stumble or a jump has come to rest
            balanceLost = false;
        }
    }
    // The timer runs only during a jump, and a jump cannot count as landed until it drops below
    // zero.
    if (isJumping && jumpTimer > 0.0f) jumpTimer -= deltaTime;
}

void EnemyDynamicHolder::LoseBalance() {
    const bool jump = Random::Range(0, 2) == 1 && onWoodOrStone && !isEnclosed;
    if (IFallingEnemy* falling = FallingEnemy()) {
        if (jump) {
            falling->Jump();
        } else {
            falling->LooseFooting();
        }
    }
    // The flags change after the enemy has been told, so isJumping is still false while its Jump
    // runs.
    isJumping = jump;
    balanceLost = true;
    OnBalanceLost();
}

void EnemyDynamicHolder::StartFreeFall() {
    if (IFallingEnemy* falling = FallingEnemy()) falling->FreeFall();
    freeFalling = true;
}

void EnemyDynamicHolder::ScheduleDeath() {
    // dying is never cleared here, so the delayed call is made once however many rules match.
    if (dying) return;
    dying = true;
    Invoke("DieFallen", kDeathDelay);
}

void EnemyDynamicHolder::DieFallen() {
    // The hook runs before Die, and also when no enemy is left.
    BeforeFallDeath();
    if (enemy) enemy->Die({}, {}, true, false);
}

void EnemyDynamicHolder::OnCollisionEnter2D(const Collision2D& collision) {
    if (IsWoodOrStone(collision.gameObject)) onWoodOrStone = true;
    if (isJumping && !landedAfterJump && body) {
        // The first contact during a jump stops further rotation, so the body keeps the tilt it
        // landed with.
        body->SetFreezeRotation(true);
        landedAfterJump = true;
    }
}

void EnemyDynamicHolder::OnCollisionStay2D(const Collision2D& collision) {
    // Leaving one piece clears the flag even if another is still touched; this sets it again while
    // contact lasts.
    if (IsWoodOrStone(collision.gameObject)) onWoodOrStone = true;
}

void EnemyDynamicHolder::OnCollisionExit2D(const Collision2D& collision) {
    if (IsWoodOrStone(collision.gameObject)) onWoodOrStone = false;
}

}  // namespace ff
