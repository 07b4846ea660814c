#pragma once
// The armoured rocket car: it sleeps with its engine still until the player's first hit, then
// patrols the ground around its start, alternately driving forward (left, toward the player) and
// back by random distances. After each move it tilts its launcher to a random angle and fires one
// rocket along a ballistic arc. Its armour shrugs off everything but hits whose source point lies
// inside its engine, nukes and electric hits; each of those costs a point of health, stops the
// move and starts the cycle over. At zero health it dies and, 1.6 s later, bursts into the
// pieces it was built from. On a boss stage its health is the boss heart bar.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Task.h"
#include "src/enemies/BallisticAim.h"
#include "src/enemies/EnemyController.h"

namespace ff {

// Where the next move may go: a target x at least minMoveDistance away, inside [minX, maxX].
struct PatrolBounds {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minMoveDistance = 0.0f;
};

class ArmoredCar : public EnemyController {
public:
    static constexpr float kSetupDelay = 0.5f;        // s after start until the player's events are heard
    static constexpr float kEngineStartDelay = 0.5f;  // s from the alert until the engine runs
    static constexpr float kEngineSpinUp = 1.0f;      // s for the engine's animation to reach full speed
    static constexpr float kHitEngineSpeed = 2.0f;    // the engine's animation speed while hurt
    static constexpr float kRearmDelay = 1.0f;        // s in which a second engine hit counts as the same
    static constexpr float kExplodeDelay = 1.6f;      // s from death to the explosion
    static constexpr float kRemoveDelay = 8.0f;       // s from death until the wreck is gone
    static constexpr float kDriveSpeed = 4.0f;        // units/s: a move lasts its distance / 4
    static constexpr float kWheelSpeed = 5.0f;        // the wheels' top speed factor
    static constexpr float kArrival = 0.01f;          // units from the target that end a move
    static constexpr float kAimTime = 1.0f;           // s to tilt the launcher
    static constexpr float kHighestAim = -31.5f;      // degrees, the launcher's local tilt range
    static constexpr float kLowestAim = -10.0f;
    static constexpr float kRecoil = 1.5f;  // units the tube kicks back along the muzzle's right
    static constexpr float kRecoilOut = 0.2f;
    static constexpr float kRecoilBack = 0.5f;
    static constexpr float kBlastRadius = 7.0f;
    static constexpr int kBlastForce = 600;
    static constexpr float kBlastLifetime = 0.14f;
    static constexpr Vec2 kBlastOffset{-2.0f, -4.0f};  // from the body's centre, so the pieces fly up
    static constexpr int kDebrisSpin = 720;            // degrees/s, the most a piece turns
    static constexpr float kDissolveMin = 2.0f;
    static constexpr float kDissolveMax = 4.0f;
    static constexpr float kPieceSpritesDissolve = 1.0f;
    static constexpr float kPieceDissolve = 2.0f;

    static constexpr float kDefaultMinMoveDistance = 5.0f;  // units
    static constexpr float kDefaultMoveDistance = 20.0f;    // units, either way from the start

    // Tuning.
    int health = 3;
    BallisticTuning aim{{100}, 60.0f, 1.0f, -10.0f, 15.0f};
    float shootDelay = 1.4f;                           // s from the end of aiming to the shot
    float minMoveDistance = kDefaultMinMoveDistance;   // units, the shortest move
    float moveDelay = 2.0f;                            // s of pause before each move
    float moveDistanceForward = kDefaultMoveDistance;  // units left of the start it may go
    float moveDistanceBack = kDefaultMoveDistance;     // units right of the start it may go

    // Scene references.
    Ref<Rigidbody2D> body;
    Ref<Transform> projSpawnPosition;  // the muzzle: shots leave along its -x
    Ref<Transform> gunTr;              // the launcher's pivot
    Ref<Transform> cannon;             // the tube, kicked back by the recoil
    Ref<Transform> exhaust;
    Ref<Transform> bigWheel;
    std::vector<Ref<Transform>> smallWheels;
    Ref<SpriteRenderer> engineSr;
    Ref<Collider2D> engineColl;  // the only place the armour is open
    Ref<Animator> engineAnim;
    std::vector<Ref<Rigidbody2D>> brokenRbs;  // the pieces the explosion throws
    std::vector<Ref<Collider2D>> brokenColls;
    Ref<GameObject> link;      // owns the exhaust shake, the recoil and the launcher's return
    Ref<GameObject> moveLink;  // owns the move, the wheels' speed and the aiming

    ArmoredCar();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void Alert() override;
    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;

    // True when a hit from sourcePosition with these flags gets through the armour.
    bool CountsAsEngineHit(Vec2 sourcePosition, bool electric, DamageKind kind) const;
    // The next move's target x from x: forward (down toward minX) or back (up toward maxX) by at
    // least the shortest move. A direction without that much room left (a move cut short by a hit
    // leaves the car near the end it was driving from) turns the move the other way, so the car
    // never leaves its bounds; forward reports the direction taken.
    static float NextTarget(float x, bool& forward, const PatrolBounds& bounds);

    PatrolBounds Bounds() const { return {minX, maxX, minMoveDistance}; }
    bool alertedNow() const { return isAlerted; }
    bool moving() const { return isMoving; }
    // While it tilts its launcher after a move: it stands still for its shoot delay and its move
    // delay after that.
    bool aimingNow() const { return isAiming && !isGunReady; }
    bool wrecked() const { return isWrecked; }
    int shotsFired() const { return shotNumber - 1; }
    // Where a shot should land to cost a point: just inside the engine's face toward the player,
    // which a rocket meets nose first (one grazing the engine's top may burst with its nose above it).
    Vec2 EnginePoint() const;

private:
    void StartEngine();
    void PuffExhaust();
    void StartMove();
    void AimGun();
    void TickShootTimer();
    void Shoot();
    void ResetShooting();
    void RearmDamage();
    void Explode();
    void StopMove();
    void ThrowPieces();
    void UpdateSounds();
    void SetWheelSpeed(float value) { wheelSpeed = value; }
    static Task<> LoadRocketGravity(Ref<ArmoredCar> car);
    static Task<> FireRocket(Ref<ArmoredCar> car, Vec2 at, float rotation, Vec2 direction, float speed);
    static Task<> PushPieces(Ref<ArmoredCar> car, Vec2 at);

    bool isAlerted = false;
    bool canTakeDamage = true;
    bool isWrecked = false;
    bool isGunReady = false;
    bool isAiming = false;
    bool isMoving = false;
    bool moveForwardNext = true;
    bool movingForward = true;
    bool engineRunning = false;
    int shotNumber = 1;
    float minX = 0.0f;
    float maxX = 0.0f;
    float targetX = 0.0f;
    float wheelSpeed = 0.0f;
    float shootTimer = 0.0f;
    float moveTimer = 0.0f;
    float projectileGravityScale = 1.0f;
    float bigWheelTurn = -0.5f;  // degrees per physics step at wheel speed 1
    float smallWheelTurn = -0.67f;
    float exhaustShakeA = 2.0f;  // degrees
    float exhaustShakeB = -2.0f;
    Ref<AudioSource> idleSound;
    Ref<AudioSource> driveSound;
};

}  // namespace ff
