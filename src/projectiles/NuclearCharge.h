#pragma once
// What the nuke skill's bomb and the mini-nuke launcher's shell share: their tuning and the
// detonation they spread over six frames. The sprite goes; the explosion effect, the creature
// damage radius and the holes in ground, concrete and metal; every structure of the current stage
// within killerBlastRadius breaks; the enemies of the current stage the charge reaches take a
// nuke hit; the barrels within reach burst; then a near, strong blast and a wide one, the
// explosion sound and the attack signal. Whatever an active enemy shield holds is spared. The
// kinds say which effect shows, how far the creature radius and the enemy hits reach, how the
// metal hole turns, and where the detonation runs.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/terrain/StampShape.h"
#include "engine/time/Routine.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/Projectile.h"

namespace ff {

class NuclearCharge : public Projectile {
public:
    static constexpr float kEffectDrop = 7.5f;  // units the effect stands below the impact
    static constexpr float kAnimationSize = 0.7f;

    int playerDamage = 60;
    float blastRadius = 7.0f;  // units, the near blast
    int blastForce = 600;
    float blastLifetime = 0.14f;      // s
    float killerBlastRadius = 22.0f;  // units: the wide blast, and the reach over structures and barrels
    int killerBlastForce = 350;
    float killerBlastForceVariation = -100.0f;
    float animationSize = kAnimationSize;  // the effect's scale
    const StampShape* groundStamp = &StampShape::Crater();
    int groundHoleSize = 13;  // units
    const StampShape* metalStamp = &StampShape::Hole();
    int metalHoleSize = 13;  // units
    Ref<Transform> impactSpawnPosition;
    Ref<GameObject> colliderObj;

    bool hasExplodedFlag() const { return hasExploded; }

    // Points the charge where it flies.
    void Update() override;

protected:
    // The detonation of a charge, on whichever host started it; it ends early when the charge is
    // gone. A start after the first ends at once.
    static Routine Detonation(Ref<NuclearCharge> charge);
    // Ready to fly again: not exploded, flying, its trigger back in place and on.
    void ResetCharge();

    // The explosion effect, centred on the impact point.
    virtual void SpawnEffect(Vec2 at) = 0;
    // The radius (units) in which the player takes playerDamage.
    virtual float CreatureRadius() const = 0;
    // The turn (degrees) of the hole cut into metal.
    virtual float MetalHoleAngle() const = 0;
    // Whether an enemy whose body centre is at `enemy` takes the nuke hit of a detonation at `centre`.
    virtual bool Reaches(Vec2 centre, Vec2 enemy) const = 0;
    // Whether the detonation goes on once the sprite has gone.
    virtual bool KeepsDetonating() const { return true; }
    // The effect placed kEffectDrop below the impact and scaled by animationSize.
    void PlaceEffect(PooledObjectType key, Vec2 at, std::function<void(GameObject&)> setup = {});

    bool hasExploded = false;
    Ref<SpriteRenderer> bombSprite;

private:
    void SpawnKillerRadius(Vec2 at);
    void SpawnBlast(Vec2 at, float radius, int force, float variation);
    void CutHoles();
    void DestroyExplodables(Vec2 centre);
    void DamageEnemies(Vec2 centre);
    void ExplodeBarrels(Vec2 centre);
};

}  // namespace ff
