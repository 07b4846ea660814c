#pragma once
// The crew of a wheeled mortar: after each shot it winds the barrel back down, reloads, cranks
// the barrel up to a drawn "Aim" and fires 1.2 s after the aim is reached; the first cycle after
// the alert starts at the reload.
#include "src/enemies/GunCrew.h"

namespace ff {

class MortarController : public GunCrew {
public:
    static constexpr float kAimRate = 1.0f / 6.0f;  // "Aim" per second per speedOfAiming
    static constexpr float kFireDelay = 1.2f;       // s from the aim to the shot
    static constexpr float kWindDownRate = 1.0f;    // "Aim" per second

    float shootFrequency = 0.0f;  // s of pause after a shot

    MortarController();

    void Alerted() override;
    // Animation events.
    void StartRecharge();
    void EndRecharge();
    // Run 1.2 s after the aim is reached.
    void Fire();

    bool isResettingBarrel() const { return resettingBarrel; }

protected:
    float AimRate() const override { return kAimRate; }
    void OnAimReached() override;
    void OnPauseOver() override;
    void OnFixedStep() override;
    void ShotReset() override;
    bool LoopRotationSound() const override { return true; }

private:
    bool firstShot = true;
    bool resettingBarrel = false;
};

}  // namespace ff
