/*
 * Connects the gunner's pieces to the engine: frames, animation events and delayed calls arrive
 * here and are passed on to the gate, aiming, preview, shooter, rack, health and animation. JumpIn
 * and the victory pose close shooting; CanShoot opens it on landing, and FinishVictory sets it to
 * what the victory's caller asked for. The pieces point back to their controller, so a copy has to
 * rebind them before use.
 */
#include "src/player/PlayerController.h"

#include "engine/core/Random.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/player/LevelLinks.h"
#include "src/player/PlayerDynamicHolder.h"

namespace ff {

namespace {
void PlayEvent(AudioEventType type) {
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(type); });
}
void PlayEventDelayed(AudioEventType type, float delay) {
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEventDelayed(type, false, delay); });
}
}  // namespace

PlayerController::PlayerController() {
    BindMethods();
}

PlayerController::PlayerController(const PlayerController& other)
    : Component(other),
      shotFired(other.shotFired),
      attackedCastleEvent(other.attackedCastleEvent),
      inPosition(other.inPosition),
      entryState(other.entryState),
      runningAudio(other.runningAudio),
      restoreShootingAfterVictory(other.restoreShootingAfterVictory),
      animation(other.animation),
      gate(other.gate),
      aiming(other.aiming),
      preview(other.preview),
      shooter(other.shooter),
      rack(other.rack),
      health(other.health) {
    // The copied pieces still point at the other controller; without this they would read and
    // change that one.
    BindPieces();
}

void PlayerController::BindPieces() {
    gate.Bind(*this);
    aiming.Bind(*this);
    preview.Bind(*this);
    shooter.Bind(*this);
    rack.Bind(*this);
    health.Bind(*this);
}

