#pragma once
// The armoured war wagon that the cannon tank and the tower tank share: it waits off screen until
// the player attacks, drives in to a stop point at a fixed distance from the player's stand, and
// fights from there. Its door guards the operator inside; when the door (or what the kind guards
// as its gun) is gone the crew panics, the outer hull fades and the wagon backs away to where it
// started, to come back as a fresh, repaired wagon. It dies only with its operator.
//
// Every tween of the wagon is bound to `link`, so deactivating that object at death ends them all.
// Delayed and asynchronous steps hold the wagon through a handle and stop once it is destroyed.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "src/enemies/BallisticAim.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/AudioEventType.h"
#include "src/frame/PooledObjectType.h"
#include "src/vehicles/TankOperator.h"

namespace ff {

class TankBase : public EnemyController {
public:
    static constexpr float kSetupDelay = 0.5f;          // s after start
    static constexpr float kDamageLock = 0.5f;          // s in which a second hit counts as the same
    static constexpr float kScareDelay = 0.8f;          // s from the panic to the operator's fright
    static constexpr float kHullFade = 1.5f;            // s the outer hull takes to fade
    static constexpr float kBurnDelay = 1.5f;           // s from a fire hit to its damage
    static constexpr float kExposeDelay = 0.15f;        // s from the blown door to an exposed operator
    static constexpr float kRemoveDelay = 8.0f;         // s the wreck stays after death
    static constexpr float kRepairedAlertDelay = 1.0f;  // s before a repaired wagon fights
    static constexpr int kDoorBurst = 20;               // wood particles of a door hit
    static constexpr float kBlastRadius = 7.0f;
    static constexpr int kBlastForce = 600;
    static constexpr float kBlastLifetime = 0.14f;
    static constexpr float kDebrisDissolveMin = 2.0f;  // s
    static constexpr float kDebrisDissolveMax = 5.0f;
    static constexpr float kSpinLimit = 720.0f;  // degrees/s of released hull pieces
    static constexpr float kDoorSpinMin = 360.0f;
    static constexpr float kSparkPause = 0.2f;      // s between two death sparks
    static constexpr float kWreckPause = 1.0f;      // s from death to the first spark
    static constexpr float kExplosionPause = 0.5f;  // s between the death's explosions
    static constexpr float kEngineSoundPause = 0.0f;
    static constexpr float kRecoilLength = 0.6f;  // units a gun kicks back

    // Tuning (per object).
    int doorHP = 3;
    float speed = 6.0f;          // units/s; positive drives left, negative right
    float fallBackSpeed = 8.0f;  // units/s of the retreat
    float distanceFromPlayer = 60.0f;
    float shootCooldown = 3.4f;  // s
    float escapeDelay = 1.0f;    // s from the hull's fade to the operator's escape animation
    BallisticTuning aim;         // the ceiling, spread and miss offsets of every cannon

    // Scene references, set by the template.
    Ref<TankOperator> tankOperator;
    Ref<Transform> exhaust;
    std::array<Ref<Transform>, 4> wheels;  // 0 and 1 big, 2 and 3 small
    std::vector<Ref<Rigidbody2D>> metalDoorExplodableParts;
    std::vector<Ref<Rigidbody2D>> woodenDoorExplodableParts;
    std::vector<Ref<SpriteRenderer>> topLayer;
    Ref<SpriteRenderer> doorSR;
    Ref<SpriteRenderer> plankSR;
    std::vector<std::shared_ptr<Sprite>> doorSprites;  // 1 damaged, 2 badly damaged
    std::vector<std::shared_ptr<Sprite>> plankSprites;
    Ref<ParticleSystem> exhaustSmoke;
    Ref<GameObject> link;
    float halfLength = 4.5f;  // units from the centre to either end, for the on-screen test

    Vec2 raisedBasePosition{2.12f, 4.87f};    // local, of a gun base when raised
    Vec2 raisedCannonPosition{3.82f, 5.21f};  // local, of a gun when raised
    float bigWheelTurn = -0.5f;               // degrees per unit of speed per physics step
    float smallWheelTurn = -0.67f;
    float exhaustShakeA = 2.0f;  // degrees
    float exhaustShakeB = -2.0f;
    Color fadedTopColor{1.0f, 1.0f, 1.0f, 0.0f};

    TankBase();

