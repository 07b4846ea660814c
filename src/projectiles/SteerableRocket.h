#pragma once
// What the two steerable rockets share. A touch on the battlefield during the flight turns the
// rocket to head right at 1.5 times its speed and loops it counter-clockwise, up and back (500
// degrees/s up to 140 degrees, then 1000 degrees/s until it is 3 units right of the touch point,
// where it coasts); once it has come back left of the touch point it dives straight down. While
// it flies it holds the shooting lock, released when the finger lifts after steering, 3 s after
// launch or when the rocket ends.
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class SteerableRocket : public BasicRocketController {
public:
    static constexpr float kLoopSpeedFactor = 1.5f;
    static constexpr float kSlowTurnUpTo = 140.0f;   // degrees of loop
    static constexpr float kSlowTurnRate = 500.0f;   // degrees/s
    static constexpr float kFastTurnRate = 1000.0f;  // degrees/s
    static constexpr float kCoastFrom = 3.0f;        // units right of the touch point
    static constexpr float kDiveHeading = 270.0f;    // degrees
    static constexpr float kLockSeconds = 3.0f;      // s until the shooting lock lifts by itself

    Ref<GameObject> startingTrail;   // shown before the touch
    Ref<GameObject> secondaryTrail;  // shown after it

    bool isSteered = false;
    bool isLooping = false;
    bool hasDived = false;
    float loopSpeed = 0.0f;  // units/s
    float loopAngle = 0.0f;  // degrees
    Vec2 steerStartPosition;

    SteerableRocket();

    // Lifts the shooting lock; reached as the delayed call "ResetShoot".
    void ResetShoot();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void TakeTouch();
    void Steer();
    void SetHeading(float degrees);
};

}  // namespace ff
