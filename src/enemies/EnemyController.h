#pragma once
// The abstract enemy: how anything hurts an enemy, how it dies and how its death reaches the
// level. Damage sources find it from a collider tagged "Enemy" (the nearest EnemyController
// above), skip it when isDead and call DamageEnemy. enemyDied is raised exactly once.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "src/enemies/DamageKind.h"

namespace ff {

struct Collision2D;

class EnemyController : public Component {
public:
    Event<> enemyDied;
    bool isDead = false;
    bool isOutOfScreen = false;
    Ref<Transform> CenterOfBody;
    int playerDamageMain = 0;
    int playerDamageSecondary = 0;

    // hitPosition: where the hit landed; sourcePosition: the explosion's centre or the shooter
    // (zero when the source gives none). The fall flag reaches Die unchanged.
    virtual void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric, DamageKind kind) = 0;
    virtual void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric);
    virtual void BodyContactChild(const Collision2D& contact);
    virtual void BodyTriggerChild(Collider2D* collider);
    virtual void BodyParticleHitChild(GameObject* particles);

    // The point where effects aimed at the enemy go: CenterOfBody, else the object's position.
    Vec2 CenterPoint() const;

    // Bezier curve points at t (clamped to 0..1).
    static Vec2 Bezier(Vec2 a, Vec2 b, float t);
    static Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, float t);
    static Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
    // Steps of a ballistic path: velocity is scaled by dt once, then each step adds gravity
    // * gravityScale * dt^2 to it and moves by it.
    static std::vector<Vec2> DrawTrajectory(Vec2 start, Vec2 velocity, float gravityScale, int steps, float dt);

    // The enemy that owns a collider (the nearest above it), or null.
    static EnemyController* FromCollider(const Component* collider);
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
    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric, DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
};

namespace AimMath {
// The angle of vector from reference in the screen plane, in (-180, 180]: clockwise positive
// when clockwise is true, counter-clockwise positive otherwise.
float SignedAngle(bool clockwise, Vec2 vector, Vec2 reference);
}  // namespace AimMath

}  // namespace ff
