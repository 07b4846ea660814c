#pragma once
// The enemies' cannon ball (gunner, cannoneer, mortar and the flying shooters' shells). The shooter
// sets damage and launches the body. Above damageSpeed the ball is on the harmful layer 7, below it
// on the slow layer 14; it hurts the player at most once, hurts enemies it strikes, plays one
// impact sound and rolls on until it falls below y -50, passes 100 units left of its start or
// loses its picture. A ball fired from inside an enemy's own shield passes out of it untouched.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Task.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/ImpactHooks.h"

namespace ff {

class EnemyCannonBallController : public Component {
public:
    static constexpr int kHarmfulLayer = 7;
    static constexpr int kSlowLayer = 14;
    static constexpr float kLowestY = -50.0f;    // units
    static constexpr float kLeftReach = 100.0f;  // units left of the start x
    static constexpr float kPushDelay = 0.5f;    // s until the player's platform takes the rebound

    float damageSpeed = 20.0f;  // units/s
    Ref<Transform> sprite;      // kept unrotated; the ball ends without it
    Ref<Rigidbody2D> rb;
    Ref<CircleCollider2D> coll;
    int damage = 12;

    // The ground-hit dust for the struck ground object (shared by cannon balls, grenades and
    // arrows): indestructible ground, concrete, or the plain ground look of the island.
    static PooledObjectType GroundParticleFor(const GameObject& ground);
    // Spawns that dust at the position, turned by rotation (degrees) on top of the template's own.
    static Task<GameObject*> GetParticle(GameObject* ground, Vec2 position, float rotation);

    // Every collider of the ball stops colliding with that collider.
    void IgnoreCollisionWith(Collider2D* other);

    virtual void UpdateDamageState();
    virtual void SetHarmless();
    virtual void SetHarmful();

    bool canHurtPlayer() const { return canHurt; }
    bool impactHeard() const { return hitDone; }

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void HitPlayer();
    void SetLayer(int layer);
    Routine PassShield(ImpactHooks::ShieldTest inside);
    Routine PushPlatform(Vec2 impulse);

    bool canHurt = true;
    bool hitDone = false;
    float startX = 0.0f;
    bool startXTaken = false;
    bool shieldsChecked = false;
};

}  // namespace ff
