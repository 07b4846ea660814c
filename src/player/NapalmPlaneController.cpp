/*
 * Supplies the parts of a plane strike that are particular to fire: the path its marks are traced
 * along, the waking of the stage's bodies and the emission itself. Two flags that only move
 * forward, started then stopped, let the fire burn once per plane.
 */
#include "src/player/NapalmPlaneController.h"

#include "engine/physics/LayerMask.h"
#include "src/level/LevelProgression.h"
#include "src/world/SleepRigidbody2D.h"

namespace ff {

StrikePathDef NapalmPlaneController::PathFrom(Vec2 start) const {
    return {
        .start = start,
        .velocity = bombVelocity,
        .gravityScale = kFireGravityScale,
        .layerMask = LayerMask::GetMask({"Default", "Concrete", "enemy", "Ground", "walkingEnemy", "Shield"}),
        .ignoredTags = {"Fan"},
        .stepSeconds = kPathStep};
}

void NapalmPlaneController::BeforeLaunch() {
    const LevelProgression* progression = LevelProgression::Instance();
    if (!progression) return;
    for (SleepRigidbody2D* sleeper : progression->GetCurrentStageSleepRBs()) {
        if (sleeper) sleeper->SetEnabled(false);
    }
}

void NapalmPlaneController::StopFire() {
    if (!fireStarted || fireStopped) return;
    fireStopped = true;
    if (fire) fire->Stop();
}

void NapalmPlaneController::Payload() {
    if (dropPoints.empty()) return;
    const float x = transform()->position().x;
    // Both tests compare x alone, so the marks must run from left to right: with marks from 2 to
    // 14, drops begin once x exceeds 2 and end once it exceeds 14.
    if (!fireStarted && x > dropPoints.front().x) fireStarted = true;
    if (fireStarted && x > dropPoints.back().x) StopFire();
    if (!fireStarted || fireStopped || !fire) return;
    // The drops leave the plane as a released load does, so they fall onto the marks.
    fire->Emit({.position = transform()->position(), .velocity = bombVelocity, .applyShapeToPosition = true},
               dropsPerFrame);
}

}  // namespace ff
