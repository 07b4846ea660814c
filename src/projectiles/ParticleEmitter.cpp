/*
 * Turns requests for an effect at a point into emissions from shared particle systems, and hands
 * out scorch trails from two pools. Hits give each chip its own velocity, while bursts leave the
 * spread to the system's shape. Start copies the trail templates into the pools; until then trail
 * requests find them empty. A trail is free while its isExtinguished flag is set, and a cursor per
 * pool, kept between requests, says where the next look begins.
 */
#include "src/projectiles/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace ff {

namespace {

constexpr int kPuffCount = 2;
constexpr int kStonePuffCount = 4;
constexpr int kDisintegrationCount = 4;
constexpr int kSparkCount = 9;
constexpr int kDigDustCount = 4;
constexpr int kExtinguishRepeats = 5;
constexpr int kExtinguishCount = 2;
constexpr float kExtinguishInterval = 0.1f;  // s

// Emits at a point; withShape spreads the particles by the system's own emission shape.
void EmitAt(ParticleSystem* system, Vec2 position, int count, bool withShape) {
    // A system that is not set, or a count of zero or less, simply gives no effect, so callers
    // need no test of their own.
    if (!system || count <= 0) return;
    EmitParams params;
    params.position = position;
    params.applyShapeToPosition = withShape;
    system->Emit(params, count);
}

// A trail that has been destroyed reads as null and counts as taken, so it is never dereferenced.
bool IsFree(const Ref<ScorchController>& trail) {
    return trail && trail->isExtinguished;
}

// The body wins when both are given. Clearing isExtinguished is what marks the trail as taken for
// IsFree.
void Attach(ScorchController& trail, Rigidbody2D* body, Transform* target) {
    if (body) {
        trail.fragmentRb = body;
    } else if (target) {
        trail.fragmentTransform = target;
    }
    trail.isExtinguished = false;
    trail.SetEnabled(true);
}

}  // namespace

ParticleEmitter* ParticleEmitter::Instance() {
    // The Ref becomes null with its object, which triggers a new search. In a scene without an
    // emitter each call searches again.
    if (!cached) cached = GameObject::FindObjectOfType<ParticleEmitter>();
    return cached.Get();
}

void ParticleEmitter::Start() {
    FillScorchPools();
    SetBurnScaling();
}

void ParticleEmitter::FillScorchPools() {
    firePool.clear();
    smokePool.clear();
    // A negative quantity counts as zero. The value is stored because TakeFree compares its cursor
    // with it, and quantityToPool may change after the pools are filled.
    copiesPerLook = std::max(0, quantityToPool);
    auto copy = [this](const Ref<ScorchController>& look, std::vector<Ref<ScorchController>>& into) {
        if (!look) return;
        GameObject* trail = Instantiate(look->gameObject(), particlePool.Get());
        trail->SetActive(true);  // the templates wait inactive
        into.push_back(trail->GetComponent<ScorchController>());
    };
    // Looks alternate within a pool: two looks A and B with three copies each give A, B, A, B, A,
    // B.
    for (int i = 0; i < copiesPerLook; ++i) {
        for (const auto& look : fireScorch) copy(look, firePool);
        for (const auto& look : smokeScorch) copy(look, smokePool);
    }
}

// The burn effects follow the scale of what they burn on.
void ParticleEmitter::SetBurnScaling() {
    for (ParticleSystem* system : {woodBurn.Get(), burningSmoke.Get(), burnWoodDisintegration.Get(),
                                   enemyBurn.Get(), burningSmokeEnemy.Get()}) {
        if (system) system->scalingMode = ParticleScalingMode::Local;
    }
}

void ParticleEmitter::Hit(ParticleSystem* puff, int puffCount, ParticleSystem* chips, Vec2 position,
                          int count, float speed) {
    EmitAt(puff, position, puffCount, false);
    if (!chips) return;
    // Chips go out one at a time because each needs its own velocity. At speed 4 each axis lies
    // between -4 and 4, so a diagonal chip can reach about 5.7 units/s.
    for (int i = 0; i < count; ++i) {
        EmitParams chip;
        chip.position = position;
        chip.velocity = Vec2{Random::Range(-speed, speed), Random::Range(-speed, speed)};
        chips->Emit(chip, 1);
    }
}

void ParticleEmitter::Burst(ParticleSystem* chips, ParticleSystem* puff, Vec2 position, int count) {
    EmitAt(chips, position, count, true);
    EmitAt(puff, position, kPuffCount, true);
}

void ParticleEmitter::WoodHit(Vec2 position, int count, float speed) {
    Hit(woodPuffSystem.Get(), kPuffCount, woodSystem.Get(), position, count, speed);
}
void ParticleEmitter::StoneHit(Vec2 position, int count, float speed) {
    Hit(stonePuffSystem.Get(), kStonePuffCount, stoneSystem.Get(), position, count, speed);
}
void ParticleEmitter::MetalHit(Vec2 position, int count, float speed) {
    Hit(metalPuffSystem.Get(), kPuffCount, metalSystem.Get(), position, count, speed);
}

void ParticleEmitter::WoodBurst(Vec2 position, int count) {
    Burst(woodSystem.Get(), woodPuffSystem.Get(), position, count);
}
void ParticleEmitter::StoneBurst(Vec2 position, int count) {
    Burst(stoneSystem.Get(), stonePuffSystem.Get(), position, count);
}
void ParticleEmitter::MetalBurst(Vec2 position, int count) {
    Burst(metalSystem.Get(), metalPuffSystem.Get(), position, count);
}

