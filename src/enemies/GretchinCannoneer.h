#pragma once
// The crew of a field gun: after the alert it cranks the gun to a drawn "Aim" (slowly the first
// time), pulls the lever and fires a ball, then waits waitAfterShot before the next aim. A barrel
// knocked more than 4 units away, or behind it, breaks the gun and kills the crew.
#include "src/enemies/GunCrew.h"

namespace ff {

class GretchinCannoneer : public GunCrew {
public:
    static constexpr float kSlowAimRate = 0.0625f;  // "Aim" per second per speedOfAiming, first shot
    static constexpr float kAimRate = 0.125f;
    static constexpr float kBarrelReach = 4.0f;  // units from the crew before the gun counts as lost
    static constexpr float kCannonDownAim = 0.9f;
    static constexpr float kMovingMinForce = 150.0f;
    static constexpr float kMovingForcePerUnit = 12.0f;

    float waitAfterShot = 0.0f;  // s
    bool startWithCannonDown = false;
    bool isEnemyMoving = false;

    GretchinCannoneer();

    void Alerted() override;
    // Animation events.
    void StartShoot();
    void PullLever();
    void FireProjectile();

    bool isSlowAim() const { return slowAim; }

    void Start() override;

protected:
    float AimRate() const override { return slowAim ? kSlowAimRate : kAimRate; }
    void OnAimReached() override;
    void OnPauseOver() override;
    void OnFixedStep() override;
    void OnAimPicked() override;
    void ShotReset() override;

private:
    bool slowAim = true;
    int picks = 0;
    float startX = 0.0f;
    float baseForce = 0.0f;
};

}  // namespace ff
