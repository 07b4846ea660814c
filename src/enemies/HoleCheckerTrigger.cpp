/*
 * Each frame the probe's position is compared with its enemy's, and the outcome is nothing, an
 * immediate throw or one put off by a coroutine. Both throws find the enemy through LivingMelee at
 * the moment they happen, so one that is dead or not a melee enemy is passed over. Bumping into
 * the player destroys the probe without a throw.
 */
#include "src/enemies/HoleCheckerTrigger.h"

#include <cmath>

#include "engine/physics/Collision2D.h"
#include "src/frame/RoutineHost.h"

namespace ff {

namespace {
IMeleeEnemy* LivingMelee(EnemyController* enemy) {
    return enemy && !enemy->isDead ? dynamic_cast<IMeleeEnemy*>(enemy) : nullptr;
}

// The enemy is looked up again after the wait, so one that dies meanwhile throws nothing. The Ref
// is taken by value because the coroutine outlives its caller's arguments.
Routine ThrowLater(Ref<EnemyController> enemy, float delay) {
    co_await WaitForSeconds(delay);
    if (IMeleeEnemy* melee = LivingMelee(enemy.Get())) melee->ThrowWeapon();
}

bool TouchesPlayer(const Collision2D& collision) {
    return collision.gameObject && collision.gameObject->CompareTag("Player1");
}
}  // namespace

bool ProbeRules::FacesLeft(const EnemyController& enemy) {
    return enemy.transform()->localScale().x < 0.0f;
}

void ProbeRules::ThrowAndRemove(EnemyController* enemy, GameObject* probe) {
    if (IMeleeEnemy* melee = LivingMelee(enemy)) melee->ThrowWeapon();
    Destroy(probe);
}

void HoleCheckerTrigger::Update() {
    if (!enemy) return;
    const Vec2 probe = transform()->position();
    const Vec2 owner = enemy->transform()->position();
    const bool left = ProbeRules::FacesLeft(*enemy);
    // With an enemy facing left and a mark at x = -4, the throw comes once the enemy is left of
    // -1.5, since -4 must exceed its x minus 2.5.
    if ((left && probe.x > owner.x - kReach) || (marked && left && markPosition.x > owner.x - kReach) ||
        startWithSpears) {
        FireNow();
        return;
    }
    if (std::fabs(probe.y - owner.y) > kHeightAllowance) {
        FireDelayed();
        return;
    }
    // Tipped over an edge: the enemy throws once it reaches this point.
    float z = std::fmod(transform()->rotation(), 360.0f);
    // fmod keeps the sign, so -30 becomes 330 and counts as tipped, while -5 becomes 355 and
    // counts as level.
    if (z < 0.0f) z += 360.0f;
    if (!marked && kTiltMin < z && z < kTiltMax) {
        markPosition = probe;
        marked = true;
    }
}

void HoleCheckerTrigger::FireNow() {
    ProbeRules::ThrowAndRemove(enemy.Get(), gameObject());
}

void HoleCheckerTrigger::FireDelayed() {
    Component* host = RoutineHost::Instance();
    if (!host) host = enemy.Get();  // without the host the enemy itself outlives the probe
    if (host->gameObject()->activeInHierarchy()) host->StartCoroutine(ThrowLater(enemy, kDelayedThrow));
    Destroy(gameObject());
}

void HoleCheckerTrigger::OnCollisionEnter2D(const Collision2D& collision) {
    if (TouchesPlayer(collision)) Destroy(gameObject());
}

void HoleCheckerGiant::Update() {
    if (!enemy) return;
    const Vec2 probe = transform()->position();
    const Vec2 owner = enemy->transform()->position();
    const bool left = ProbeRules::FacesLeft(*enemy);
    // Being level fires here, whereas the other probe fires on a height difference.
    if (std::fabs(probe.y - owner.y) < verticalAllowance ||
        (left && probe.x > owner.x - horizontalAllowance) ||
        (!left && probe.x < owner.x + horizontalAllowance) || startWithSpears) {
        ProbeRules::ThrowAndRemove(enemy.Get(), gameObject());
    }
}

void HoleCheckerGiant::OnCollisionEnter2D(const Collision2D& collision) {
    if (TouchesPlayer(collision)) Destroy(gameObject());
}

}  // namespace ff
