/*
 * Turns pointer input into shots. Each frame Update either answers a press without ammo or, while
 * the gate permits aiming, runs the drag, and then looks for a tap in the shop scene. The drag's
 * two points are stored in the line renderer, and both the force and the shot direction are read
 * back from there. A release fires only after a drag begun off the UI, a pull strong enough to
 * confirm the aim, and the gate's consent.
 */
#include "src/player/PlayerAiming.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "src/frame/DebugManager.h"
#include "src/frame/ScenesLoader.h"
#include "src/player/ItemSprites.h"
#include "src/player/LevelLinks.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/PointerUtils.h"
#include "src/player/ShootingManager.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
constexpr float kAimingTimeScale = 0.1f;  // below this the game counts as paused for aiming
// The comparison is strict, so a time scale of exactly 0.1 counts as paused too.
bool GameRuns() {
    return Time::timeScale() > kAimingTimeScale;
}
}  // namespace

void PlayerAiming::SetDragObjects(Ref<LineRenderer> dragLine, Ref<GameObject> circle) {
    lr = std::move(dragLine);
    cancelCircle = std::move(circle);
}

void PlayerAiming::SetForces(float min, float max, float speed) {
    minForce = min;
    maxForce = max;
    ShootingManager::maxForce = max;
    dragFactor = speed;
}

void PlayerAiming::Start() {
    isAimOff = Storage::GetBool("IsAimOff");
    if (lr) lr->SetPositionCount(2);
    mainCamera = Camera::main();

    // Without progress data the tutorial counts as passed. Only an unpassed tutorial on stage
    // index 0 of a progression leaves aimAllowed false, and shots then wait for SetAimAllowed.
    PlayerProgress* progress = PlayerProgress::Instance();
    bool tutorialPassed = !progress || progress->TutorialPassed();
    if (tutorialPassed || !LevelLinks::HasProgression() || LevelLinks::StageIndex() != 0) {
        aimAllowed = true;
    } else {
        tutorialAiming = true;
    }
}

void PlayerAiming::RecacheCamera() {
    mainCamera = Camera::main();
    int scene = ScenesLoader::CurrentScene();
    previewHidden = scene != ScenesLoader::Level_Scene_Index && scene != ScenesLoader::Intro_Scene_Index &&
                    scene != ScenesLoader::Init_Scene_Index;
}

float PlayerAiming::ComputeShotForce(Vec2 start, Vec2 end) const {
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    // Dragging to the right of the start counts only the vertical part of the drag.
    const float distance = dx < 0.0f ? std::fabs(dy) : std::sqrt(dx * dx + dy * dy);
    // The cap comes before the multipliers, so a weapon above 1 can exceed maxForce. With the
    // default settings and multipliers of 1, a drag 4 left and 3 down has length 5 and gives 5 *
    // 6.5838 = 32.9, while 4 right and 3 down counts only 3 and gives 19.8, below the default
    // minForce of 20.
    const WeaponRef& weapon = owner->Rack().ActiveWeapon();
    const float multiplier = weapon ? weapon->forceMultiplyer : 1.0f;
    return multiplier * std::min(distance * dragFactor, maxForce) * DebugManager::ForceMultiplyer();
}

// ---- the frame ----

void PlayerAiming::Update() {
    const ShotGate& gate = owner->Gate();
    if (Input::GetMouseButtonDown(0) && !gate.HasAmmo() && !PointerUtils::IsTouchOverUI()) {
        if (LevelLinks::EndPanelWaiting() && gate.Check(ShotStep::EmptyPress) == ShotBlock::None)
            EmptyPress();
        owner->Preview().SetContainersShown(false);
        ShowDragLine(false);
        dragStarted = false;
    } else if (gate.Check(ShotStep::Aim) == ShotBlock::None &&
               (!PointerUtils::IsTouchOverUI() || dragStarted)) {
        // A drag already begun keeps running over the UI; only a new press there is refused.
        AimingStep();
    }

    if (Input::GetMouseButtonUp(0)) {
        // AimingStep may have fired on this same release; the flag stops the tap from firing a
        // second shot.
        if (!firedThisRelease && gate.Check(ShotStep::Tap) == ShotBlock::None &&
            ScenesLoader::CurrentScene() == ScenesLoader::Shop_Scene_Index) {
            owner->Shooter().Fire(Input::mousePosition());
        }
        firedThisRelease = false;
    }
}

// The slot in use shakes on the weapon bar and the bubble shows its projectile.
void PlayerAiming::EmptyPress() {
    const WeaponRack& rack = owner->Rack();
    int slot = rack.ActiveSlot();
    if (slot < 0 || !rack.WeaponIn(slot)) return;
    const WeaponRef& weapon = rack.WeaponIn(slot);
    LevelLinks::ShakeWeapon(weapon);
    std::shared_ptr<Sprite> image = ItemSprites::LoadProjectile(weapon->projectileImageRef);
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    if (image && holder) holder->ShowNoAmmoSpeech(image);
}

void PlayerAiming::AimingStep() {
    if (Input::GetMouseButtonDown(0) && GameRuns()) {
        dragStart = PointerWorld();
        SetDragLinePoint(0, dragStart);
        dragStarted = true;
        if (tutorialAiming) LevelLinks::HideTrajectory();
    }
    // On the press frame both points are equal and the force is 0, so with a minForce of 0 or more
    // AimUpdate first hides what a cancelled aim left marked as shown.
    if (Input::GetMouseButton(0) && dragStarted) AimUpdate();
    if (!Input::GetMouseButtonUp(0)) return;

    // A weak pull, a swap or an aim outside the tutorial window cancels; the rest of the gate, a
    // pause or an aim never confirmed leaves the release without effect.
    const ShotBlock block = owner->Gate().Check(ShotStep::Fire);
    const bool forceSwapAndTutorialPass =
        DragForce() > minForce && block != ShotBlock::Swapping && aimAllowed;
    if (forceSwapAndTutorialPass && block == ShotBlock::None && GameRuns() && aimConfirmed && dragStarted) {
        ReleaseShot();
    } else if (!forceSwapAndTutorialPass) {
        CancelAim();
    }
}

