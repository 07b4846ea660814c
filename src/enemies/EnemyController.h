#pragma once
// The abstract enemy: how anything hurts an enemy, how it dies and how its death reaches the
// level. Damage sources find it from a collider tagged "Enemy" (the nearest EnemyController
// above), skip it when isDead and call DamageEnemy. enemyDied is raised exactly once.
//
// It also carries what every infantry kind does the same way: from 0.5 s after start it listens
// to the player's attacked event and the platform's respawn event (both call Alert), the soul
// 1.2 s after death, the electric flicker of the skeleton and the burn particles. Kinds drive
// their figure through the one animator integer "state" (kStateParameter), written every frame.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "src/enemies/DamageKind.h"

namespace ff {

class Rigidbody2D;
struct Collision2D;

class EnemyController : public Component {
public:
    static constexpr const char* kStateParameter = "state";
    static constexpr float kSubscribeDelay = 0.5f;   // s after start until the player's events are heard
    static constexpr float kSoulDelay = 1.2f;        // s after death
    static constexpr float kBodyRemoveDelay = 7.0f;  // s the body stays after death
    static constexpr int kFlashToggles = 10;
    static constexpr float kFlashInterval = 0.1f;  // s
    static constexpr int kBurnEmissions = 50;
    static constexpr float kBurnInterval = 0.1f;      // s
    static constexpr float kContactKillSpeed = 6.0f;  // units/s of a hit by a structure piece
    static constexpr float kFireJumpDelay = 0.5f;     // s from the first fire hit to the jump
    static constexpr float kJumpImpulse = 200.0f;     // N*s on the holder, each axis

    Event<> enemyDied;
    bool isDead = false;
    bool isOutOfScreen = false;
    Ref<Transform> CenterOfBody;
    int playerDamageMain = 0;
    int playerDamageSecondary = 0;
    Ref<Transform> bloodSpawnPosition;                   // where the soul appears
    std::vector<Ref<SpriteRenderer>> skeletonBodyParts;  // the skeleton the electric flicker shows
    std::vector<Ref<SpriteRenderer>> burningParts;       // where burn particles rise

    // Binds "SubscribeToPlayerEvents" and "SpawnSoul" for the delayed calls.
    EnemyController();

    // hitPosition: where the hit landed; sourcePosition: the explosion's centre or the shooter
    // (zero when the source gives none). The fall flag reaches Die unchanged.
    virtual void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                             DamageKind kind) = 0;
    virtual void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric);
    virtual void BodyContactChild(const Collision2D& contact);
    virtual void BodyTriggerChild(Collider2D* collider);
    virtual void BodyParticleHitChild(GameObject* particles);
    // The wake-up: listener of the player's attacked event and of the platform's respawn event.
    virtual void Alert();
    // Listener of the platform's respawn event; the infantry simply wake again.
    virtual void OnPlayerRespawned() { Alert(); }

    // The point where effects aimed at the enemy go: CenterOfBody, else the object's position.
    Vec2 CenterPoint() const;

    // Adds Alert to the active player's attackedCastleEvent and OnPlayerRespawned to the platform's respawnPlayer;
    // a missing player or platform leaves that event unheard. Kinds call it 0.5 s after start.
    void SubscribeToPlayerEvents();
    // Creates one copy of the pooled "Soul" at bloodSpawnPosition once its template has loaded.
    void SpawnSoul();
    // Shows and hides skeletonBodyParts ten times, 0.1 s apart, shown first and hidden last.
    Routine SkeletonFlash();
    // A routine for the caller to start on itself: 50 burn emissions 0.1 s apart at every sprite
    // of the list that still exists.
    static Routine GetBurningParticles(std::vector<Ref<SpriteRenderer>> sprites);
    // The standing troops' contact rule: a structure piece striking harder than kContactKillSpeed
    // kills, and so does the ground met while falling (the holder's body, when given, stops there).
    void DieOnHardContact(const Collision2D& contact, bool falling, Rigidbody2D* holderBody);
    // The standing troops' first fire hit: the fort wakes, burn particles rise from burningParts
    // and the troop jumps kFireJumpDelay later.
    void CatchFireAndJump();
    // The falling cry, once per life, and never from the dead.
    void PlayFallingOnce();
    // The standing troops' leap off a tipping holder: a figure tipped to the right turns round
    // first (mirrored), then the holder is thrown up and the way the figure faces.
    void LeapFromHolder(Rigidbody2D* holderBody);
    // The throw alone, for kinds that turn themselves.
    void ThrowHolder(Rigidbody2D* holderBody);

    bool fallSoundPlayed = false;

    // Bezier curve points at t (clamped to 0..1).
    static Vec2 Bezier(Vec2 a, Vec2 b, float t);
    static Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, float t);
    static Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
    // Steps of a ballistic path: velocity is scaled by dt once, then each step adds gravity
    // * gravityScale * dt^2 to it and moves by it.
    static std::vector<Vec2> DrawTrajectory(Vec2 start, Vec2 velocity, float gravityScale, int steps,
                                            float dt);

    // The enemy that owns a collider (the nearest above it), or null.
    static EnemyController* FromCollider(const Component* collider);

protected:
    // Writes the kind's state to the animator's "state"; nothing without an animator.
    static void WriteState(Animator* animator, int state);
    // Sets isDead and raises enemyDied, the first time only; false on any later call.
    bool MarkDead();

private:
    bool deathReported = false;
    Subscription attackedListener;
    Subscription respawnListener;
};

// Driven by the balance holders of the standing kinds.
class IFallingEnemy {
public:
    virtual ~IFallingEnemy() = default;
    virtual void FreeFall() = 0;
    virtual void LooseFooting() = 0;
    virtual void Jump() = 0;
};

// Driven by the trigger probes of the melee kinds.
class IMeleeEnemy {
public:
    virtual ~IMeleeEnemy() = default;
    virtual void AttackPlayer() = 0;
    virtual void ThrowWeapon() = 0;
};

// On each body collider: hands contacts and particle hits to the enemy it belongs to.
class BodyPart : public Component {
public:
    Ref<EnemyController> parent;

    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnParticleCollision(GameObject* particles) override;
};

// A countable stage target that dies from any hit (the caged mage's cage, test levels).
class FakeEnemyController : public EnemyController {
public:
    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
};

namespace AimMath {
// The angle of vector from reference in the screen plane, in (-180, 180]: clockwise positive
// when clockwise is true, counter-clockwise positive otherwise.
float SignedAngle(bool clockwise, Vec2 vector, Vec2 reference);
}  // namespace AimMath

}  // namespace ff
