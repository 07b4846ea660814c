#pragma once
// The propeller-pack musketeer. He waits on a structure on an EnemyFlyingHolder; on the alert (or
// when the holder is knocked about) his clips unfold the propeller and lift him off, and he flies
// to the middle of his fly area. There he sweeps his musket until it lines up with a point above
// the player, fires a ball whose speed follows the ballistic aim, recoils, reloads and hops to
// another point of the area, again and again. Any hit kills him, and so do debris striking hard,
// fire, or the ground met in flight. While the player is dead he holds his pose; the revival sends
// him on, and never starts a second shot cycle beside one still running.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "src/enemies/BallisticAim.h"
#include "src/enemies/EnemyController.h"
#include "src/vehicles/EnemyFlyingHolder.h"
#include "src/vehicles/FlyArea.h"
#include "src/vehicles/FlyerPropeller.h"
#include "src/vehicles/IFlyingEnemy.h"

namespace ff {

// The animator's "state".
enum class FlyingGunnerState { idleGround = 0, idleFlight = 1, alert1 = 2, alert2 = 3, alert3 = 4, jumpToFly = 5, aiming = 6 };

class FlyingGunner : public EnemyController, public IFlyingEnemy {
public:
    static constexpr float kAimSweepSpeed = 0.4f;  // "Aim" per second
    static constexpr float kShotDelay = 0.4f;      // s from the aim lock to the shot
    static constexpr float kLockAngle = 2.0f;      // degrees either side of the aim line
    static constexpr Vec2 kHighAimOffset{0.0f, 15.0f};
    static constexpr Vec2 kLowAimOffset{0.0f, 8.0f};
    static constexpr float kHighAbove = 2.0f;  // units above the target from which he aims high
    static constexpr float kRiseHeight = 2.0f;
    static constexpr float kRiseTime = 0.3f;
    static constexpr float kRecoil = 1.5f;  // units he is pushed back by a shot
    static constexpr float kRecoilTime = 0.2f;
    static constexpr float kGunRemoveDelay = 8.0f;

    // Tuning: hit chances and maxSpeed (the launch-speed ceiling) come from the level.
    BallisticTuning aim{{100}, 60.0f, 2.0f, -10.0f, 15.0f};
    FlyArea flyArea;

    // Scene references.
    std::string projectile;            // template key of the ball
    Ref<Transform> projSpawnPosition;  // the muzzle
    Ref<Transform> projSpawnBreech;    // behind the muzzle: balls leave from the breech to the muzzle
    Ref<GameObject> alertMark;
    std::vector<Ref<Collider2D>> enemyHands;
    std::vector<Ref<Collider2D>> bodyColliders;
    Ref<GameObject> gun;  // the musket, dropped at death
    Ref<FlyerPropeller> propeller;
    Ref<ParticleSystem> shootFX;
    Ref<ParticleSystem> dust;
    Ref<EnemyFlyingHolder> flyingHolder;

    FlyingGunner();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void Alert() override;
    void OnPlayerRespawned() override;
    void JumpInAir() override;
    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric, DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    void BodyContactChild(const Collision2D& contact) override;
    void BodyParticleHitChild(GameObject* particles) override;

    // Animation events of the take-off clips.
    void PropellerPop();
    void GetOffGround();
    // The arrival step of the move to the centre and of every hop.
    void PrepareShot();
    void FlyToRandomPoint();

    FlyingGunnerState state() const { return animState; }
    bool alertedNow() const { return isAlerted; }
    bool flying() const { return isFlying; }
    bool victory() const { return inVictory; }
    bool locked() const { return aimLocked; }
    // True from a shot until the hop after it has arrived.
    bool cycleRunning() const { return shotCycle; }
    int hopsStarted() const { return hops; }
    // On his holder before any take-off, or hanging in the air while he aims.
    bool holdsStill() const {
        return (!takingOff && animState != FlyingGunnerState::jumpToFly) || (isFlying && animState == FlyingGunnerState::aiming && !shotCycle);
    }
    int shotsFired() const { return shots; }
    float aimValue() const { return aimBlend; }
    Vec2 BarrelDirection() const;
    // The point the sweep lines the barrel up with.
    Vec2 AimPoint();

private:
    void SweepAim();
    void Shoot();
    void EndRecoil(Vec2 back);
    void Arrive();
    void DropGun();
    void SetHandsTrigger(bool trigger);
    bool TouchesGround() const;

    Ref<Animator> animator;
    FlyingGunnerState animState = FlyingGunnerState::idleGround;
    bool isAlerted = false;
    bool inVictory = false;
    bool isFlying = false;
    bool isBurning = false;
    bool aimLocked = false;
    bool takingOff = false;
    bool shotCycle = false;
    float aimBlend = 0.0f;
    float sweep = kAimSweepSpeed;
    float shotTimer = 0.0f;
    float shotSpeed = 0.0f;
    float projectileGravityScale = 1.0f;
    int shotNumber = 1;
    int hops = 0;
    int shots = 0;
    Vec2 targetPosition;
};

}  // namespace ff