    void Setup();
    void Alert() override;
    void ReAlert();
    void AlertAfter(float seconds);
    void Victory();
    void StartRotate();
    // From the operator's escape animation: the wagon backs away.
    void StartEscape();
    // Only the source position is read: above the kind's section lines the gun is hit.
    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    void BodyParticleHitChild(GameObject* particles) override;

    // The enemy is a tank, or a tank's crew, that moved in its last physics step.
    static bool IsDriving(const EnemyController* enemy);

    bool alerted() const { return isAlerted; }
    bool victorious() const { return isVictory; }
    bool wrecked() const { return isWrecked; }
    bool cannonReady() const { return isCannonReady; }
    bool doorDestroyed() const { return isDoorDestroyed; }
    bool escaping() const { return isEscaping; }
    bool visible() const { return isVisible; }
    float StopX() const { return stopX; }
    float StartX() const { return startX; }
    void SetStartX(float x) { startX = x; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // What the two kinds do their own way.
    virtual PooledObjectType RepairedType() const = 0;
    virtual int BossHearts() const = 0;
    virtual float FirstShootTimer() const = 0;
    virtual bool PanicDue() const = 0;
    virtual bool CanRaiseCannon() const = 0;
    virtual void RaiseCannon() = 0;
    virtual void TickShootTimer() = 0;
    // Sends a hit from a source at that height to the door or the gun; true when it was taken.
    virtual void RouteDamage(float sourceHeight) = 0;
    virtual void BurnDamage() = 0;
    virtual Routine DeathRoutine() = 0;
    // The door picture to show at a door's points: 1 or 2, 0 to leave the picture.
    virtual int DoorPictureAt(int points) const = 0;
    // The muzzle whose right axis sets the recoil.
    virtual Transform* FirstMuzzle() const = 0;

    // Nothing stops a shot this step: alive, not victorious, gun up and on screen.
    bool MayShoot() const;
    void DamageDoor();
    void ExplodeDoor();
    // A point of the boss bar (several when a storey takes those above it), on a boss stage only.
    static void ReduceBossBar(int points);
    // Moves target to a local position over seconds, bound to `link`; a destroyed target stops it.
    Tween MoveLocal(Ref<Transform> target, Vec2 end, float seconds, Ease ease);
    // The aimed speed of a shot from the muzzle with that hit list and shot number.
    float ShotSpeedFrom(const Transform& muzzle, const std::vector<int>& hitProbabilities,
                        int& shotNumber) const;
    // Creates the rocket at the muzzle once its template is there and launches it at speed.
    void FireRocket(PooledObjectType rocket, Ref<Transform> muzzle, float shotSpeed);
    // The gun kicks back along its muzzle and returns unless the wagon has died meanwhile.
    void Recoil(Ref<Transform> cannon);
    // Hull pieces torn loose: spun, dynamic on the layer, dissolved; their colliders enabled.
    void ReleaseHull(const std::vector<Ref<Rigidbody2D>>& bodies,
                     const std::vector<Ref<Collider2D>>& colliders, int layer, bool dissolveSprites) const;
    // Ready-made debris let loose: activated, optionally spun, dissolved on the routine host, smoking.
    static void ReleaseDebris(const std::vector<Ref<Rigidbody2D>>& pieces, float spinMin, float spinMax);
    // The fireball and the push of a blown part on what stands around it.
    void Blast(Vec2 at) const;
    void PlayHere(AudioEventType type) const;

    bool isAlerted = false;
    bool isVictory = false;
    bool canTakeDamage = true;
    bool isBurning = false;
    bool isWrecked = false;
    bool isCannonRaising = false;
    bool isCannonReady = false;
    bool isDoorDestroyed = false;
    bool isEscaping = false;
    bool isVisible = false;
    float stopX = 0.0f;
    float startX = 0.0f;
    float shootTimer = 0.0f;
    float projectileGravityScale = 1.0f;
    Vec2 recoilPosition;
    Ref<AudioSource> cannonAppearSound;

private:
    void LoadRocketGravity();
    void ScareOperator();
    void ExposeOperator();
    void RearmDamage();
    void RunBurnDamage();
    void AlertNow();
    void StartPanic();
    void Drive();
    void RespawnRepaired();
    void UpdateSounds();
    void UpdateVisibility();
    void ShakeExhaust();
    static void StopSource(Ref<AudioSource>& source);

    Ref<AudioSource> movingSound;
    Ref<AudioSource> engineSound;
    bool respawnStarted = false;
    bool drovePastStep = false;
    Subscription attackedListener;
};

}  // namespace ff
