/*
 * Builds an explosion from pooled templates and stamps its holes into the terrain. SpawnParts
 * loads, sets up and places one part at a time, asking after each load whether the shot still
 * exists. Cutting is a separate step that callers run themselves: CutHoles passes the ground and
 * concrete craters to CutCraters and the metal hole to CutMetalHole, and each of these stamps on
 * its own layer mask.
 */
#include "src/projectiles/ExplosionKit.h"

#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "src/frame/AssetLoader.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {

// Created (its creation and enable steps run), set up by the caller, then placed and activated.
template <class Setup>
void Place(GameObject* partTemplate, Vec2 position, float rotation, Setup&& setup) {
    // A template that did not load costs only its own part; the caller goes on to the next one.
    if (!partTemplate) return;
    GameObject* part = Instantiate(partTemplate);
    setup(*part);
    part->transform()->SetPosition(position);
    part->transform()->SetRotation(rotation);
    part->SetActive(true);
}

}  // namespace

PooledObjectType ExplosionKit::DestructionRadiusKey(DestructionType type) {
    switch (type) {
        case DestructionType::Damage_100_Percent:
            return PooledObjectType::CompleteDestructionRadius;
        case DestructionType::ConeShaped:
            return PooledObjectType::ConeDestructionRadius;
        case DestructionType::Regular:
            // Regular leaves the switch and shares the return below with any value that has no
            // case.
            break;
    }
    return PooledObjectType::DestructionRadius;
}

// The request is taken by value so that it lives in the coroutine across the waits; the reference
// s points into that copy. A false result does not undo anything: parts placed before the failed
// check stay in the world.
Task<bool> ExplosionKit::SpawnParts(Request request, std::function<bool()> alive) {
    const ExplosionStrength& s = request.strength;
    GameObject* radiusTemplate = co_await AssetLoader::GetPooledObject(request.radiusKey);
    if (!alive()) co_return false;
    // Without a destructionAt function the destruction radius goes to the impact point, like the
    // killer radius and the blast.
    const Vec2 destructionAt =
        request.places.destructionAt ? request.places.destructionAt() : request.places.impactAt;
    // The setup lambdas may capture locals by reference because Place calls them before it
    // returns.
    Place(radiusTemplate, destructionAt, request.places.destructionRotation, [&](GameObject& part) {
        if (auto* radius = part.GetComponent<DestructionRadius>())
            radius->Setup(s.destructionRadius, s.scorchType, request.radiusType, kMetalDamage);
    });

    GameObject* killerTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::KillerRadius);
    if (!alive()) co_return false;
    Place(killerTemplate, request.places.impactAt, 0.0f, [&](GameObject& part) {
        if (auto* killer = part.GetComponent<KillerRadius>())
            killer->Setup(s.killerRadius, request.kind, s.playerDamage);
    });

    GameObject* blastTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::BlastForce);
    if (!alive()) co_return false;
    Place(blastTemplate, request.places.impactAt, 0.0f, [&](GameObject& part) {
        if (auto* blast = part.GetComponent<BlastController>())
            blast->Setup(s.blastRadius, s.blastForce, s.blastLifetime, 0.0f);
    });

    GameObject* effectTemplate = co_await AssetLoader::GetPooledObject(request.effect);
    if (!alive()) co_return false;
    Place(effectTemplate, request.places.effectAt, 0.0f, [&](GameObject& part) {
        // Scaled during setup, so the effect already has its size when Place activates it.
        part.transform()->SetLocalScale({s.animationSize, s.animationSize});
    });
    co_return true;
}

// Stamps twice because concrete and ground can need different sizes. With size 13 and a share of
// 0.55, the concrete crater is 7.15 wide and the ground crater 13; with penetrateConcrete both are
// 13.
void ExplosionKit::CutCraters(const StampShape* stamp, Vec2 centre, float size, bool penetrateConcrete,
                              float concreteShare) {
    const float concreteSize = penetrateConcrete ? size : size * concreteShare;
    DestructibleTerrain::Stamp({.shape = stamp,
                                .centre = centre,
                                .width = concreteSize,
                                .height = concreteSize,
                                .angle = Random::Range(0.0f, kMaxCraterTurn),
                                .layerMask = kConcreteMask});
    DestructibleTerrain::Stamp({.shape = stamp,
                                .centre = centre,
                                .width = size,
                                .height = size,
                                .angle = Random::Range(0.0f, kMaxCraterTurn),
                                .layerMask = kGroundMask});
}

// The metal hole has its own stamp, size and angle; penetrateConcrete and the concrete share do
// not affect it.
void ExplosionKit::CutHoles(const ExplosiveTuning& tuning, Vec2 at, bool penetrateConcrete, Vec2 metalAt,
                            float metalAngle) {
    CutCraters(tuning.groundStamp, at, static_cast<float>(tuning.groundHoleSize), penetrateConcrete,
               kConcreteShare);
    CutMetalHole(tuning.metalStamp, metalAt, tuning.metalHoleSize, metalAngle);
}

// The angle comes from the caller instead of being drawn here, so a shot can line the hole up as
// it needs.
void ExplosionKit::CutMetalHole(const StampShape* stamp, Vec2 centre, float size, float angle) {
    DestructibleTerrain::Stamp({.shape = stamp,
                                .centre = centre,
                                .width = size,
                                .height = size,
                                .angle = angle,
                                .layerMask = LayerMask::GetMask({kStructureLayer})});
}

}  // namespace ff