void ParticleEmitter::SmokeCluster(Vec2 position) {
    int count = Random::Range(10, 15);
    ParticleSystem* looks[] = {smokePuff1.Get(), smokePuff2.Get(), smokePuff3.Get()};
    // The upper bound of the integer range is excluded, so the index is 0, 1 or 2.
    EmitAt(looks[Random::Range(0, 3)], position, count, false);
}

void ParticleEmitter::ExtinguishFire(Vec2 position) {
    StartCoroutine(ExtinguishRoutine(position));
}

Routine ParticleEmitter::ExtinguishRoutine(Vec2 position) {
    // Puffs go out at about 0, 0.1, 0.2, 0.3 and 0.4 s, ten particles in total; the routine ends
    // after one more wait.
    for (int i = 0; i < kExtinguishRepeats; ++i) {
        EmitAt(extinguishFire.Get(), position, kExtinguishCount, false);
        co_await WaitForSeconds{kExtinguishInterval};
    }
}

void ParticleEmitter::WoodDisintegration(Vec2 position) {
    EmitAt(woodDisintegrationSys.Get(), position, kDisintegrationCount, true);
}
void ParticleEmitter::StoneDisintegration(Vec2 position) {
    EmitAt(stoneDisintegrationSys.Get(), position, kDisintegrationCount, true);
}
void ParticleEmitter::MetalDisintegration(Vec2 position) {
    EmitAt(metalDisintegrationSys.Get(), position, kDisintegrationCount, true);
}
void ParticleEmitter::DefaultDisintegration(Vec2 position) {
    EmitAt(burnWoodDisintegration.Get(), position, kDisintegrationCount, true);
}

void ParticleEmitter::GetMetalSparks(Vec2 position) {
    EmitAt(metal_Spark.Get(), position, kSparkCount, true);
}

void ParticleEmitter::BurnWood(SpriteRenderer* renderer) {
    if (!renderer) return;
    std::pair<ParticleSystem*, int> effects[] = {
        {woodBurn.Get(), 7}, {burningSmoke.Get(), 3}, {burnWoodDisintegration.Get(), 4}};
    for (auto [system, count] : effects) {
        if (!system) continue;
        // The system is shared by all burning sprites, so its shape is pointed at this renderer
        // right before emitting.
        system->shape.type = ParticleShapeType::Sprite;
        system->shape.spriteRenderer = renderer;
        system->Emit(count);
    }
}

void ParticleEmitter::BurnEnemy(Vec2 position) {
    EmitAt(enemyBurn.Get(), position, 2, true);
    EmitAt(burningSmokeEnemy.Get(), position, 1, true);
}

void ParticleEmitter::GroundDig(Vec2 position, int count) {
    // The caller sets the amount of debris; the dust stays at four particles however large the
    // dig.
    EmitAt(groundDig.Get(), position, count, true);
    EmitAt(groundDust.Get(), position, kDigDustCount, true);
}

void ParticleEmitter::ConcreteDig(Vec2 position, int count) {
    EmitAt(concreteDig.Get(), position, count, true);
    EmitAt(concreteDust.Get(), position, kDigDustCount, true);
}

void ParticleEmitter::TakeFree(Pool pool, Rigidbody2D* body, Transform* target) {
    std::vector<Ref<ScorchController>>& trails = *pool.trails;
    int& cursor = *pool.cursor;
    if (trails.empty()) return;
    // The cursor can rest past the end between requests and is wrapped here before it is used as
    // an index.
    if (cursor >= static_cast<int>(trails.size())) cursor = 0;
    if (IsFree(trails[cursor])) {
        Attach(*trails[cursor], body, target);
    } else {
        ++cursor;
        // One pass always reaches this cursor value, so the search ends.
        if (cursor == copiesPerLook && !IsFree(trails[0])) return;
        // Each level of the search moves the cursor on once more as it returns. With ten trails,
        // the cursor at 8, trail 8 busy and 9 free, trail 9 is taken, the cursor ends at 11 and
        // the next request starts at 0.
        TakeFree(pool, body, target);
    }
    ++cursor;
}

void ParticleEmitter::TakePreferring(Pool first, Pool second, Rigidbody2D* body, Transform* target) {
    std::vector<Ref<ScorchController>>& trails = *first.trails;
    int& cursor = *first.cursor;
    if (cursor >= static_cast<int>(trails.size())) cursor = 0;
    // Only the one trail under the cursor is tried in the preferred pool; if it is busy the other
    // pool is searched. The size test also covers an empty pool, where the cursor stays at 0 after
    // the wrap.
    if (cursor < static_cast<int>(trails.size()) && IsFree(trails[cursor])) {
        Attach(*trails[cursor], body, target);
    } else {
        TakeFree(second, body, target);
    }
    // The cursor advances even when the second pool served the request, so a busy trail does not
    // hold up the next one.
    ++cursor;
}

void ParticleEmitter::GetFireOrSmokeScorch(Rigidbody2D* body, Transform* target) {
    // Pointers to the member cursors are passed, so both pools keep their positions across all the
    // scorch requests.
    TakePreferring({&firePool, &fireCursor}, {&smokePool, &smokeCursor}, body, target);
}

void ParticleEmitter::GetSmokeOrFireScorch(Rigidbody2D* body, Transform* target) {
    TakePreferring({&smokePool, &smokeCursor}, {&firePool, &fireCursor}, body, target);
}

void ParticleEmitter::GetRandomScorch(Rigidbody2D* body, Transform* target) {
    // The range gives 0 or 1, an even chance for either order of preference.
    if (Random::Range(0, 2) == 0) {
        GetSmokeOrFireScorch(body, target);
    } else {
        GetFireOrSmokeScorch(body, target);
    }
}

}  // namespace ff