void PlayerAiming::AimUpdate() {
    const Vec2 pointer = PointerWorld();
    SetDragLinePoint(1, pointer);
    const float force = ComputeShotForce(DragLinePoint(0), pointer);
    // The negated comparison makes a force that is not a number count as too weak. While the
    // tutorial window forbids the aim, a path of more than five points is still enough to show the
    // preview.
    if (!(force > minForce) || !(owner->Preview().PathPointCount() > 5 || aimAllowed)) {
        HideTrajectories();
        return;
    }
    if (!trajectoryShown) ShowPreviewFirstTime();
    // The circle is placed only as the line switches on, so it marks the start and does not follow
    // the pointer.
    if (lr && !lr->enabled()) {
        ShowDragLine(true);
        if (cancelCircle) cancelCircle->transform()->SetPosition(dragStart);
    }
    const Vec2 pull{std::max(dragStart.x - pointer.x, 0.0f), dragStart.y - pointer.y};
    const float angle = Vec2::SignedAngle(owner->transform()->right(), pull);
    // Maps the angle to the animator's range: 0 degrees gives 0.5, 45 gives 0.25, 90 gives 0, and
    // -90 gives 1, which is clamped to 0.999 so the value stays below 1.
    aimValue = Mathf::Clamp((90.0f - angle) / 180.0f, 0.0f, 0.999f);
    owner->Animation().Float("Aim", aimValue);
}

void PlayerAiming::ShowPreviewFirstTime() {
    trajectoryShown = true;
    owner->Animation().Bool("canShoot", true);
    if (!previewHidden) {
        if (PlayerAimPreview::AimAssistShown()) {
            owner->Preview().ShowContainer(true);
        } else if (!isAimOff) {
            owner->Preview().ShowContainer(false);
        }
    }
    LevelLinks::HideHand();
    LevelLinks::ShowTrajectory();
    // Set even when the scene or the player's setting hides the dots, so aiming without them can
    // still fire.
    aimConfirmed = true;
}

void PlayerAiming::ReleaseShot() {
    // Where the shown path stopped, so a run's log tells whether the shot kept to it.
    if (std::optional<Vec2> end = owner->Preview().LastPathEnd()) {
        Log::Info("Shot released: preview ends at (", end->x, ", ", end->y, ")");
    }
    // Must come before the shot, which takes the direction stored here. The line is only disabled,
    // so DragForce can still read its points.
    StoreShotDirection();
    if (owner->Shooter().ShootActiveWeapon(PlayerShooter::DragShot{shotDirection, DragForce()}))
        firedThisRelease = true;
    if (tutorialAiming) {
        LevelLinks::HasShot();
        LevelLinks::HideTrajectory();
        tutorialAiming = false;
    }
    ResetShooting();
}

void PlayerAiming::CancelAim() {
    owner->Preview().SetContainersShown(false);
    owner->Preview().DestroyCrosshair();
    ShowDragLine(false);
    dragStarted = false;
    if (tutorialAiming) LevelLinks::HideTrajectory();
}

void PlayerAiming::StoreShotDirection() {
    shotDirection = DragLinePoint(0) - DragLinePoint(1);
    // Matches the force rule for drags to the right: from (2, 1) to (5, -1) the raw direction (-3,
    // 2) becomes (0, 2), and the force counts the same length of 2.
    shotDirection.x = std::max(shotDirection.x, 0.0f);
    ShowDragLine(false);
    if (DebugManager::ShowLastTrajectory()) {
        owner->Preview().KeepLastTrajectory();
    } else {
        owner->Preview().SetContainersShown(false);
    }
}

void PlayerAiming::ResetShooting() {
    owner->Preview().DestroyCrosshair();
    owner->Preview().SetContainersShown(false);
    ShowDragLine(false);
    dragStarted = false;
    aimConfirmed = false;
    trajectoryShown = false;
}

void PlayerAiming::HideTrajectories() {
    // AimUpdate calls this on every frame of a weak pull; the early return keeps the hand and the
    // containers from being switched again each time.
    if (!trajectoryShown) return;
    trajectoryShown = false;
    owner->Preview().SetContainersShown(false);
    owner->Preview().DestroyCrosshair();
    LevelLinks::ShowHand();
}

void PlayerAiming::DisableShooting(bool disabled) {
    owner->Gate().SetShootingDisabled(disabled);
    owner->Preview().SetContainersShown(false);
}

// ---- the drag line ----

Vec2 PlayerAiming::PointerWorld() const {
    Camera* camera = mainCamera ? mainCamera.Get() : Camera::main();
    Vec2 screen = Input::mousePosition();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Vec2 PlayerAiming::DragLinePoint(int index) const {
    if (!lr || lr->positionCount() <= index) return index == 0 ? dragStart : Vec2{};
    return lr->GetPosition(index);
}

void PlayerAiming::SetDragLinePoint(int index, Vec2 point) {
    if (!lr) return;
    if (lr->positionCount() < 2) lr->SetPositionCount(2);
    lr->SetPosition(index, point);
}

void PlayerAiming::ShowDragLine(bool shown) {
    if (lr) lr->SetEnabled(shown);
    if (!shown && cancelCircle) cancelCircle->SetActive(false);
    if (shown && cancelCircle) cancelCircle->SetActive(true);
}

}  // namespace ff
