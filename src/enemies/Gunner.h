#pragma once
// The musket troop: after the alert it waits, then sweeps its gun up and down until the barrel
// points at a spot above the player, works out the launch speed that carries a ball from the
// muzzle to the player (BallisticAim), rolls whether this shot is meant to hit, and fires an enemy
// cannon ball 1.2 s later. With protection it crouches behind a wooden shield of two breakable
// parts: the first hit breaks the whole shield and leaves the musketeer alive. It rides on an
// EnemyDynamicHolder and goes on shooting after the player dies.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/BallisticAim.h"
#include "src/enemies/EnemyController.h"
#include "src/enemies/EnemyDynamicHolder.h"

namespace ff {

class Explodable;

// The animator's "state".
enum class GunnerState {
    idle = 0,
    shooting = 1,
    falling = 2,
    victory = 3,
    alert1 = 4,
    alert2 = 5,
    alert3 = 6,
    alertFromSleep = 7,
    looseFooting = 8,
    jump = 9,
    sleeping = 10,
    getUp = 11,
    goSquat = 12,
    squatIdle = 13,
    aim = 14,
    shoot = 15,
};

class Gunner : public EnemyController, public IFallingEnemy {
public:
    static constexpr float kWaitBeforeAim = 2.2f;      // s in idle or squatIdle before the sweep
    static constexpr float kWaitBeforeShot = 1.2f;     // s from the lock to the shot
    static constexpr float kSweepSpeed = 0.1f;         // "Aim" per physics step time unit
    static constexpr float kLockAngle = 2.0f;          // degrees either side of the aim line
    static constexpr Vec2 kTargetOffset{0.0f, 15.0f};  // the barrel points this far above the player
    static constexpr float kShieldDetachDistance = 5.0f;
    static constexpr float kDamageLock = 0.1f;  // s in which a second hit counts as the same
    static constexpr float kShieldPartDelay = 0.2f;
    static constexpr float kGunRemoveDelay = 8.0f;
    static constexpr float kDropDelayMin = 0.1f;
    static constexpr float kDropDelayMax = 0.3f;
    static constexpr int kDroppedGunOrder = 25;

    // Tuning.
    bool hasProtection = false;
    int shieldHP = 2;
    bool isSleeping = false;
    BallisticTuning aim;  // maxSpeed is the launch-speed ceiling (maxShootingForce)

    // Scene references.
    std::string projectile;            // template key of the ball
    Ref<Transform> projSpawnPosition;  // the muzzle
    Ref<Transform> projSpawnBreech;    // behind the muzzle on the barrel: the barrel runs breech to muzzle
    Ref<GameObject> alertMark;
    Ref<GameObject> gunSr;  // the gun, with its own body and collider for the drop
    std::vector<Ref<Collider2D>> bodyparts;
    std::vector<Ref<GameObject>> enemyHands;
    Ref<GameObject> sleepEffect;
    Ref<Collider2D> woodBlock;
    Ref<GameObject> shield;
    Ref<Explodable> shield_part_1;
    Ref<Explodable> shield_part_2;
    Ref<EnemyDynamicHolder> holder;

    Gunner();

    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    void BodyContactChild(const Collision2D& contact) override;
    void BodyParticleHitChild(GameObject* particles) override;
    void FreeFall() override;
    void LooseFooting() override;
    void Jump() override;
    void Alert() override;

    // Animation events.
    void Alerted();
    void CheckShield();
    void Reload();
    void ResetShoot();
    void Launch();
    void IgnoreCollision();
    void StopIgnoreCollision();

    GunnerState state() const { return animState; }
    bool alertedNow() const { return alerted; }
    bool isLocked() const { return locked; }
    bool isCrouched() const { return crouched; }
    float aimValue() const { return aimBlend; }
    float shotSpeed() const { return speed; }
    int shotNumber() const { return nextShot; }
    // The unit direction a ball leaves along: from the breech to the muzzle.
    Vec2 BarrelDirection() const;
    // The point the sweep lines the barrel up with: the player's platform (last seen) + the offset.
    Vec2 SweepTarget();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SweepAim();
    void Fire();
    void DetachShield();
    void DropGun();
    void BreakShield();
    void OnShieldPartExploded(GameObject* part);
    void SettleShieldParts();
    void ClearDamageLock();
    Rigidbody2D* HolderBody() const;

    Ref<Animator> animator;
    GunnerState animState = GunnerState::idle;
    bool alerted = false;
    bool locked = false;
    float aimBlend = 0.5f;
    float sweep = kSweepSpeed;
    float aimTimer = 0.0f;
    float shotTimer = 0.0f;
    int nextShot = 1;
    float speed = 0.0f;
    float ballGravityScale = 1.0f;
    bool crouched = false;
    bool damageLock = false;
    bool burning = false;
    bool gunDropped = false;
    Vec2 lastTarget;
    bool targetSeen = false;
    std::vector<Subscription> shieldListeners;
};

}  // namespace ff
