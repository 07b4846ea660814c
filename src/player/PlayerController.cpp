#include "src/player/PlayerController.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "src/frame/DebugManager.h"
#include "src/frame/ScenesLoader.h"
#include "src/player/ItemSprites.h"
#include "src/player/LevelLinks.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/PointerUtils.h"
#include "src/player/ShootingManager.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
constexpr float kAimingTimeScale = 0.1f;  // below this the game counts as paused for aiming
bool GameRuns() {
    return Time::timeScale() > kAimingTimeScale;
}
}  // namespace

PlayerController::PlayerController() {
    BindMethod("SwitchWeapons", &PlayerController::SwitchWeapons);
    BindMethod("EnableShoot", &PlayerController::EnableShoot);
    BindMethod("CanShoot", &PlayerController::CanShoot);
    BindMethod("StopPlayer", &PlayerController::StopPlayer);
    BindMethod("SpawnBlast", &PlayerController::SpawnBlast);
    BindMethod("StartRunningSound", &PlayerController::StartRunningSound);
    BindMethod("StopRunning", &PlayerController::StopRunning);
    BindMethod("JumpLandingSound", &PlayerController::JumpLandingSound);
    BindMethod("ActivateDust", &PlayerController::ActivateDust);
    BindMethod("ExitSound", &PlayerController::ExitSound);
    BindMethod("RecacheCamera", &PlayerController::RecacheCamera);
    BindMethod("HideEmptyDummyNukes", &PlayerController::HideEmptyDummyNukes);
    BindMethod("EndMinigunBurst", &PlayerController::EndMinigunBurst);
    BindMethod("FinishVictory", &PlayerController::FinishVictory);
    BindMethod("SpawnSoul", &PlayerController::SpawnSoul);
    BindMethod("DropLauncher", &PlayerController::DropLauncher);
}

void PlayerController::Awake() {
    if (!anim) anim = GetComponent<Animator>();
    allColliders.clear();
    for (Collider2D* collider : GetComponentsInChildren<Collider2D>(true)) allColliders.push_back(collider);
    Weapons = {};
    Ammo = {};
    activeWeapon = nullptr;
    healthPoints = defaultPlayerHP;
}

void PlayerController::Start() {
    AnimInt("entryState", static_cast<int>(entryState));
    CreateTrajectoryDots();
    CreateAimAssistDots();
    isAimOff = Storage::GetBool("IsAimOff");
    if (lr) lr->SetPositionCount(2);
    mainCamera = Camera::main();
    Invoke("RecacheCamera", 1.5f);

    PlayerProgress* progress = PlayerProgress::Instance();
    bool tutorialPassed = !progress || progress->TutorialPassed();
    if (tutorialPassed || !LevelLinks::HasProgression() || LevelLinks::StageIndex() != 0) {
        aimAllowed = true;
    } else {
        tutorialAiming = true;
    }
}

void PlayerController::RecacheCamera() {
    mainCamera = Camera::main();
    int scene = ScenesLoader::CurrentScene();
    previewHidden = scene != ScenesLoader::Level_Scene_Index && scene != ScenesLoader::Intro_Scene_Index &&
                    scene != ScenesLoader::Init_Scene_Index;
}

void PlayerController::OnDestroy() {
    if (crosshair) Destroy(crosshair.Get());
}

// ---- the frame ----

void PlayerController::Update() {
    if (waitingForShotEnd && !gatedProjectile) {
        // The gated projectile vanished without ending: the next shot must not wait forever.
        waitingForShotEnd = false;
        canShoot = true;
    }
    if (Input::GetMouseButtonDown(0) && !HasAmmo() && !PointerUtils::IsTouchOverUI()) {
        if (!isDead && LevelLinks::EndPanelWaiting() && swapState == WeaponSwapState::none &&
            ShootingManager::CanShoot) {
            OutOfAmmoPress();
        }
        SetContainersShown(false);
        ShowDragLine(false);
        dragStarted = false;
    } else if (canShoot && ShootingManager::CanShoot && !minigunFiring && !SHOOTING_DISABLED &&
               (!PointerUtils::IsTouchOverUI() || dragStarted)) {
        AimingStep();
    }

    if (Input::GetMouseButtonUp(0)) {
        if (!firedThisRelease && canShoot && !isSwitchingWeapon && !minigunFiring &&
            ScenesLoader::CurrentScene() == ScenesLoader::Shop_Scene_Index) {
            Fire(Input::mousePosition());
        }
        firedThisRelease = false;
    }
    RecoilStep();
}

