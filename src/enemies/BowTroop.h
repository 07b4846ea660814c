#pragma once
// What the archer and the crossbowman share: the pose before the alert, the alert, the aim pick
// and the approach of the animator's "Aim" blend, the shot set-up, the victory pose, the falls the
// holder reports, body contacts, fire and death. Each kind adds how it draws or loads and how it
// looses its shots (GretchinArcher, CrossbowmanController).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "src/enemies/EnemyController.h"
#include "src/enemies/EnemyDynamicHolder.h"

namespace ff {

// The pose before the alert.
enum class BowIdleType { Sleeping = 0, Looking = 1, Stretching = 2, Flailing = 3, Yawing = 4, Standing = 5 };

// The animator's "state".
enum class BowState {
    idle = 0,
    shooting = 1,
    falling = 2,
    victory1 = 3,
    victory2 = 4,
    victory3 = 5,
    alert1 = 6,
    alert2 = 7,
    alert3 = 8,
    alertFromSleep = 9,
    looseFooting = 10,
    jump = 11,
    sleeping = 12,
    idleLooking = 13,
    idleStretching = 14,
    idleFlailing = 15,
    idleYawing = 16,
    idleStanding = 17,
    loading = 18,  // crossbowman only
};

class BowTroop : public EnemyController, public IFallingEnemy {
public:
    static constexpr float kAimTolerance = 0.01f;    // of the "Aim" blend
    static constexpr float kAimSpeed = 1.0f / 3.0f;  // "Aim" per second
    static constexpr float kPickThreshold = 0.1f;    // s of pick delay left when the pick happens
    static constexpr float kRespawnMinForce = 50.0f;
    static constexpr float kRespawnMaxForce = 110.0f;
    static constexpr float kRespawnFarDistance = 80.0f;   // units from the player's platform
    static constexpr float kRespawnDefaultForce = 80.0f;  // without a platform
    static constexpr float kRespawnAlertDelay = 0.5f;     // s
    static constexpr float kDropDelayMin = 0.1f;          // s after death
    static constexpr float kDropDelayMax = 0.3f;
    static constexpr float kSleepSoundMin = 0.1f;  // s
    static constexpr float kSleepSoundMax = 1.0f;
    // A force of 0 means "reach the player": the launch speed that carries a shot fired at this
    // elevation (the rig's aim pose halfway through the default aimed range) to the player.
    static constexpr float kReachElevation = 45.0f;      // degrees
    static constexpr float kMaxShotSpeed = 60.0f;        // units/s, well under the physics step limit
    static constexpr float kReachFallbackSpeed = 30.0f;  // units/s without a player to aim at

    // Tuning.
    BowIdleType idleType = BowIdleType::Sleeping;
    int minMissShots = 0;
    int maxMissShots = 0;
    float minMissAngle = 0.2f;  // "Aim" blend values, not degrees
    float maxMissAngle = 0.8f;
    float minAimAngle = 0.2f;
    float maxAimAngle = 0.8f;
    float force = 0.0f;  // N*s given to each shot; 0: reach the player (above)
    bool isEnemyMoving = false;
    bool hasProtection = false;  // only electric and fall deaths kill

    // Scene references.
    std::string arrowTemplate;  // template key of the shot
    Ref<Transform> arrowSpawnPosition;
    Ref<Transform> arrowSpawnRotation;  // ahead of the spawn point: the shot flies toward it
    Ref<GameObject> alertMark;
    Ref<GameObject> sleepEffect;
    std::vector<Ref<Collider2D>> bodyparts;
    std::vector<Ref<GameObject>> enemyHands;
    Ref<Collider2D> woodBlock;
    Ref<EnemyDynamicHolder> holder;

    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    void BodyContactChild(const Collision2D& contact) override;
    void BodyParticleHitChild(GameObject* particles) override;
    void FreeFall() override;
    void LooseFooting() override;
    void Jump() override;
    void Alert() override;
    // Called by the balloon on a freshly made troop: aim range [minimumAim, maximumAim], force by
    // the distance to the player's platform, shooting 0.5 s later.
    void Respawn(float minimumAim, float maximumAim);

    // Animation events.
    virtual void Alerted() = 0;
    void ReAlert();
    void Launch();
    void Sleeping();
    void Talking();
    void IgnoreCollision();
    void StopIgnoreCollision();

    BowState state() const { return animState; }
    bool alertedNow() const { return alerted; }
    bool isTargetPicked() const { return targetPicked; }
    float aimTarget() const { return target; }
    int missShots() const { return missShotCount; }
    // The impulse of the next shot from spawn: force, or the reach of the player when force is 0.
    float LaunchForce(Vec2 spawn, float shotMass, float shotGravityScale) const;

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    enum class Approach { Moving, Reached, Overshot };

    BowTroop(float defaultForce, float firstPickDelay);

    // The state in which the next target is picked (archer shooting, crossbowman idle).
    virtual BowState PickState() const = 0;
    // Clears a shot in progress; the falls and the victory run it too.
    virtual void ShotReset() = 0;
    virtual void DropWeapon() = 0;
    // The respawn force ramp starts at this distance (units).
    virtual float RespawnNearDistance() const = 0;
    // The force of a troop riding a moving carrier, movedX units from its start.
    virtual float MovingForce(float movedX) const = 0;
    // Half a second after a respawn.
    virtual void RespawnAlert() = 0;
    virtual void OnAimPicked() {}
    virtual void OnVictory() {}
    virtual void OnRestingPose() {}

    void SetState(BowState value) { animState = value; }
    void PickAim();
    // Moves "Aim" toward the target by kAimSpeed * step; a step past the target lands on it.
    Approach ApproachAim(float step);
    // Places, turns, arms and pushes one shot; deviation is added to its unit direction.
    void Shoot(Vec2 deviation);
    Rigidbody2D* HolderBody() const;

    Ref<Animator> animator;
    bool alerted = false;
    bool isSleeping = false;
    bool targetPicked = false;
    float target = 0.0f;
    bool aimReached = false;
    bool drawn = false;
    float pickDelay = 0.0f;
    int shotIndex = 1;
    int missShotCount = 2;
    bool burning = false;
    bool victory = false;
    float startX = 0.0f;
    float movedX = 0.0f;
    float baseForce = 0.0f;

private:
    void StartSteps();
    void SetInitialState();
    void RespawnAlertNow();

    float firstPick;
    BowState animState = BowState::idle;
};

}  // namespace ff
