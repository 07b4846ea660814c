#pragma once
// The armoured helicopter boss. It hovers in its fly area from the start; once the player's first
// hit wakes it, it repeats one cycle: hop to a random point of the area, hover and shake, open its
// mouth, push its gun out, fire one cannon ball, pull the gun in, close the mouth, hop again. Only
// hits on its engine, hits inside its open mouth, a grenade in the mouth, a nuke or electricity
// hurt it, and at most maxDamagePerSecond points per one-second damage window. A hit before the
// shot cancels the shot and hurries the closing. On a boss stage its health is the heart bar.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "src/enemies/BallisticAim.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/PooledObjectType.h"
#include "src/vehicles/FlyArea.h"

namespace ff {

class CopterBoss : public EnemyController {
public:
    static constexpr float kSetupDelay = 0.5f;      // s after start until the player's events are heard
    static constexpr float kShotAngle = 5.5f;       // degrees, the gun's fixed elevation
    static constexpr float kMouthDelay = 0.5f;      // s from the animator's open/close to the mouth's state
    static constexpr float kGunOutX = -1.65f;       // the gun's local x, pushed out and pulled in
    static constexpr float kGunInX = 0.74f;
    static constexpr float kGunMoveTime = 1.0f;     // s
    static constexpr float kDamageWindow = 1.0f;    // s from a hit until the window reopens
    static constexpr float kShakeStrength = 0.8f;   // units
    static constexpr float kRecoil = 2.0f;          // units along the body's x axis
    static constexpr float kRecoilOut = 0.2f;       // s
    static constexpr float kRecoilBack = 0.8f;      // s
    static constexpr float kAfterShotShakeDelay = 1.0f;
    static constexpr float kBlastRadius = 7.0f;
    static constexpr int kBlastForce = 600;
    static constexpr float kBlastLifetime = 0.14f;
    static constexpr float kBlastBelow = 5.0f;      // units under the body
    static constexpr int kDebrisSpin = 720;         // degrees/s, the most a piece turns
    static constexpr int kDebrisLayer = 9;
    static constexpr float kRemoveDelay = 8.0f;     // s from death until the wreck is gone
    static constexpr float kRotorFade = 2.0f;       // s for the rotors to stop at death
    static constexpr int kBurnSteps = 25;           // flames the wooden cradle shows per fire
    static constexpr float kBurnStep = 0.2f;        // s between two

    // Tuning.
    int health = 5;
    int maxDamagePerSecond = 1;
    int damagePerEngineHit = 1;
    BallisticTuning aim{{100}, 85.0f, 1.0f, -6.0f, 15.0f};
    float beforeOpen = 0.2f;     // s from the start of the cycle to the opening
    float beforeGunShow = 0.8f;  // s from the opening to the gun moving out
    float afterGunShow = 1.0f;   // s from the gun moving out to the shot
    float beforeGunHide = 1.4f;  // s from the shot to the gun moving in
    float beforeClose = 1.0f;    // s from the gun moving in to the closing
    float beforeFlyAway = 0.4f;  // s from the closing to the next hop

    // Scene references.
    FlyArea flyArea;                      // where it may fly
    Ref<Transform> body;                  // the moving hull
    Ref<Transform> projSpawnPosition;     // the muzzle: the ball leaves along its -x
    Ref<Transform> gun;                   // moved along its local x
    PooledObjectType projectile = PooledObjectType::EnemyCannonBall_2;
    std::vector<Ref<Rigidbody2D>> breakParts;  // thrown off at death
    std::vector<Ref<Collider2D>> breakPartsColliders;
    Ref<SpriteRenderer> engineSr;  // its box is the engine's hit zone
    Ref<SpriteRenderer> mouthSr;
    Ref<SpriteRenderer> woodBaseSr;
    std::vector<Ref<SpriteRenderer>> propellers;  // main and tail rotor
    Ref<Rigidbody2D> rb;
    Ref<GameObject> link;  // owns every movement tween; deactivated at death
    Ref<Collider2D> mouthColl;
    Ref<Animator> animator;

    CopterBoss();

    void Start() override;
    void Update() override;

    void Alert() override;
    void OnPlayerRespawned();
    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    // Fire on a body part: the fort wakes and the wooden cradle burns a while, then the fire
    // reaches the mouth.
    void BodyParticleHitChild(GameObject* particles) override;
    // A hit whose source point is p: what it costs is decided by where p lies (in the plane of
    // the sprites and colliders, whatever their depth) and by the kind.
    void TakeHit(Vec2 p, DamageKind kind, bool electric);
    // What a hit from p would cost with the window open.
    int HitAmount(Vec2 p, DamageKind kind, bool electric) const;
    void FlyToRandomPoint();

    bool alertedNow() const { return isAlerted; }
    bool burning() const { return isBurning; }
    bool inVictoryNow() const { return inVictory; }
    bool mouthOpen() const { return !mouthClosed; }
    bool windowOpen() const { return canTakeDamage; }
    bool hopping() const { return isHopping; }
    bool cycleUnderWay() const { return cycleRunning; }
    // Seconds since the last hop ended; 0 while hopping.
    double HoverSeconds() const;
    int shotsFired() const { return shotNumber - 1; }
    // Where a shot should burst to cost a point: the middle of the engine.
    Vec2 EnginePoint() const;

private:
    void OpenMouth();
    void CloseMouth();
    void ResetDamageWindow();
    void PrepareShot();
    Routine Shoot();
    Routine BurnWoodBase();
    void FireBall();
    void ShakeBody(float seconds);
    void MoveGun(float localX);
    void Recoil();
    void ThrowPieces();
    void StopRotors();
    void UpdatePropellerSound();
    static Task<> SpawnBlastForce(Ref<CopterBoss> boss, Vec2 at);
    GameObject* TweenOwner() const { return link ? link.Get() : gameObject(); }

    float shotSpeed = 85.0f;
    float projectileGravityScale = 1.0f;
    int shotNumber = 1;
    bool isAlerted = false;
    bool inVictory = false;
    bool canTakeDamage = true;
    int damageInWindow = 0;
    bool damagedThisCycle = false;
    bool mouthClosed = true;
    bool isHopping = false;
    bool isBurning = false;
    bool cycleRunning = false;  // from a hop's start until its cycle ends or is refused
    double arrivedAt = 0.0;     // game time the last hop ended
    Ref<AudioSource> propellerSound;
};

}  // namespace ff
