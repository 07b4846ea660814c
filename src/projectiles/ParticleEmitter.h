#pragma once
// The level's effects service: a fixed set of particle systems (chips and puffs of wood, stone
// and metal, sparks, disintegration dust, smoke, fire, dig debris) and two pools of scorch trails.
// Callers ask it to emit so many particles of one kind at a point; impacts and breaks create no
// effect objects. It keeps no state beyond the trail pools.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/projectiles/ScorchController.h"

namespace ff {

class ParticleEmitter : public Component {
public:
    // The service of the running scene, looked up again after its object was destroyed; null in
    // scenes without one (callers then do without the effect).
    static ParticleEmitter* Instance();

    Ref<ParticleSystem> woodSystem, woodPuffSystem;
    Ref<ParticleSystem> stoneSystem, stonePuffSystem;
    Ref<ParticleSystem> metalSystem, metalPuffSystem;
    Ref<ParticleSystem> metal_Spark;
    // Dust a dissolving fragment leaves; the burnt-wood one also serves every other material.
    Ref<ParticleSystem> woodDisintegrationSys, stoneDisintegrationSys, metalDisintegrationSys;
    Ref<ParticleSystem> burnWoodDisintegration;
    Ref<ParticleSystem> smokePuff1, smokePuff2, smokePuff3;
    Ref<ParticleSystem> woodBurn, burningSmoke;
    Ref<ParticleSystem> enemyBurn, burningSmokeEnemy;
    Ref<ParticleSystem> extinguishFire;
    Ref<ParticleSystem> groundDig, groundDust, concreteDig, concreteDust;

    int quantityToPool = 10;  // copies of each trail template in the pools
    Ref<Transform> particlePool;
    std::vector<Ref<ScorchController>> fireScorch, smokeScorch;  // trail templates, one per look

    // Chips at a contact point: 2 puff particles (4 for stone) with the system's velocity, then
    // `count` chips with velocities drawn in [-speed, speed] on each axis (units/s).
    void WoodHit(Vec2 position, int count, float speed);
    void StoneHit(Vec2 position, int count, float speed);
    void MetalHit(Vec2 position, int count, float speed);
    // `count` chips, then 2 puff particles, spread by the systems' shapes.
    void WoodBurst(Vec2 position, int count);
    void StoneBurst(Vec2 position, int count);
    void MetalBurst(Vec2 position, int count);
    // 10 to 14 particles of one of the three smoke looks.
    void SmokeCluster(Vec2 position);
    // Two puff particles five times, 0.1 s apart.
    void ExtinguishFire(Vec2 position);
    void WoodDisintegration(Vec2 position);
    void StoneDisintegration(Vec2 position);
    void MetalDisintegration(Vec2 position);
    void DefaultDisintegration(Vec2 position);
    void GetMetalSparks(Vec2 position);
    // Flames, smoke and ash from the outline of a burning sprite.
    void BurnWood(SpriteRenderer* renderer);
    void BurnEnemy(Vec2 position);
    void GroundDig(Vec2 position, int count);
    void ConcreteDig(Vec2 position, int count);

    // Trails: the body is followed when given, else the transform. A request that finds no free
    // trail is dropped.
    void GetFireOrSmokeScorch(Rigidbody2D* body, Transform* target);
    void GetSmokeOrFireScorch(Rigidbody2D* body, Transform* target);
    void GetRandomScorch(Rigidbody2D* body, Transform* target);

    const std::vector<Ref<ScorchController>>& firePoolTrails() const { return firePool; }
    const std::vector<Ref<ScorchController>>& smokePoolTrails() const { return smokePool; }

    void Start() override;

private:
    struct Pool {
        std::vector<Ref<ScorchController>>* trails;
        int* cursor;
    };

    void FillScorchPools();
    void SetBurnScaling();
    void Hit(ParticleSystem* puff, int puffCount, ParticleSystem* chips, Vec2 position, int count,
             float speed);
    void Burst(ParticleSystem* chips, ParticleSystem* puff, Vec2 position, int count);
    // Takes the trail under the pool's cursor, or searches on for a free one.
    void TakeFree(Pool pool, Rigidbody2D* body, Transform* target);
    // The first choice from `first`, falling back on a search of `second`.
    void TakePreferring(Pool first, Pool second, Rigidbody2D* body, Transform* target);
    Routine ExtinguishRoutine(Vec2 position);

    static inline Ref<ParticleEmitter> cached;
    std::vector<Ref<ScorchController>> firePool, smokePool;
    int fireCursor = 0;
    int smokeCursor = 0;
    int copiesPerLook = 0;  // quantityToPool when the pools were filled
};

}  // namespace ff
