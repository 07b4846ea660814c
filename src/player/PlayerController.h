#pragma once
// The player gunner. A drag on the battlefield aims (the drag pulls away from the target), the
// dots show the coming shot's path, and a release that passes every gate hands the shot to the
// shot spawner. The figure holds three weapon slots with their ammunition, swaps weapons with an
// animation, takes damage from blows and falling pieces, dies as a rag doll and plays its entry,
// victory and exit animations. It stands on the player platform (PlayerDynamicHolder), through
// which the rest of the level reaches it.
//
// Implemented in PlayerController.cpp (life cycle, input and gates), PlayerAiming.cpp (the force
// rule and the shot routine), PlayerAimPreview.cpp (dots, aim-assist dots, markers),
// PlayerWeapons.cpp (slots and swaps) and PlayerHealth.cpp (damage, death, victory, entries).
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/player/PlayerStates.h"
#include "src/progress/WeaponsManager.h"
#include "src/projectiles/Projectile.h"

namespace ff {

struct Collision2D;

class PlayerController : public Component {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kPathBufferSize = 1600;         // points; pointsAmount must stay at 160 or less
    static constexpr float kTutorialForceShare = 0.99f;  // of maxForce, for the tutorial window

    // ---- aiming (scene values) ----
    int pointsAmount = 0;  // path points of the normal preview; x10 for the long previews
    bool SHOOTING_DISABLED = false;
    Ref<LineRenderer> lr;  // the drag line: point 0 the drag start, point 1 the pointer
    Ref<GameObject> cancelCircle;
    Ref<GameObject> trajectoryParent;
    Ref<GameObject> aimAssistTrajectoryParent;
    std::array<Ref<Transform>, kSlotCount> projectileSpawnPsns;
    std::array<Ref<SpriteRenderer>, kSlotCount> WeaponMainSprites;
    std::array<Ref<Animator>, kSlotCount> weaponAnimators;  // the slot whose launcher is active is in use
    std::array<Ref<ParticleSystem>, kSlotCount> weaponOverheat;
    std::vector<Ref<SpriteRenderer>> scopes;
    Ref<Animator> anim;
    Event<const WeaponRef&, Projectile*> shotFired;  // once per shot, with its main projectile
    bool canShoot = false;                           // set by the entry animation's landing
    bool isDead = false;

    // ---- aim preview (scene values) ----
    std::string trajectoryPoint = "PlayerTrajectoryDot";  // template keys
    std::string aimAssistTrajectoryPoint = "PlayerAimAssistDot";
    std::string aimAssistCrosshair = "PlayerAimAssistCrosshair";
    std::string pastTrajectoryPoint = "PlayerPastTrajectoryPoint";
    std::vector<Ref<SpriteRenderer>> trajectoryPoints;
    std::vector<Ref<SpriteRenderer>> aimAssistTrajectoryPoints;
    std::vector<Ref<SpriteRenderer>> aimAssistTrajectoryGlows;
    Ref<GameObject> previousTrajectory;
    std::vector<Ref<GameObject>> previousTrajectoryPoints;
    std::shared_ptr<Sprite> xSprite;       // tutorial: wrong aim
    std::shared_ptr<Sprite> circleSprite;  // tutorial: right aim

    // ---- weapons and health ----
    float speedThresholdForDamage = 6.0f;  // units/s a structure piece must exceed to hurt
    float damageMultiplier = 0.1f;
    int defaultPlayerHP = 100;
    bool GOD_MODE = false;
    Ref<Transform> bloodSpawnPosition;
    std::array<Ref<SpriteRenderer>, kSlotCount> secondaryWeaponSR;
    std::array<Ref<SpriteRenderer>, kSlotCount> dummyMiniNukes;
    std::array<Ref<SpriteRenderer>, kSlotCount> miniNukeBarometers;
    std::vector<Ref<Collider2D>> bodyparts;  // parts 1 and 3 inherit the platform's speed at death
    Ref<AudioSource> runningAudio;
    std::array<WeaponRef, kSlotCount> Weapons;
    std::array<int, kSlotCount> Ammo{};
    WeaponRef activeWeapon;
    int activeWeaponIndex = 0;
    int healthPoints = 0;
    Event<> attackedCastleEvent;
    Event<> inPosition;
    Event<> hpChanged;
    PlayerEntryState entryState = PlayerEntryState::run;
    PlayerAnimState state = PlayerAnimState::idle;

    // Binds the methods the animation events and delayed calls name.
    PlayerController();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- aiming and firing ----
    void SetAimData(float min, float max, float speed, int points, bool displayLast);
    float ComputeShotForce(Vec2 start, Vec2 end) const;
    bool HasAmmo();
    void Fire(Vec2 screenPoint);
    void ResetShooting();
    void HideTrajectories();
    void DisableShooting(bool disabled);
    void ResetRecoil(PooledObjectType kind);
    void ShowScope();
    void HideScope();
    // The first slot whose launcher is shown, or -1.
    int ActiveSlot() const;
    float MinForce() const { return minForce; }
    float MaxForce() const { return maxForce; }
    WeaponSwapState SwapState() const { return swapState; }
    bool IsMinigunFiring() const { return minigunFiring; }
    bool IsTutorialAiming() const { return tutorialAiming; }

    // ---- aim preview ----
    void CreateTrajectoryDots();
    void CreateAimAssistDots();
    void CreatePreviousTrajectory();
    int ComputePath(std::span<Vec2> buffer, int count, bool aimAssist);
    // The flight of the slot's projectile, read from its template; null while that still loads.
    const ShotFlight* ShotFlightOf(int slot) const;
    void UpdateTrajectoryDots();
    void ShowAimAssistTrajectory();
    void PlacePreviousTrajectory(GameObject* projectile);

