/*
 * Blocks shooting for a moment after launch, then lets one press start a loop: the rocket turns,
 * may coast ahead and dives once it falls behind the point of the press.
 */
#include "src/projectiles/SteerableRocket.h"

#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "src/player/PointerUtils.h"
#include "src/player/ShootingManager.h"

namespace ff {

SteerableRocket::SteerableRocket() {
    // OnEnable invokes the method by this name, so the two strings must match.
    BindMethod("ResetShoot", &SteerableRocket::ResetShoot);
}

void SteerableRocket::ResetShoot() {
    ShootingManager::CanShoot = true;
}

void SteerableRocket::OnEnable() {
    ResetRocket();
    // Clears the last flight's state, since a rocket can be enabled again.
    isSteered = false;
    isLooping = false;
    hasDived = false;
    ShootingManager::CanShoot = false;
    Invoke("ResetShoot", kLockSeconds);
}

void SteerableRocket::OnDisable() {
    BasicRocketController::OnDisable();
    // Lifts the block even when the rocket ends before the delayed call.
    ShootingManager::CanShoot = true;
    if (startingTrail) startingTrail->SetActive(true);
    if (secondaryTrail) secondaryTrail->SetActive(false);
}

void SteerableRocket::FixedUpdate() {
    BasicRocketController::FixedUpdate();
    if (Input::GetMouseButton(0) && !isSteered && !PointerUtils::IsTouchOverUI()) TakeTouch();
    if (Input::GetMouseButtonUp(0) && isSteered) ShootingManager::CanShoot = true;
    if (!isLooping || hasDived) return;
    Steer();
}

void SteerableRocket::TakeTouch() {
    steerStartPosition = transform()->position();
    isSteered = true;
    isLooping = true;
    Rigidbody2D* body = Body();
    // Measured once, so the loop keeps a constant speed; without a body it is 0.
    loopSpeed = kLoopSpeedFactor * (body ? body->velocity().Length() : 0.0f);
    loopAngle = 0.0f;
    if (startingTrail) startingTrail->SetActive(false);
    if (secondaryTrail) secondaryTrail->SetActive(true);
}

void SteerableRocket::Steer() {
    const float x = transform()->position().x;
    if (x >= steerStartPosition.x) {
        float rate = kSlowTurnRate;
        if (loopAngle > kSlowTurnUpTo) {
            // Far enough ahead, the rocket holds its heading until it drops back.
            if (x >= steerStartPosition.x + kCoastFrom) return;
            rate = kFastTurnRate;
        }
        loopAngle += rate * Time::fixedDeltaTime();
        SetHeading(loopAngle);
        return;
    }
    // Set once; afterwards FixedUpdate no longer steers.
    SetHeading(kDiveHeading);
    hasDived = true;
}

void SteerableRocket::SetHeading(float degrees) {
    transform()->SetRotation(degrees);
    if (Rigidbody2D* body = Body()) body->SetVelocity(transform()->right() * loopSpeed);
}

}  // namespace ff
