#pragma once
// The common part of the nuke and meteor target choosers. The skill slot puts a chooser on the
// battlefield while the player drags the skill's icon and forwards the drag to it: every drag
// predicts where the strike lands and moves the chooser's markers there; the end of the drag
// launches the strike (once). Shooting comes back when the strike is launched or spawned, and
// again whenever the chooser goes, so a chooser dropped before its launch (the icon dragged
// back, the drag cancelled) never leaves the player unable to shoot.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "src/player/StrikePath.h"

namespace ff {

class StrikeChooser : public Component, public IDragHandler, public IEndDragHandler {
public:
    Vec2 fallDirection;
    float fallSpeed = 0.0f;  // units/s
    Vec2 initialVelocity;    // fallDirection x fallSpeed, set when the aim is set up
    Vec2 startPoint;         // where the prediction starts (later: where the strike appears)
    std::vector<Vec2> pathPoints;
    float timeStep = 0.02f;  // s per path step
    int maxPathPoints = 160;
    bool launched = false;

    // The predicted landing point: the last point of the path.
    Vec2 PredictedPoint() const { return pathPoints.empty() ? startPoint : pathPoints.back(); }
    bool isAimSet() const { return aimSet; }

    void Start() override;
    void OnDestroy() override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    // What stops this chooser's strike, from startPoint with initialVelocity.
    virtual StrikePathDef PathDef() const = 0;
    // Shows the markers and sets the first start point; runs once, at the start or the first drag.
    virtual void SetupMarkers() = 0;
    // Moves the markers to a new pointer x (the start point has moved there already).
    virtual void FollowPointer(float x) = 0;
    // The pointer x the strike's start takes.
    virtual float StartX() const = 0;
    virtual void PlaceMarkers() = 0;
    virtual void Launch() = 0;
    virtual void OnChooserDestroyed() {}

    void SetupAim();
    void SimulatePath() { pathPoints = StrikePath::Simulate(PathDef()); }
    // Pauses the falling sound while the game is paused or when `silence` holds; otherwise
    // resumes it when `resume` holds.
    void KeepFallSound(bool silence, bool resume);

    Ref<AudioSource> fallSound;

private:
    bool aimSet = false;
};

}  // namespace ff
