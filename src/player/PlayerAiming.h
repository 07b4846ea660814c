#pragma once
// The gunner's aiming input. A press on the battlefield starts a drag, the drag line follows the
// pointer (the drag pulls away from the target), and the release fires when the force, the
// tutorial window and the shot gate allow it, or cancels the aim. A press with empty slots shakes
// the weapon instead. Also the force rule and the force settings the level loader hands over.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace ff {

class PlayerController;

class PlayerAiming {
public:
    explicit PlayerAiming(PlayerController& owner) : owner(&owner) {}
    void Bind(PlayerController& copy) { owner = &copy; }

    // The drag line (point 0 the drag start, point 1 the pointer) and the marker put at its start.
    void SetDragObjects(Ref<LineRenderer> dragLine, Ref<GameObject> cancelCircle);
    // Forces in units/s; dragFactor per unit of drag.
    void SetForces(float minForce, float maxForce, float dragFactor);
    float MinForce() const { return minForce; }
    float MaxForce() const { return maxForce; }

    void Start();
    // The camera again, and whether this scene shows the dots at all.
    void RecacheCamera();
    // Once a frame: the press, the drag and the release.
    void Update();

    // The force rule: the drag's length times dragFactor up to maxForce, times the weapon's own
    // multiplier; a drag to the right of its start counts only its vertical part.
    float ComputeShotForce(Vec2 start, Vec2 end) const;
    float DragForce() const { return ComputeShotForce(DragStart(), DragEnd()); }
    Vec2 DragStart() const { return DragLinePoint(0); }
    Vec2 DragEnd() const { return DragLinePoint(1); }

    bool IsTutorialAiming() const { return tutorialAiming; }
    // The tutorial window's verdict on the aim (the preview judges it).
    void SetAimAllowed(bool allowed) { aimAllowed = allowed; }
    bool TrajectoryShown() const { return trajectoryShown; }

    // Ends the current aim: crosshair, dots and drag line hidden.
    void ResetShooting();
    // Hides the preview while the pull is too weak; the aim stays confirmed.
    void HideTrajectories();
    void DisableShooting(bool disabled);
    void ShowDragLine(bool shown);

private:
    Vec2 PointerWorld() const;
    Vec2 DragLinePoint(int index) const;
    void SetDragLinePoint(int index, Vec2 point);
    void EmptyPress();
    void AimingStep();
    void AimUpdate();
    void ShowPreviewFirstTime();
    void ReleaseShot();
    void CancelAim();
    void StoreShotDirection();

    PlayerController* owner;
    Ref<LineRenderer> lr;
    Ref<GameObject> cancelCircle;
    Ref<Camera> mainCamera;

    float minForce = 20.0f;
    float maxForce = 39.9f;
    float dragFactor = 6.5838f;

    Vec2 dragStart;
    Vec2 shotDirection{1, 1};
    float aimValue = 0.5f;
    bool dragStarted = false;      // a press began on the battlefield and was neither cancelled nor fired
    bool trajectoryShown = false;  // the preview was switched on during this press
    bool aimConfirmed = false;     // a valid aim was reached during this press
    bool aimAllowed = false;       // the aim passes the tutorial window (always, outside the tutorial)
    bool tutorialAiming = false;
    bool isAimOff = false;       // the player's setting: the normal dots are never shown
    bool previewHidden = false;  // this scene aims without dots
    bool firedThisRelease = false;
};

}  // namespace ff
