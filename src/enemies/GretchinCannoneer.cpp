/*
 * Steers the shooting cycle that the base crew leaves open. The hooks and bound events mostly just
 * move the state on: startAim, then the base's aim with its pick and sweep, endAim, shoot, and
 * idle again. FireProjectile closes the cycle through ShotReset, whose pickDelay the base counts
 * down before OnPauseOver starts the next aim. A per-step check lowers the shot force of a moving
 * crew and ends the crew once its barrel is displaced.
 */
#include "src/enemies/GretchinCannoneer.h"

#include <algorithm>

#include "src/enemies/CrewGun.h"

namespace ff {

GretchinCannoneer::GretchinCannoneer() {
    BindMethod("StartShoot", &GretchinCannoneer::StartShoot);
    BindMethod("PullLever", &GretchinCannoneer::PullLever);
    BindMethod("FireProjectile", &GretchinCannoneer::FireProjectile);
}

void GretchinCannoneer::Start() {
    GunCrew::Start();
    startX = transform()->position().x;
    baseForce = shootStrength;
    if (startWithCannonDown && gun && gun->cannonAnim) gun->cannonAnim->SetFloat("Aim", kCannonDownAim);
}

void GretchinCannoneer::Alerted() {
    SetState(GunCrewState::startAim);
}

void GretchinCannoneer::StartShoot() {
    SetState(GunCrewState::startAim);
}

void GretchinCannoneer::OnPauseOver() {
    SetState(GunCrewState::startAim);
}

// Called once for each picked target, before the gun moves, so the second pick already sweeps at
// the faster rate.
void GretchinCannoneer::OnAimPicked() {
    if (++picks >= 2) slowAim = false;
}

void GretchinCannoneer::OnAimReached() {
    SetState(GunCrewState::endAim);
}

void GretchinCannoneer::PullLever() {
    SetState(GunCrewState::shoot);
    if (gun && gun->cannonAnim) gun->cannonAnim->SetBool("Shoot", true);
}

void GretchinCannoneer::FireProjectile() {
    if (isDead) return;
    FireBall();
    ShotReset();
}

void GretchinCannoneer::ShotReset() {
    GunCrew::ShotReset();
    SetState(GunCrewState::idle);
    pickDelay = waitAfterShot;
}

// The force drops by 12 for each unit moved left of startX: from 300, 10 units leave 180, while 20
// units would leave 60 and are held at 150. Staying above zero matters, because FireBall treats a
// positive shootStrength as the impulse itself and works out its own otherwise.
void GretchinCannoneer::OnFixedStep() {
    if (isEnemyMoving)
        shootStrength =
            std::max(kMovingMinForce, baseForce - kMovingForcePerUnit * (startX - transform()->position().x));
    if (!cannonBody) return;
    const Vec2 barrel = cannonBody->position();
    const Vec2 own = transform()->position();
    if (Vec2::Distance(barrel, own) > kBarrelReach || barrel.x > own.x) {
        DestroyCannon();
        Die({}, {}, false, false);
    }
}

}  // namespace ff
