#pragma once
// The player gunner: the hub of the figure that stands on the player platform
// (PlayerDynamicHolder), through which the rest of the level reaches it. It owns one piece per
// job and runs them in the frame's order:
//   ShotGate          whether a shot may leave now, and why not
//   PlayerAiming      the drag, its force and its release
//   PlayerAimPreview  the dots, the aim-assist path and the last shot's markers
//   PlayerShooter     the trigger pull, the minigun burst and the recoil
//   WeaponRack        the three slots, their ammunition, launchers and swaps
//   PlayerHealth      damage, death and the revived figure's protection
// The hub itself plays the entry, victory and exit animations and receives the animation events
// and delayed calls by name.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "src/player/PlayerAimPreview.h"
#include "src/player/PlayerAiming.h"
#include "src/player/PlayerAnimation.h"
#include "src/player/PlayerHealth.h"
#include "src/player/PlayerShooter.h"
#include "src/player/PlayerStates.h"
#include "src/player/ShotGate.h"
#include "src/player/WeaponRack.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class Projectile;

class PlayerController : public Component {
public:
    // The scene objects the gunner aims with; the platform's builder makes them once and a
    // revived figure takes them over.
    struct AimObjects {
        Ref<LineRenderer> dragLine;  // point 0 the drag start, point 1 the pointer
        Ref<GameObject> cancelCircle;
        Ref<GameObject> trajectoryParent;
        Ref<GameObject> aimAssistTrajectoryParent;
    };

    Event<const WeaponRef&, Projectile*> shotFired;  // once per shot, with its main projectile
    Event<> attackedCastleEvent;                     // the player's side is attacked: enemies wake
    Event<> inPosition;                              // the figure stands ready after an entry

    // Binds the methods the animation events and delayed calls name.
    PlayerController();
    // A copy's pieces work on the copy.
    PlayerController(const PlayerController& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetAimObjects(const AimObjects& objects);
    // The level's aim settings: forces in units/s, the drag factor per unit, the number of normal
    // dots and whether the last shot's path stays marked.
    void SetAimData(float min, float max, float speed, int points, bool displayLast);

    // ---- entries, victory and exits ----
    void ActivateVictoryAnim(bool restoreShooting);
    void JumpIn();
    void JumpFromMainMenu();
    void ExitAnimation();
    // A figure made to replace a dead one enters with the revive animation of its weapon.
    void EnterRevived(bool minigun);
    PlayerEntryState EntryState() const { return entryState; }
    AudioSource* RunningAudio() const { return runningAudio.Get(); }

    // ---- the pieces ----
    ShotGate& Gate() { return gate; }
    const ShotGate& Gate() const { return gate; }
    PlayerAiming& Aiming() { return aiming; }
    const PlayerAiming& Aiming() const { return aiming; }
    PlayerAimPreview& Preview() { return preview; }
    const PlayerAimPreview& Preview() const { return preview; }
    PlayerShooter& Shooter() { return shooter; }
    const PlayerShooter& Shooter() const { return shooter; }
    WeaponRack& Rack() { return rack; }
    const WeaponRack& Rack() const { return rack; }
    PlayerHealth& Health() { return health; }
    const PlayerHealth& Health() const { return health; }
    PlayerAnimation& Animation() { return animation; }
    const PlayerAnimation& Animation() const { return animation; }

private:
    void BindPieces();
    void BindMethods();

    // Animation events.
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
    // Delayed calls.
    void RecacheCamera();
    void HideEmptyDummyNukes();
    void EndMinigunBurst();
    void FinishVictory();
    void SpawnSoul();
    void DropLauncher();

    PlayerEntryState entryState = PlayerEntryState::run;
    Ref<AudioSource> runningAudio;  // the looping run of the entry
    bool restoreShootingAfterVictory = false;

    PlayerAnimation animation;
    ShotGate gate{*this};
    PlayerAiming aiming{*this};
    PlayerAimPreview preview{*this};
    PlayerShooter shooter{*this};
    WeaponRack rack{*this};
    PlayerHealth health{*this};
};

}  // namespace ff
