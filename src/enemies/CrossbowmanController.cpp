/*
 * Runs the volley cycle from animation events, physics steps and delayed calls. Picking an aim
 * moves the state to loading, the Aim event to shooting, and FixedUpdate then steps the aim until
 * it overshoots and schedules OpenFire. The Fire flag lets the animation call FireArrow until
 * arrowsShot reaches arrowsToShoot, when StopFire resets the aim and EndVolley returns to idle.
 */
#include "src/enemies/CrossbowmanController.h"

#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/time/Time.h"

namespace ff {

namespace {
constexpr const char* kFire = "Fire";
}  // namespace

CrossbowmanController::CrossbowmanController() : BowTroop(kDefaultForce, kFirstPickDelay) {
    BindMethod("LoadArrow", &CrossbowmanController::LoadArrow);
    BindMethod("Aim", &CrossbowmanController::Aim);
    BindMethod("FireArrow", &CrossbowmanController::FireArrow);
    BindMethod("StopFire", &CrossbowmanController::StopFire);
    BindMethod("OpenFire", &CrossbowmanController::OpenFire);
    BindMethod("EndVolley", &CrossbowmanController::EndVolley);
}

void CrossbowmanController::Alerted() {
    SetState(BowState::idle);
}

float CrossbowmanController::MovingForce(float moved) const {
    // With a baseForce of 80, moved 10 gives 65, and from 20 upward the result stays at 50.
    return std::max(kMovingMinForce, baseForce - kMovingForceFactor * moved);
}

void CrossbowmanController::LoadArrow() {
    for (const Ref<GameObject>& bolt : arrowsLoaded) {
        if (bolt && !bolt->activeSelf()) {
            bolt->SetActive(true);
            return;
        }
    }
}

void CrossbowmanController::Aim() {
    SetState(BowState::shooting);
}

void CrossbowmanController::FixedUpdate() {
    if (isDead || state() != BowState::shooting) return;
    if (targetPicked && !aimReached && ApproachAim(Time::fixedDeltaTime()) == Approach::Overshot)
        aimReached = true;
    // FixedUpdate keeps running while the state is shooting, so drawn makes sure OpenFire is
    // scheduled once per volley.
    if (aimReached && !drawn) {
        drawn = true;
        Invoke("OpenFire", waitAfterAim);
    }
}

void CrossbowmanController::OpenFire() {
    // Death or a state change may have come during the wait, so both are checked again.
    if (!isDead && state() == BowState::shooting && animator) animator->SetBool(kFire, true);
}

void CrossbowmanController::FireArrow() {
    if (arrowsShot == arrowsToShoot) return;
    // A deviationSize of 5 offsets each axis by at most 0.05.
    const Vec2 deviation =
        Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)} * (deviationSize / 100.0f);
    Shoot(deviation);
    // LoadArrow shows bolts from the front, so hiding from the back removes the last loaded first.
    for (auto bolt = arrowsLoaded.rbegin(); bolt != arrowsLoaded.rend(); ++bolt) {
        if (*bolt && (*bolt)->activeSelf()) {
            (*bolt)->SetActive(false);
            break;
        }
    }
    arrowsShot += 1;
}

void CrossbowmanController::StopFire() {
    // Before the volley is complete this does nothing, and the Fire flag stays set.
    if (arrowsShot == arrowsToShoot) ShotReset();
}

void CrossbowmanController::ShotReset() {
    aimReached = false;
    drawn = false;
    targetPicked = false;
    if (animator) animator->SetBool(kFire, false);
    pickDelay = waitAfterShot;
    Invoke("EndVolley", kVolleyEndDelay);
}

void CrossbowmanController::EndVolley() {
    if (isDead || state() != BowState::shooting) return;
    // The count is cleared here and not in ShotReset, so a FireArrow event during the closing
    // delay still meets the full count and shoots nothing.
    arrowsShot = 0;
    SetState(BowState::idle);
}

void CrossbowmanController::DropWeapon() {
    if (!crossbow) return;
    if (auto* outline = crossbow->GetComponent<PolygonCollider2D>()) outline->SetEnabled(true);
    crossbow->layer = LayerMask::NameToLayer("enemy");
    for (SpriteRenderer* sprite : crossbow->GetComponents<SpriteRenderer>())
        sprite->sortingOrder = kCrossbowRestOrder;
    // Unparented, the crossbow no longer follows the figure and can fall as its own dynamic body.
    crossbow->transform()->SetParent(nullptr);
    auto* body = crossbow->GetComponent<Rigidbody2D>();
    if (!body) body = crossbow->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    Destroy(crossbow.Get(), kWeaponRemoveDelay);
}

}  // namespace ff
