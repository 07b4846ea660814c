#pragma once
// An explosive barrel or wooden box of a level: hard hits, arrows and explosions start a 1.5 s
// warning flash and then the explosion; fire burns it for 2 s before it explodes; an explosion's
// killer radius that reaches it (and several projectiles) sets it off at once, so neighbours go up
// in a chain. The nuke strikes only burn and blow it up for show, without a damage radius. Its
// explosion is a damage kit of its own and cuts holes into concrete, ground and metal.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/terrain/StampShape.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "src/projectiles/ScorchType.h"

namespace ff {

class Collider2D;

class ExplosiveBarrel : public Component {
public:
    static constexpr const char* kTag = "Barrel";
    static constexpr float kWarningSeconds = 1.5f;
    static constexpr float kHitSpeed = 10.0f;      // units/s a hit must exceed
    static constexpr float kHitMomentum = 125.0f;  // kg*units/s the hitting body must exceed
    static constexpr float kConcreteShare = 0.7f;  // of groundHoleSize without penetrateConcrete
    static constexpr int kBurnPuffs = 10;          // flame emissions 0.2 s apart before it explodes
    static constexpr float kShowBurnMass = 4.0f;   // kg while it burns for show
    static constexpr float kShowDelayLow = 0.9f, kShowDelayHigh = 2.1f;  // s
    static constexpr int kMetalDamage = 300;
    static constexpr float kMaxHoleTurn = 90.0f;  // degrees

    int playerDamage = 60;
    bool penetrateConcrete = false;  // the concrete hole has the full size
    float destructionRadius = 4.0f;  // units
    ScorchType scorchType = ScorchType::Fire;
    float killerRadius = 4.0f;                              // units
    float blastRadius = 6.0f;                               // units
    int blastForce = 700;                                   // N
    float blastLifetime = 0.13f;                            // s
    float animationSize = 1.5f;                             // scale of the explosion effect
    bool isBarrel = false;                                  // the barrel's sound instead of the wooden box's
    const StampShape* groundStamp = &StampShape::Crater();  // shared shapes live for the whole run
    int groundHoleSize = 13;                                // units
    const StampShape* metalStamp = &StampShape::Hole();
    float metalHoleSize = 1.3f;  // units

    ExplosiveBarrel();

    // The barrel that owns the collider (on its object or above it), or null.
    static ExplosiveBarrel* FromCollider(const Collider2D* collider);

    // Flashes and explodes kWarningSeconds later; once per barrel.
    void TriggerExplosion();
    // The explosion, at once; only the first call does anything.
    void Explode();
    // Burns and blows up for show, without damage radii (the nuke strikes).
    void RandomVisualExposion();
    void ExplodeVisually();

    bool isTriggered() const { return triggered; }
    bool isBurning() const { return burning; }
    bool hasExplodedFlag() const { return hasExploded; }

    void Awake() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnParticleCollision(GameObject* particles) override;

private:
    Routine FlashRoutine();
    Routine BurnThenExplode();
    Task<> ExplodeSequence(Ref<ExplosiveBarrel> self, bool withDamage);
    void CutHoles(Vec2 centre) const;
    void PlayExplosionSound() const;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Rigidbody2D> body;
    bool triggered = false;
    bool burning = false;
    bool hasExploded = false;
};

}  // namespace ff