// Delayed calls name their method by string, so a name given to Invoke must be bound here with the
// same spelling.
void PlayerController::BindMethods() {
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

void PlayerController::SetAimObjects(const AimObjects& objects) {
    aiming.SetDragObjects(objects.dragLine, objects.cancelCircle);
    preview.SetContainers(objects.trajectoryParent, objects.aimAssistTrajectoryParent);
}

void PlayerController::SetAimData(float min, float max, float speed, int points, bool displayLast) {
    aiming.SetForces(min, max, speed);
    preview.SetDotSettings(points, displayLast);
}

// ---- the frame ----

void PlayerController::Awake() {
    // An animator set beforehand is kept; the figure's own component is only the fallback.
    if (!animation.Get()) animation.SetAnimator(GetComponent<Animator>());
    health.Awake();
    rack.Clear();
}

void PlayerController::Start() {
    animation.Int("entryState", static_cast<int>(entryState));
    preview.CreateTrajectoryDots();
    preview.CreateAimAssistDots();
    aiming.Start();
    Invoke("RecacheCamera", 1.5f);
}

void PlayerController::Update() {
    // The gate goes first, so that its state is up to date when the aiming asks it in the same
    // frame.
    gate.Update();
    aiming.Update();
    shooter.RecoilStep();
}

void PlayerController::FixedUpdate() {
    if (gate.Check(ShotStep::Preview) == ShotBlock::None) preview.FixedStep();
}

void PlayerController::LateUpdate() {
    rack.LateUpdate();
}

void PlayerController::OnDestroy() {
    preview.DestroyCrosshair();
}

// ---- victory, entries and exits ----

void PlayerController::ActivateVictoryAnim(bool restoreShooting) {
    health.SetGodMode(true);
    Required<PlayerDynamicHolder>([&](PlayerDynamicHolder& holder) { holder.FreezeRotation(); });
    PlayEventDelayed(AudioEventType::Player_Victory, 0.4f);

    // Kept for FinishVictory, which runs later through Invoke and hands it to the gate.
    restoreShootingAfterVictory = restoreShooting;
    // Ends a drag in progress. The tutorial's trajectory is not part of that reset, hence the
    // separate call after it.
    aiming.ResetShooting();
    if (aiming.IsTutorialAiming()) LevelLinks::HideTrajectory();
    aiming.ShowDragLine(false);
    gate.SetCanShoot(false);
    animation.Bool("canShoot", false);
    animation.Bool("IsAfterVictory", true);

    const int pose = Random::Range(0, 3);
    // The pose is added to the first state of its family, so the enum must keep each family's
    // victory states consecutive: pose 2 without a minigun is victory1 + 2. Pose 0 lasts 3.4
    // seconds, any other 1.65.
    const int first = static_cast<int>(rack.ActiveIsMinigun() ? PlayerAnimState::victoryMinigun1
                                                              : PlayerAnimState::victory1);
    animation.SetState(static_cast<PlayerAnimState>(first + pose));
    const float duration = pose == 0 ? 3.4f : 1.65f;
    LevelLinks::DisableWeaponButtons();
    LevelLinks::SetPlayerVictory(true);
    // Finished even without a weapon bar, so the figure never stays unable to shoot.
    Invoke("FinishVictory", duration);
    // The body parts stay triggers for the length of the pose; FinishVictory sets them back.
    health.SetBodyPartsTrigger(true);
}

void PlayerController::FinishVictory() {
    // A gunner who died during the pose must not get shooting or an idle state back from this
    // delayed call.
    if (health.IsDead()) return;
    gate.SetCanShoot(restoreShootingAfterVictory);
    animation.SetState(rack.IdleState());
    LevelLinks::SetPlayerVictory(false);
    LevelLinks::EnableWeaponButtons();
    health.SetBodyPartsTrigger(false);
    if (LevelLinks::StageCount() > 1 && LevelLinks::SecondStageActive()) attackedCastleEvent.Raise();
}

// Shooting stays closed for the length of the entry; CanShoot opens it again on landing.
void PlayerController::JumpIn() {
    gate.SetCanShoot(false);
    animation.Bool("canShoot", false);
    if (Animator* anim = animation.Get())
        anim->Play(rack.ActiveIsMinigun() ? "Base Layer.Enter.Jump In Minigun" : "Base Layer.Enter.Jump In",
                   0, 0.0f);
    LevelLinks::DisableWeaponButtons();
}

void PlayerController::JumpFromMainMenu() {
    if (Animator* anim = animation.Get()) anim->Play("Base Layer.Jump_To_Shop", 0, 0.0f);
    PlayEventDelayed(AudioEventType::Jumping_Off, 0.3f);
}

void PlayerController::ExitAnimation() {
    const bool second = Random::Range(0, 2) == 1;
    if (rack.ActiveIsMinigun()) {
        animation.SetState(second ? PlayerAnimState::exitMinigun2 : PlayerAnimState::exitMinigun1);
    } else {
        animation.SetState(second ? PlayerAnimState::exit2 : PlayerAnimState::exit1);
    }
}

void PlayerController::EnterRevived(bool minigun) {
    // The entry state is stored as well as sent, so a Start that runs after this sends the revive
    // entry and not the earlier one.
    entryState = minigun ? PlayerEntryState::reviveMinigun : PlayerEntryState::revive;
    animation.Int("entryState", static_cast<int>(entryState));
    animation.SetState(minigun ? PlayerAnimState::minigunIdle : PlayerAnimState::idle);
}

// ---- animation events ----

void PlayerController::SwitchWeapons() {
    rack.SwitchWeapons();
}

void PlayerController::EnableShoot() {
    rack.EndSwap();
}

// The landing of an entry.
void PlayerController::CanShoot() {
    gate.SetCanShoot(true);
    animation.Bool("canShoot", true);
    // Cleared here and not in FinishVictory, so the parameter stays set from the victory pose
    // until the next landing.
    animation.Bool("IsAfterVictory", false);
    health.EndProtectionIfStageRuns();
    LevelLinks::EnableWeaponButtons();
    // Raised last, so listeners find the gate open and the weapon buttons already enabled.
    inPosition.Raise();
}

void PlayerController::StopPlayer() {
    if (Animator* anim = animation.Get()) anim->Play("Recoil Layer.NULL");
    LevelLinks::SetPlayerMoving(false);
    LevelLinks::EnableWeaponButtons();
}

void PlayerController::SpawnBlast() {
    health.SpawnReviveBlast();
}

void PlayerController::StartRunningSound() {
    Required<SoundManager>([&](SoundManager& sound) {
        // The handle is kept because StopRunning needs it to end the repeating sound.
        runningAudio = sound.PlayEventRepeatable(AudioEventType::Player_Running, 0.0f);
    });
}

void PlayerController::StopRunning() {
    // The object is destroyed while the handle still leads to it; the reset then makes a second
    // StopRunning skip this step.
    if (runningAudio) Destroy(runningAudio->gameObject());
    runningAudio.Reset();
    PlayEvent(AudioEventType::Player_Stop_Running);
}

void PlayerController::JumpLandingSound() {
    PlayEvent(AudioEventType::PlayerLanding);
}

void PlayerController::ActivateDust() {}

void PlayerController::ExitSound() {
    PlayEvent(AudioEventType::Pop_up);
}

// ---- delayed calls ----

void PlayerController::RecacheCamera() {
    aiming.RecacheCamera();
}

void PlayerController::HideEmptyDummyNukes() {
    rack.HideEmptyDummyNukes();
}

void PlayerController::EndMinigunBurst() {
    shooter.EndMinigunBurst();
}

void PlayerController::SpawnSoul() {
    health.SpawnSoul();
}

void PlayerController::DropLauncher() {
    rack.DropActiveLauncher();
}

}  // namespace ff
