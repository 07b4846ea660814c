#pragma once
// The grenade launcher's grenade: it spins through the air, bounces along under physics and
// explodes when its fuse of explosiveTime s has burnt down (the fuse stands still while the game
// is paused), blinking red faster and faster meanwhile. Its first contact knocks a wooden or stone
// piece (400 damage to wood, half the stone life to stone, breaking the piece past its life), sets
// off a barrel together with itself, hits the frost cannon or cage, or disables a shield generator;
// later contacts only roll it. Moving at killingSpeed or faster it hurts the enemies it touches,
// and the player too once a tenth of its fuse has burnt (half its playerDamage, at most once per
// three physics steps).
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "src/projectiles/ExplosionKit.h"
#include "src/projectiles/Projectile.h"

namespace ff {

class GrenadeController : public Projectile, public ExplosiveTuning {
public:
    static constexpr float kWoodHitDamage = 400.0f;
    static constexpr float kHitSoundSpeed = 1.0f;   // units/s a velocity component must exceed
    static constexpr float kPlayerSafeShare = 0.9f;  // of the fuse still to burn while the player is safe
    static constexpr int kPlayerHitCooldownSteps = 3;
    static constexpr float kMinSpin = -12.0f, kMaxSpin = -5.0f;  // degrees per physics step

    float explosiveTime = 3.0f;  // s, the fuse
    float killingSpeed = 0.0f;   // units/s, the least speed that hurts by touch

    float fuseTimer() const { return fuseLeft; }
    bool hasLanded() const { return landed; }

    // Starts the explosion at the grenade's present position (an asynchronous sequence).
    virtual void Explode();

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    // The destruction radius, killer radius (kind Grenade), blast and effect at P, then the three
    // holes and the explosion sound; false when the grenade went away meanwhile.
    Task<bool> SpawnExplosion(Ref<GrenadeController> self, Vec2 at);
    Routine BlinkRoutine();
    void CacheParts();
    void ResetFlight();
    // The end of an explosion: the shot is over and the grenade goes.
    void Deactivate();
    void Spin();

    Ref<CircleCollider2D> bodyCollider;
    Ref<SpriteRenderer> bodySprite;
    float fuseLeft = 3.0f;
    float spinSpeed = 0.0f;
    bool landed = false;

private:
    Task<> ExplodeSequence(Ref<GrenadeController> self);
    void HitWood(GameObject& piece);
    void HitStone(GameObject& piece);
    void HitEnemy(GameObject& target, Vec2 hitPosition);
    void HitPlayer();
    Routine PlayerHitCooldown();

    bool playerHitLocked = false;
};

}  // namespace ff
