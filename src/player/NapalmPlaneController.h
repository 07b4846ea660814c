#pragma once
// The napalm plane: it lays a curtain of fire from its first mark to its last. The marks follow
// burning drops (gravity 2.5) that pass through the player's figure and fans but stop at anything
// else solid. At the end of the drag the stage's resting bodies are woken for good, so that what
// the fire burns can fall. What the fire does is up to what it touches.
#include "engine/render/ParticleSystem.h"
#include "src/player/SkillPlane.h"

namespace ff {

class NapalmPlaneController : public SkillPlane {
public:
    static constexpr float kFireGravityScale = 2.5f;

    int numberOfArrows = 5;
    float distanceBetweenArrows = 3.0f;  // units
    int dropsPerFrame = 3;
    Ref<ParticleSystem> fire;  // carried by the plane

    bool isFireStarted() const { return fireStarted; }
    bool isFireStopped() const { return fireStopped; }

protected:
    int MarkCount() const override { return numberOfArrows; }
    float MarkSpacing() const override { return distanceBetweenArrows; }
    StrikePathDef PathFrom(Vec2 start) const override;
    void PrepareAim() override { aimGravityScale = kFireGravityScale; }
    void BeforeLaunch() override;
    void Payload() override;
    void OnCrashed() override { StopFire(); }

private:
    void StopFire();

    bool fireStarted = false;
    bool fireStopped = false;
};

}  // namespace ff