    // ---- weapons ----
    void SetWeapons(const std::vector<WeaponRef>& weapons);
    void SetWeapon(int slot, WeaponRef weapon, int weaponId);
    void AddAmmo(const WeaponRef& weapon, int amount);
    void ChangeWeapon(const WeaponRef& weapon, bool preview);
    void SetWeaponForPreview(const WeaponRef& weapon);

    // ---- health, death, victory, entries ----
    void ReceiveDamage(int damage, Vec2 hitPosition, bool flag);
    void ReceiveDamageFromCollider(const Collider2D* hit, Vec2 hitPosition, int damage);
    void Die(bool flag, Vec2 hitPosition);
    void AddArmorHealth(int bonus);
    void ActivateVictoryAnim(bool restoreShooting);
    void FinishVictory();
    void JumpIn();
    void JumpFromMainMenu();
    void ExitAnimation();
    void IgnoreCollisionWith(Collider2D* other, bool ignore);
    void TransferVelocity(Vec2 velocity);
    // A body part touched something (PlayerBodyPart).
    void OnBodyPartHit(const Collision2D& collision);

    // ---- animation events ----
    void SwitchWeapons();
    void EnableShoot();
    void CanShoot();
    void StopPlayer();
    void SpawnBlast();
    void StartRunningSound();
    void StopRunning();
    void JumpLandingSound();
    void ActivateDust();
    void ExitSound();

private:
    // Aim settings.
    float minForce = 20.0f;
    float maxForce = 39.9f;
    float dragFactor = 6.5838f;
    int dotCount = 12;
    bool showPreviousTrajectory = false;

    // Aiming state.
    Ref<Camera> mainCamera;
    Vec2 dragStart;
    Vec2 shotDirection{1, 1};
    float aimValue = 0.5f;
    bool dragStarted = false;
    bool trajectoryShown = false;
    bool aimConfirmed = false;
    bool aimAllowed = false;
    bool tutorialAiming = false;
    bool isAimOff = false;
    bool previewHidden = false;
    bool recoilActive = false;
    float recoilPhase = 0.0f;
    bool minigunFiring = false;
    bool isSwitchingWeapon = false;
    WeaponSwapState swapState = WeaponSwapState::none;
    bool firedThisRelease = false;
    int cachedSceneIndex = -1;
    Ref<GameObject> crosshair;

    // Preview state.
    std::vector<Vec2> pathBuffer = std::vector<Vec2>(kPathBufferSize);
    int pathPointCount = 0;
    float aimAssistPhase = 0.0f;
    int previousTrajectoryPointCount = 80;
    RoutineHandle previousTrajectoryRoutine;
    Color lastTrajectoryColor{1, 1, 1, 0.6f};

    // Tutorial shot gate: every shot waits for its projectile to end.
    Subscription tutorialShotGate;
    Subscription tutorialProjectileEnd;
    Ref<Projectile> gatedProjectile;
    bool waitingForShotEnd = false;

    // Weapons and health state.
    std::array<Ref<PolygonCollider2D>, kSlotCount> weaponColliders;
    std::array<Ref<PolygonCollider2D>, kSlotCount> secondaryWeaponColliders;
    std::vector<Ref<Collider2D>> allColliders;
    // The flight read from each slot's projectile template, with the kind it was read for.
    struct SlotFlight {
        PooledObjectType kind;
        ShotFlight flight;
    };
    std::array<std::optional<SlotFlight>, kSlotCount> slotFlights;
    bool previewSwap = false;
    bool restoreShootingAfterVictory = false;
    bool launcherDropped = false;

    // Aiming (PlayerController.cpp, PlayerAiming.cpp).
    Vec2 PointerWorld() const;
    Vec2 DragLinePoint(int index) const;
    void SetDragLinePoint(int index, Vec2 point);
    void ShowDragLine(bool shown);
    void SetContainersShown(bool shown);
    void OutOfAmmoPress();
    void AimingStep();
    void AimUpdate();
    void ReleaseShot();
    void CancelAim();
    void StoreShotDirection();
    void KeepLastTrajectory();
    void ShootActiveWeapon(bool singleTapShooting);
    void ArmTutorialShotGate();
    void EndMinigunBurst();
    void HideEmptyDummyNukes();
    void RecoilStep();
    void RecacheCamera();

    // Preview (PlayerAimPreview.cpp).
    bool PreviewAllowed() const;
    void DestroyCrosshair();
    static bool InsideTutorialWindow(float force, float maxForce, Vec2 dragDirection);
    // Runs on the persistent routine host, so it holds handles only.
    static Routine ShowPreviousTrajectory(Ref<GameObject> projectile, std::vector<Ref<GameObject>> markers,
                                          int lastPointShown);

    // Weapons (PlayerWeapons.cpp).
    void ApplyWeaponLook(int slot, const Weapon& weapon);
    void LoadShotFlight(int slot, PooledObjectType kind);
    void ShowLauncher(int slot);
    void AddWeaponColliders(int slot);
    void PutPreviewWeaponInSlot0();

    // Health (PlayerHealth.cpp).
    void RagDoll(Vec2 hitPosition);
    void DropLauncher();
    void SpawnSoul();
    void SetBodyPartsTrigger(bool trigger);
    void ClearProtectionIfStageRuns();

    // Animator parameters; every call is skipped without an animator.
    void AnimBool(const char* name, bool value);
    void AnimInt(const char* name, int value);
    void AnimFloat(const char* name, float value);
    void AnimTrigger(const char* name);
    void SetState(PlayerAnimState value);
    bool ActiveIsMinigun() const;
    PlayerAnimState IdleState() const;
};

}  // namespace ff
