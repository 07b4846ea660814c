#pragma once
// A rocket or bomb that explodes where it first touches something: the impact spawns the damage
// kit (destruction radius, killer radius, blast) and the explosion effect, cuts craters into the
// ground and concrete and a hole into metal, plays the explosion, wakes the enemies and ends the
// shot. Stars, shield generators, cables, fans, trigger volumes (probes, areas, other explosions)
// and loose root objects (all but one named "Destroyable") never set it off. A fast rocket can pass a thin
// surface (a ground chain has no inside) between two physics steps, so every step also looks along the path
// it has just travelled and explodes at the first valid surface on it. The rocket stops where it hit while
// the parts of its explosion load.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/terrain/StampShape.h"
#include "engine/time/Task.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/DestructionType.h"
#include "src/projectiles/ExplosionKit.h"
#include "src/projectiles/Projectile.h"
#include "src/projectiles/ScorchType.h"

namespace ff {

class BasicRocketController : public Projectile, public ExplosiveTuning {
public:
    static constexpr int kPlayerProjectileLayer = 10;
    static constexpr float kConcreteShare = 0.55f;  // of groundHoleSize without penetrateConcrete

    Ref<Transform> impactSpawnPosition;  // its position is the impact position
    Ref<GameObject> colliderObj;         // carries the rocket's trigger collider

    // What may set a rocket off: a collider not tagged "Star", "ShieldGen", "Cable" or "Fan", under
    // a parent or on a root object named "Destroyable", and solid unless it is an enemy's body part.
    static bool IsValidImpact(const Collider2D* other);

    // Starts the impact sequence for the collider that was hit; the sequence goes on over the
    // frames its loads take. Only the first call per enable does anything.
    virtual void ExplodeOnHit(Collider2D* other);
    bool hasExplodedFlag() const { return hasExploded; }
    // Its trigger's touch and its path check decide where it explodes (ShotFlight::PathOrTrigger).
    ShotFlight Flight() const override;

    void Update() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    // A contact that passed the filter.
    virtual void OnValidImpact(Collider2D* other);
    virtual PooledObjectType ExplosionEffect() const { return PooledObjectType::RegularExplosion; }
    virtual bool CutsMetalHole() const { return true; }
    // The destruction radius template (by destructionType) and whether it goes at the impact
    // position unturned instead of at the struck collider's point nearest the rocket.
    virtual PooledObjectType DestructionRadiusTemplate() const;
    virtual bool PlacesRadiusAtImpact() const { return false; }
    virtual bool PlaysImpactSound() const { return true; }
    // The player's rockets wake the enemies where they land; an enemy's own do not.
    virtual bool WakesEnemies() const { return true; }
    // The path check starts afresh at the next physics step (a shot that moved without flying).
    void ForgetPath() { hasLastStep = false; }
    // The end of the impact: the rocket's object is destroyed.
    virtual void FinishImpact();
    // Reset and hole of every rocket kind.
    void ResetRocket();
    void CutMetalHole(const Collider2D* other);
    // The first valid surface on the path travelled since the last physics step, if any.
    Collider2D* FirstSurfaceOnPath();
    void CutCraters();

private:
    Task<> ImpactSequence(Ref<BasicRocketController> rocket, Ref<Collider2D> other, Vec2 impactPosition);
    int OwnCollisionMask() const;

    bool hasExploded = false;
    Vec2 lastStepPosition;
    bool hasLastStep = false;
};

}  // namespace ff
