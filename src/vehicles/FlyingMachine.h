#pragma once
// The two-gun propeller craft. It waits on a structure on an EnemyFlyingHolder until the alert (or
// a knock that tips the holder), rises two units, flies to the middle of its fly area and then
// repeats one cycle: hover and shake, a volley of a front ball and a back ball that share one hit
// roll, a hop to another point of the area. Two hit points: the first tears off the back gun and
// its plating (later volleys are one ball), the second wrecks it. Fire blackens it and brings it
// down after a few seconds. While the player is dead it holds its place; the revival sends it on
// with the shot count back at 1, never beside a cycle still under way.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "src/enemies/BallisticAim.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/PooledObjectType.h"
#include "src/vehicles/EnemyFlyingHolder.h"
#include "src/vehicles/FlyArea.h"
#include "src/vehicles/FlyerPropeller.h"
#include "src/vehicles/IFlyingEnemy.h"

namespace ff {

class FlyingMachine : public EnemyController, public IFlyingEnemy {
public:
    static constexpr int kFullHealth = 2;
    static constexpr float kRiseHeight = 2.0f;     // units
    static constexpr float kRiseTime = 1.0f;       // s
    static constexpr float kShakeTime = 2.0f;      // s of the hover before a volley
    static constexpr float kShakeStrength = 0.8f;  // units
    static constexpr float kVolleyWait = 2.0f;     // s from the hover's start to the front shot
    static constexpr float kShotGap = 0.4f;        // s from the front shot to the back shot
    static constexpr float kAfterVolley = 0.4f;    // s from the last shot to the hop
    static constexpr float kRecoil = 1.0f;         // units along the body's x axis
    static constexpr float kRecoilTime = 0.2f;     // s each way
    static constexpr float kBlastRadius = 7.0f;
    static constexpr int kBlastForce = 600;
    static constexpr float kBlastLifetime = 0.14f;
    static constexpr float kBlastBelow = 5.0f;  // units under the body
    static constexpr int kMinSpin = 360;        // degrees/s of a piece thrown off
    static constexpr int kMaxSpin = 720;
    static constexpr int kDebrisLayer = 9;
    static constexpr float kRemoveDelay = 5.0f;  // s from the wreck until it is gone
    static constexpr int kBurnSteps = 25;
    static constexpr float kBurnStep = 0.2f;        // s between two flames
    static constexpr float kBurnTime = 7.0f;        // s to black, and until a burning machine is gone
    static constexpr float kBurnDeathLevel = 0.4f;  // of the fire's course left when it comes down
    static constexpr Color kBurntTint{0.2f, 0.2f, 0.2f, 1.0f};

    // Tuning: hitProbabilities comes from the level.
    BallisticTuning aim{{100}, 85.0f, 1.0f, -6.0f, 15.0f};
    int health = kFullHealth;
    FlyArea flyArea;

    // Scene references.
    Ref<Transform> body;  // the moving craft
    Ref<Transform> frontGun;
    Ref<Transform> backGun;
    PooledObjectType projectile = PooledObjectType::EnemyCannonBall_1;
    Ref<ParticleSystem> shootFX_front;
    Ref<ParticleSystem> shootFX_back;
    std::vector<Ref<Rigidbody2D>> breakParts1;  // the back gun and its plating
    std::vector<Ref<Collider2D>> breakPartsColliders1;
    std::vector<Ref<Rigidbody2D>> breakParts2;  // what the wreck throws off
    std::vector<Ref<Collider2D>> breakPartsColliders2;
    Ref<GameObject> damagedSmoke;
    Ref<FlyerPropeller> propeller;
    Ref<ParticleSystem> dust;
    std::vector<Ref<Rigidbody2D>> explodableParts;  // hull fragments, hidden children of the hull picture
    Ref<EnemyFlyingHolder> flyingHolder;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Alert() override;
    void OnPlayerRespawned() override;
    void JumpInAir() override;
    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    // Fire on the craft: it burns black and comes down.
    void BodyParticleHitChild(GameObject* particles) override;
    void FlyToRandomPoint();

    bool alertedNow() const { return isAlerted; }
    bool flying() const { return isFlying; }
    bool victory() const { return inVictory; }
    bool burning() const { return isBurning; }
    bool hasBackGunNow() const { return hasBackGun; }
    // True from the take-off until a volley's hop is refused; never two at once.
    bool cycleUnderWay() const { return cycleRunning; }
    bool hopping() const { return isHopping; }
    // Seconds since the last move (the rise, the move to the centre or a hop) ended; 0 while moving.
    double HoverSeconds() const;
    // Where the craft's move under way ends (after the take-off: the middle of the area), and how
    // long it still takes; where it hangs and 0 between moves.
    Vec2 Destination() const { return moveTarget; }
    double MoveSecondsLeft() const;
    float launchSpeed() const { return shotSpeed; }
    int shotsFired() const { return shots; }
    int hopsStarted() const { return hops; }
    int blastsSpawned() const { return blasts; }

private:
    void TakeOff();
    void PrepareShot();
    Routine Shoot();
    void FireBall(Transform* muzzle, ParticleSystem* flash, int damage, bool hit);
    void Recoil();
    void Shake();
    void LoseBackGun();
    void ScatterHull();
    void CatchFire();
    Routine Burn();
    void StartMove(Vec2 target, float seconds);
    void Arrive();
    static void ThrowOff(const std::vector<Ref<Rigidbody2D>>& parts,
                         const std::vector<Ref<Collider2D>>& colliders);
    void SpawnBlastForce();

    float shotSpeed = 85.0f;
    float projectileGravityScale = 1.0f;
    int shotNumber = 1;
    bool isAlerted = false;
    bool isFlying = false;
    bool inVictory = false;
    bool isBurning = false;
    bool hasBackGun = true;
    bool takeOffStarted = false;
    bool cycleRunning = false;
    bool isHopping = false;
    double arrivedAt = 0.0;
    double moveEndsAt = 0.0;
    Vec2 moveTarget;
    int shots = 0;
    int hops = 0;
    int blasts = 0;
    Ref<SpriteRenderer> bodySprite;
    Ref<Collider2D> bodyCollider;
    std::vector<Ref<Collider2D>> childColliders;
};

}  // namespace ff
