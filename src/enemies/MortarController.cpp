/*
 * The mortar's firing cycle is a chain of GunCrew states: reload, aim, shoot, idle pause, barrel
 * reset and reload again. Animation events, the delayed Fire and the fixed step each move it on by
 * one link.
 */
#include "src/enemies/MortarController.h"

#include "engine/time/Time.h"

namespace ff {

MortarController::MortarController() {
    BindMethod("StartRecharge", &MortarController::StartRecharge);
    BindMethod("EndRecharge", &MortarController::EndRecharge);
    BindMethod("Fire", &MortarController::Fire);
}

void MortarController::Alerted() {
    SetState(GunCrewState::recharge_ammo);
}

void MortarController::StartRecharge() {
    SetState(GunCrewState::recharge_ammo);
}

void MortarController::EndRecharge() {
    SetState(GunCrewState::startAim);
}

void MortarController::OnAimReached() {
    SetState(GunCrewState::shoot);
    Invoke("Fire", kFireDelay);
}

void MortarController::Fire() {
    // The crew may have died or left the shoot state during the delay, and the shot is then
    // dropped.
    if (isDead || !animator || !animator->enabled() || state() != GunCrewState::shoot) return;
    FireBall();
    ShotReset();
}

void MortarController::ShotReset() {
    GunCrew::ShotReset();
    firstShot = false;
    SetState(GunCrewState::idle);
    pickDelay = shootFrequency;
}

void MortarController::OnPauseOver() {
    if (firstShot) {
        SetState(GunCrewState::recharge_ammo);
        return;
    }
    SetState(GunCrewState::reset_cannon);
    resettingBarrel = true;
}

void MortarController::OnFixedStep() {
    if (!resettingBarrel) return;
    const float aim = GunAim();
    // From an aim of 0.6 the barrel takes about 0.6 s; a last step that lands below zero is
    // corrected to 0 on the next one.
    if (aim > 0.0f) {
        SetGunAim(aim - kWindDownRate * Time::fixedDeltaTime());
        return;
    }
    resettingBarrel = false;
    SetGunAim(0.0f);
    SetState(GunCrewState::recharge_ammo);
}

}  // namespace ff
