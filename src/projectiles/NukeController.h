#pragma once
// The bomb of the nuke skill. The nuke target chooser places it above the view and drops it; at
// its first contact it detonates over six frames: the sprite goes; the nuclear explosion effect
// (with its white flash unless the camera was moving between stages or the stage has been
// passed), the creature damage radius and the holes in ground, concrete and metal; every
// structure of the current stage within killerBlastRadius breaks; every enemy of the current stage
// takes a nuke hit, wherever it stands; the barrels within reach burst; then a near, strong blast
// and a wide one, the explosion sound and the attack signal. Whatever an active enemy shield holds
// is spared.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/terrain/StampShape.h"
#include "engine/time/Routine.h"
#include "src/projectiles/Projectile.h"

namespace ff {

class NukeController : public Projectile {
public:
    static constexpr float kCreatureRadius = 5.0f;  // units, whatever playerDamage says
    static constexpr float kEffectDrop = 7.5f;      // units the effect stands below the impact

    int playerDamage = 60;
    float blastRadius = 7.0f;  // units, the near blast
    int blastForce = 600;
    float blastLifetime = 0.14f;      // s
    float killerBlastRadius = 22.0f;  // units: the wide blast, and the reach over structures and barrels
    int killerBlastForce = 350;
    float killerBlastForceVariation = -100.0f;
    float animationSize = 0.7f;
    const StampShape* groundStamp = &StampShape::Crater();
    int groundHoleSize = 13;  // units
    const StampShape* metalStamp = &StampShape::Hole();
    int metalHoleSize = 13;  // units
    Ref<Transform> impactSpawnPosition;
    Ref<GameObject> colliderObj;

    bool hasExplodedFlag() const { return hasExploded; }
    bool showsFlash() const { return showFlash; }
    // Listener of the level's stagePassed: no flash from now on, and a flash showing goes out.
    void DisableFlash();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    Routine Detonation();
    void SpawnEffect(Vec2 at);
    void SpawnKillerRadius(Vec2 at);
    void SpawnBlast(Vec2 at, float radius, int force, float variation);
    void CutHoles();
    void DestroyExplodables(Vec2 centre);
    void DamageEnemies();
    void ExplodeBarrels(Vec2 centre);

    bool hasExploded = false;
    bool showFlash = true;
    Ref<GameObject> flashObject;
    Ref<SpriteRenderer> bombSprite;
    Subscription stagePassed;
};

}  // namespace ff