void PlayerController::FixedUpdate() {
    if (!canShoot || !ShootingManager::CanShoot || SHOOTING_DISABLED) return;
    if (LevelLinks::IsAimAssistOn() || DebugManager::ShowFullTrajectory()) {
        ShowAimAssistTrajectory();
    } else {
        UpdateTrajectoryDots();
    }
}

void PlayerController::LateUpdate() {
    Animator* launcher = weaponAnimators[0].Get();
    if (previewSwap && launcher && launcher->enabled() && !minigunFiring && activeWeapon &&
        WeaponMainSprites[0]) {
        if (auto sprite = ItemSprites::Load(activeWeapon->imageRef)) WeaponMainSprites[0]->sprite = sprite;
    }
}

void PlayerController::OutOfAmmoPress() {
    int slot = ActiveSlot();
    if (slot < 0 || !Weapons[static_cast<size_t>(slot)]) return;
    const WeaponRef& weapon = Weapons[static_cast<size_t>(slot)];
    LevelLinks::ShakeWeapon(weapon);
    std::shared_ptr<Sprite> image = ItemSprites::LoadProjectile(weapon->projectileImageRef);
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    if (image && holder) holder->ShowNoAmmoSpeech(image);
}

void PlayerController::AimingStep() {
    if (Input::GetMouseButtonDown(0) && GameRuns()) {
        dragStart = PointerWorld();
        SetDragLinePoint(0, dragStart);
        dragStarted = true;
        if (tutorialAiming) LevelLinks::HideTrajectory();
    }
    if (Input::GetMouseButton(0) && dragStarted) AimUpdate();
    if (!Input::GetMouseButtonUp(0)) return;

    const float force = ComputeShotForce(DragLinePoint(0), DragLinePoint(1));
    const bool forceSwapAndTutorialPass =
        force > minForce && swapState == WeaponSwapState::none && aimAllowed;
    if (forceSwapAndTutorialPass && GameRuns() && aimConfirmed && dragStarted && HasAmmo()) {
        ReleaseShot();
    } else if (!forceSwapAndTutorialPass) {
        CancelAim();
    }
}

void PlayerController::AimUpdate() {
    const Vec2 pointer = PointerWorld();
    SetDragLinePoint(1, pointer);
    const float force = ComputeShotForce(DragLinePoint(0), pointer);
    if (!(force > minForce) || !(pathPointCount > 5 || aimAllowed)) {
        HideTrajectories();
        return;
    }
    if (!trajectoryShown) {
        trajectoryShown = true;
        AnimBool("canShoot", true);
        if (!SHOOTING_DISABLED && !previewHidden) {
            if (LevelLinks::IsAimAssistOn() || DebugManager::ShowFullTrajectory()) {
                if (aimAssistTrajectoryParent) aimAssistTrajectoryParent->SetActive(true);
            } else if (!isAimOff && trajectoryParent) {
                trajectoryParent->SetActive(true);
            }
        }
        LevelLinks::HideHand();
        LevelLinks::ShowTrajectory();
        aimConfirmed = true;
    }
    if (lr && !lr->enabled()) {
        ShowDragLine(true);
        if (cancelCircle) cancelCircle->transform()->SetPosition(dragStart);
    }
    const Vec2 pull{std::max(dragStart.x - pointer.x, 0.0f), dragStart.y - pointer.y};
    const float angle = Vec2::SignedAngle(transform()->right(), pull);
    aimValue = Mathf::Clamp((90.0f - angle) / 180.0f, 0.0f, 0.999f);
    AnimFloat("Aim", aimValue);
}

