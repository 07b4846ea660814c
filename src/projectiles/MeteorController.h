#pragma once
// The big rock of the meteor skill. It ploughs through everything on its way down, leaving a small
// damage kit at each piece it meets (at most one kit per frame, so a pile entered at once is not
// counted piece by piece), and explodes when it reaches the ground: a large crater in the ground
// (none in concrete or metal), the full damage kit, the loud explosion and a camera shake.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/terrain/StampShape.h"
#include "src/projectiles/ExplosionKit.h"
#include "src/projectiles/Projectile.h"

namespace ff {

class MeteorController : public Projectile, public ExplosionStrength {
public:
    float collisionDestructionRadius = 2.3f;  // units, of the small kit on the way
    float collisionKillerRadius = 3.8f;       // units
    const StampShape* shape = &StampShape::Crater();
    int groundHoleSize = 13;  // units, crater width and height
    Ref<Transform> impactSpawnPosition;
    Ref<GameObject> colliderObj;  // carries the rock's trigger

    bool hasExplodedFlag() const { return hasExploded; }
    bool canCrushNow() const { return canCrush; }

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void CrushThrough(Vec2 at);
    void ExplodeOnGround();
    Task<> GroundExplosion(Ref<MeteorController> rock, Vec2 at);

    bool hasExploded = false;
    bool canCrush = true;
};

}  // namespace ff
