#pragma once
// The battering ram: a wheeled cart two goblin swordsmen push toward the player (to the left).
// The cart is no enemy itself; its riders are, and they are protected while it stands. It is
// wrecked when it drops into a hole or tips (Crash: the riders jump off and throw their weapons),
// and it breaks when both riders are gone, its base is shot away, it reaches the player or a very
// large blast strikes it (Break: the riders run). Its wooden parts are structures that fall apart
// by fixed rules as they are shot away; fire blackens and dissolves it and stops it for good. On a
// boss stage it shows four boss hearts: one goes with the forward part, one with the top.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DissolveEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "src/vehicles/CartSound.h"

namespace ff {

class GretchinSwordsman;

class BatteringRam : public Component {
public:
    static constexpr int kBossHearts = 4;
    static constexpr float kMoveDelay = 0.25f;  // s from the first push to the roll
    static constexpr float kHoleDepth = 1.0f;   // units the hole checker may sink before a crash
    static constexpr float kTiltLow = 10.0f;    // degrees: a tilt strictly between these crashes it
    static constexpr float kTiltHigh = 350.0f;
    static constexpr float kPartRuleDelay = 0.1f;  // s from a part's loss to what it sets off
    static constexpr float kReleaseRidersDelay = 1.0f;
    static constexpr float kFreezeDelay = 0.5f;     // s from a wreck until the cart stands fixed
    static constexpr float kLooseWheelMass = 4.0f;  // kg of a wheel that falls off
    static constexpr float kLooseWheelGravity = 3.6f;
    static constexpr float kLargeBlastRadius = 10.0f;  // units of a blast that kills both riders
    static constexpr float kBurnSeconds = 7.0f;
    static constexpr float kBurntBelow = 0.4f;  // dissolve amount at which the burning cart stops

    // Scene references, set by the builder.
    Ref<GretchinSwordsman> enemy1;  // rides in front
    Ref<GretchinSwordsman> enemy2;
    float speed = 0.0f;  // units/s of the roll
    Ref<GameObject> forwardWheel;
    Ref<Collider2D> bodyCollider;  // the wreck's outline
    Ref<CircleCollider2D> backWheelCollider;
    Ref<Transform> holeChecker;   // a point under the cart; it sinks when the cart drops into a hole
    Ref<GameObject> forwardPart;  // wooden structures, null once shot away
    Ref<GameObject> topPart;
    Ref<GameObject> aftPart;
    Ref<Collider2D> basePart;
    std::vector<Ref<SpriteRenderer>> burnSprites;

    BatteringRam();

    // A rider's push: the first one rolls the cart 0.25 s later.
    void StartMoving();
    void Move();
    // A rider's victory pose: the player is dead.
    void StopMoving();
    // The fire step, from the cart or one of its parts; once.
    void Burn();

    bool isMoving() const { return moving; }
    bool isWrecked() const { return wrecked; }
    bool isBurning() const { return burning; }
    float holeCheckerStartHeight() const { return holeCheckerStartY; }
    // Where a shot frees the riders: the part that still shields a protected rider, else the cart.
    Vec2 ShieldingPoint() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnParticleCollision(GameObject* particles) override;

private:
    void IgnoreRidersAgainstCart();
    void Roll();
    void CrashTest();
    void BreakTest();
    void PartRules();
    void Crash();
    void Break();
    void ReleaseFrontRider();
    void ReleaseRiders();
    void SendOff(GretchinSwordsman& rider, bool throwWeapon);
    void FreezeBody();
    void EndBossBar();
    void DropFrontWheel();
    void FreeBackWheel();
    void DropRoof();
    void BurnSprite(SpriteRenderer& sprite);
    void WatchBurning();
    bool IsLargeBlast(const Collider2D& other) const;
    float TiltDegrees() const;

    Ref<Rigidbody2D> body;
    Ref<Animator> animator;
    Ref<Collider2D> boxCollider;
    CartSound cartSound;
    // A burning sprite's dissolve, and whether it has burnt far enough to stop the cart.
    struct Burning {
        Ref<DissolveEffect> dissolve;
        Subscription done;
        bool burntThrough = false;
    };
    std::vector<Burning> burningSprites;
    float holeCheckerStartY = 0.0f;
    bool countedLive = false;  // woke, so it holds the riders' hooks
    bool moving = false;
    bool wrecked = false;
    bool burning = false;
    bool bossBarShown = false;
    bool breakScheduled = false;
    bool frontRiderReleased = false;
    bool topPartDone = false;
    bool backWheelFreed = false;
};

}  // namespace ff