void PlayerController::ReleaseShot() {
    // Where the shown path stopped, so a run's log tells whether the shot kept to it.
    if (pathPointCount > 0) {
        const Vec2 end = pathBuffer[static_cast<size_t>(pathPointCount - 1)];
        Log::Info("Shot released: preview ends at (", end.x, ", ", end.y, ")");
    }
    StoreShotDirection();
    ShootActiveWeapon(false);
    if (tutorialAiming) {
        LevelLinks::HasShot();
        LevelLinks::HideTrajectory();
        tutorialAiming = false;
    }
    ResetShooting();
}

void PlayerController::CancelAim() {
    SetContainersShown(false);
    DestroyCrosshair();
    ShowDragLine(false);
    dragStarted = false;
    if (tutorialAiming) LevelLinks::HideTrajectory();
}

void PlayerController::ResetShooting() {
    DestroyCrosshair();
    SetContainersShown(false);
    ShowDragLine(false);
    dragStarted = false;
    aimConfirmed = false;
    trajectoryShown = false;
}

void PlayerController::HideTrajectories() {
    if (!trajectoryShown) return;
    trajectoryShown = false;
    SetContainersShown(false);
    DestroyCrosshair();
    LevelLinks::ShowHand();
}

void PlayerController::DisableShooting(bool disabled) {
    SHOOTING_DISABLED = disabled;
    SetContainersShown(false);
}

bool PlayerController::HasAmmo() {
    if (isDead) return false;
    if (DebugManager::IsInfAmmoON()) return true;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Animator* launcher = weaponAnimators[static_cast<size_t>(slot)].Get();
        if (launcher && launcher->gameObject()->activeSelf() && Ammo[static_cast<size_t>(slot)] > 0)
            return true;
    }
    if (cachedSceneIndex < 0) cachedSceneIndex = ScenesLoader::CurrentScene();
    return cachedSceneIndex != ScenesLoader::Level_Scene_Index;
}

int PlayerController::ActiveSlot() const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Animator* launcher = weaponAnimators[static_cast<size_t>(slot)].Get();
        if (launcher && launcher->gameObject()->activeSelf()) return slot;
    }
    return -1;
}

// ---- drag line and containers ----

Vec2 PlayerController::PointerWorld() const {
    Camera* camera = mainCamera ? mainCamera.Get() : Camera::main();
    Vec2 screen = Input::mousePosition();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Vec2 PlayerController::DragLinePoint(int index) const {
    if (!lr || lr->positionCount() <= index) return index == 0 ? dragStart : Vec2{};
    return lr->GetPosition(index);
}

void PlayerController::SetDragLinePoint(int index, Vec2 point) {
    if (!lr) return;
    if (lr->positionCount() < 2) lr->SetPositionCount(2);
    lr->SetPosition(index, point);
}

void PlayerController::ShowDragLine(bool shown) {
    if (lr) lr->SetEnabled(shown);
    if (!shown && cancelCircle) cancelCircle->SetActive(false);
    if (shown && cancelCircle) cancelCircle->SetActive(true);
}

void PlayerController::SetContainersShown(bool shown) {
    if (trajectoryParent) trajectoryParent->SetActive(shown);
    if (aimAssistTrajectoryParent) aimAssistTrajectoryParent->SetActive(shown);
}

// ---- animator parameters ----

void PlayerController::AnimBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}
void PlayerController::AnimInt(const char* name, int value) {
    if (anim) anim->SetInteger(name, value);
}
void PlayerController::AnimFloat(const char* name, float value) {
    if (anim) anim->SetFloat(name, value);
}
void PlayerController::AnimTrigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}
void PlayerController::SetState(PlayerAnimState value) {
    state = value;
    AnimInt("state", static_cast<int>(value));
}

bool PlayerController::ActiveIsMinigun() const {
    return activeWeapon && ShootingManager::IsMinigun(*activeWeapon);
}

PlayerAnimState PlayerController::IdleState() const {
    return ActiveIsMinigun() ? PlayerAnimState::minigunIdle : PlayerAnimState::idle;
}

}  // namespace ff
