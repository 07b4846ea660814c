#pragma once
// What the cannoneer and the mortar crew share: the pose before the alert, the alert, the aim
// pick (AimPick) and the approach of the gun's "Aim" blend, the ball they fire from the gun's
// muzzle, the victory pose, the falls the holder reports, body contacts, fire and death. Each kind
// adds its shot cycle (GretchinCannoneer, MortarController); the gun is a CrewGun beside them.
//
// A shot strength of 0 means "reach the player": the ball leaves with the launch speed that carries
// it along the barrel onto the player (BallisticAim); shots drawn from the miss range then fly
// short or long by the ballistic miss offsets.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "src/enemies/BallisticAim.h"
#include "src/enemies/BowTroop.h"
#include "src/enemies/EnemyController.h"
#include "src/enemies/EnemyDynamicHolder.h"

namespace ff {

class CrewGun;

// The animator's "state" (the mortar crew uses the last two as well).
enum class GunCrewState {
    idleSleeping = 0,
    alert = 1,
    startAim = 2,
    aim = 3,
    endAim = 4,
    shoot = 5,
    idle = 6,
    falling = 7,
    victory1 = 8,
    victory2 = 9,
    victory3 = 10,
    looseFooting = 11,
    jump = 12,
    startingIdle = 13,
    idleLooking = 14,
    idleStretching = 15,
    idleFlailing = 16,
    idleYawing = 17,
    idleStanding = 18,
    idleAlert1 = 19,
    idleAlert2 = 20,
    idleAlert3 = 21,
    recharge_ammo = 22,
    reset_cannon = 23,
};

class GunCrew : public EnemyController, public IFallingEnemy {
public:
    static constexpr float kAimTolerance = 0.01f;
    static constexpr float kPickThreshold = 0.1f;  // s of pick delay left when the next aim starts
    static constexpr float kFlashTime = 0.1f;      // s the muzzle flash shows
    static constexpr const char* kDeadLayer = "deadBody";
    static constexpr const char* kJumpLayer = "jumpingCrew";

    // Tuning.
    BowIdleType idleType = BowIdleType::Sleeping;
    int minMissShots = 0;
    int maxMissShots = 0;
    float minMissAngle = 0.5f;  // "Aim" blend values
    float maxMissAngle = 0.9f;
    float minAimAngle = 0.5f;
    float maxAimAngle = 0.9f;
    float shootStrength = 0.0f;  // N*s of the ball; 0: reach the player (above)
    float speedOfAiming = 1.0f;
    BallisticTuning reach;  // the ceiling and the miss offsets of the reach speed (hits take no spread)

    // Scene references.
    Ref<CrewGun> gun;
    Ref<Transform> cannonBody;          // the barrel's moving transform
    std::string projectile;             // template key of the ball
    Ref<Transform> projectilePosition;  // the muzzle
    Ref<Transform> projectileBreech;    // behind it on the barrel: the ball leaves breech to muzzle
    Ref<GameObject> shootFX;            // the muzzle flash
    Ref<GameObject> alertMark;
    Ref<GameObject> sleepEffect;
    Ref<Collider2D> woodBlock;
    std::vector<Ref<Collider2D>> bodyparts;
    Ref<EnemyDynamicHolder> holder;

    GunCrew();

    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    void BodyContactChild(const Collision2D& contact) override;
    void BodyParticleHitChild(GameObject* particles) override;
    void FreeFall() override;
    void LooseFooting() override;
    void Jump() override;
    void Alert() override;
    // True while stumbling or jumping: the gun breaking then leaves the crew alive.
    bool HasLostBalance() const;
    // The crew's own break of its gun: the pieces fly apart.
    void DestroyCannon();
    // Every body-part collider of the crew ignores the collider.
    void IgnoreCollisionWithBodyparts(Collider2D* collider);

    // Animation events.
    virtual void Alerted() = 0;
    void ReAlert();
    void Aim();
    void SwitchIdleAnim();
    void Launch();
    void Sleeping();
    void Talking();
    void IgnoreCollision();
    void StopIgnoreCollision();

    GunCrewState state() const { return animState; }
    bool alertedNow() const { return alerted; }
    bool isTargetPicked() const { return targetPicked; }
    bool isAimReached() const { return aimReached; }
    float aimTarget() const { return target; }
    int shotsFired() const { return fired; }
    // The unit direction a ball leaves along.
    Vec2 BarrelDirection() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    // "Aim" per second of the approach (before speedOfAiming).
    virtual float AimRate() const = 0;
    // Once per shot, when the approach reaches the target.
    virtual void OnAimReached() = 0;
    // Idle has waited out its pause.
    virtual void OnPauseOver() = 0;
    // Every physics step while alive, after the approach.
    virtual void OnFixedStep() {}
    // A new target has just been drawn.
    virtual void OnAimPicked() {}
    // Clears a shot in progress (the victory runs it too).
    virtual void ShotReset();
    virtual bool LoopRotationSound() const { return false; }

    void SetState(GunCrewState value) { animState = value; }
    void FireBall();
    void StopRotationSound();
    void SetGunAim(float value);
    float GunAim() const;
    Rigidbody2D* HolderBody() const;

    Ref<Animator> animator;
    bool alerted = false;
    bool victory = false;
    bool targetPicked = false;
    bool aimReached = false;
    bool aimEnded = false;
    float target = 0.0f;
    float pickDelay = 0.0f;
    int shotIndex = 1;
    int missShotCount = 2;
    bool currentShotMisses = false;

private:
    void ApproachAim();
    void HideFlash();

    GunCrewState animState = GunCrewState::idleSleeping;
    bool burning = false;
    int fired = 0;
    Ref<AudioSource> rotationSound;
    bool rotationPlaying = false;
};

}  // namespace ff
