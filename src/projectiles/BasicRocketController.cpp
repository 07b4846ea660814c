#include "src/projectiles/BasicRocketController.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "src/frame/AssetLoader.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {

PooledObjectType DestructionRadiusKey(DestructionType type) {
    switch (type) {
        case DestructionType::Damage_100_Percent:
            return PooledObjectType::CompleteDestructionRadius;
        case DestructionType::ConeShaped:
            return PooledObjectType::ConeDestructionRadius;
        case DestructionType::Regular:
            break;
    }
    return PooledObjectType::DestructionRadius;
}

// Makes the instance of a damage-kit or effect template: created (its creation and enable steps
// run), set up by the caller, then placed and activated.
template <class Setup>
void Spawn(GameObject* partTemplate, Vec2 position, float rotation, Setup&& setup) {
    if (!partTemplate) return;
    GameObject* part = Instantiate(partTemplate);
    setup(*part);
    part->transform()->SetPosition(position);
    part->transform()->SetRotation(rotation);
    part->SetActive(true);
}

}  // namespace

bool BasicRocketController::IsValidImpact(const Collider2D* other) {
    // Trigger volumes are areas, not surfaces; an enemy's body stays a target while its parts are
    // triggers for a moment (jumping, climbing).
    if (!other || (other->isTrigger() && !other->CompareTag("Enemy"))) return false;
    for (const char* tag : {"Star", "ShieldGen", "Cable", "Fan"}) {
        if (other->CompareTag(tag)) return false;
    }
    const Transform* place = other->transform();
    return place->parent() != nullptr || other->gameObject()->name == "Destroyable";
}

ShotFlight BasicRocketController::Flight() const {
    ShotFlight flight = Projectile::Flight();
    flight.impact = ShotFlight::Impact::PathOrTrigger;
    flight.impactRadius = CircleRadius(colliderObj.Get());
    return flight;
}

void BasicRocketController::OnEnable() {
    ResetRocket();
}

void BasicRocketController::ResetRocket() {
    Projectile::OnEnable();
    hasExploded = false;
    hasLastStep = false;
    if (Rigidbody2D* body = Body()) body->SetSimulated(true);
    gameObject()->layer = kPlayerProjectileLayer;
    for (Transform* child : transform()->children()) child->gameObject()->layer = kPlayerProjectileLayer;
    if (colliderObj && !colliderObj->activeSelf()) {
        colliderObj->transform()->SetLocalPosition({});
        colliderObj->SetActive(true);
    }
}

void BasicRocketController::Update() {
    Projectile::Update();
    if (isActiveAndEnabled()) PointAlongFlight();
}

int BasicRocketController::OwnCollisionMask() const {
    const int own = colliderObj ? colliderObj->layer : gameObject()->layer;
    int mask = 0;
    for (int layer = 0; layer < 32; ++layer) {
        if (!Physics2D::GetIgnoreLayerCollision(own, layer)) mask |= 1 << layer;
    }
    return mask;
}

Collider2D* BasicRocketController::FirstSurfaceOnPath() {
    if (!hasLastStep) return nullptr;
    const Vec2 now = transform()->position();
    const Vec2 path = now - lastStepPosition;
    const float length = path.Length();
    if (length < 1e-4f) return nullptr;
    for (const RaycastHit2D& hit :
         Physics2D::RaycastAll(lastStepPosition, path / length, length, OwnCollisionMask())) {
        if (hit.transform->IsChildOf(transform()) || !IsValidImpact(hit.collider)) continue;
        // The rocket explodes where it touched the surface, not beyond it.
        transform()->SetPosition(hit.point);
        return hit.collider;
    }
    return nullptr;
}

void BasicRocketController::FixedUpdate() {
    if (!hasExploded) {
        if (Collider2D* surface = FirstSurfaceOnPath()) OnValidImpact(surface);
    }
    lastStepPosition = transform()->position();
    hasLastStep = true;
}

void BasicRocketController::OnTriggerEnter2D(Collider2D* other) {
    if (hasExploded || !IsValidImpact(other)) return;
    Collider2D* earlier = FirstSurfaceOnPath();
    OnValidImpact(earlier ? earlier : other);
}

void BasicRocketController::OnValidImpact(Collider2D* other) {
    ExplodeOnHit(other);
}

void BasicRocketController::ExplodeOnHit(Collider2D* other) {
    if (hasExploded) return;
    hasExploded = true;
    // The rocket waits where it hit while its explosion loads, so craters and holes are cut there.
    if (Rigidbody2D* body = Body()) {
        body->SetVelocity({});
        body->SetSimulated(false);
    }
    const Vec2 impactPosition =
        impactSpawnPosition ? impactSpawnPosition->position() : transform()->position();
    ImpactSequence(this, other, impactPosition);
}

Task<> BasicRocketController::ImpactSequence(Ref<BasicRocketController> rocket, Ref<Collider2D> other,
                                             Vec2 impactPosition) {
    GameObject* radiusTemplate = co_await AssetLoader::GetPooledObject(DestructionRadiusKey(destructionType));
    if (!rocket) co_return;
    const Vec2 nearHit = other ? other->ClosestPoint(transform()->position()) : transform()->position();
    Spawn(radiusTemplate, nearHit, transform()->rotation(), [&](GameObject& part) {
        if (auto* radius = part.GetComponent<DestructionRadius>()) {
            radius->Setup(destructionRadius, scorchType, destructionType, kMetalDamage);
        }
    });

    GameObject* killerTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::KillerRadius);
    if (!rocket) co_return;
    Spawn(killerTemplate, impactPosition, 0.0f, [&](GameObject& part) {
        if (auto* killer = part.GetComponent<KillerRadius>())
            killer->Setup(killerRadius, DamageKind::Regular, playerDamage);
    });

    GameObject* blastTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::BlastForce);
    if (!rocket) co_return;
    Spawn(blastTemplate, impactPosition, 0.0f, [&](GameObject& part) {
        if (auto* blast = part.GetComponent<BlastController>())
            blast->Setup(blastRadius, blastForce, blastLifetime, 0.0f);
    });

    GameObject* effectTemplate = co_await AssetLoader::GetPooledObject(ExplosionEffect());
    if (!rocket) co_return;
    Spawn(effectTemplate, impactPosition, 0.0f, [&](GameObject& part) {
        part.transform()->SetLocalScale({animationSize, animationSize});
    });

    CutCraters();
    if (CutsMetalHole()) CutMetalHole(other.Get());
    ImpactLinks::PlayDistantSound(transform()->position(), AudioEventType::Rocket_Explosion);
    ImpactLinks::RaiseAttackedCastle();
    NotifyEnded();
    FinishImpact();
}

void BasicRocketController::CutCraters() {
    const Vec2 centre = transform()->position();
    const float size = static_cast<float>(groundHoleSize);
    const float concreteSize = penetrateConcrete ? size : size * kConcreteShare;
    DestructibleTerrain::Stamp({.shape = groundStamp,
                                .centre = centre,
                                .width = concreteSize,
                                .height = concreteSize,
                                .angle = Random::Range(0.0f, kMaxCraterTurn),
                                .layerMask = kConcreteMask});
    DestructibleTerrain::Stamp({.shape = groundStamp,
                                .centre = centre,
                                .width = size,
                                .height = size,
                                .angle = Random::Range(0.0f, kMaxCraterTurn),
                                .layerMask = kGroundMask});
}

void BasicRocketController::CutMetalHole(const Collider2D* other) {
    const Vec2 rocketPosition = transform()->position();
    DestructibleTerrain::Stamp({.shape = metalStamp,
                                .centre = other ? other->ClosestPoint(rocketPosition) : rocketPosition,
                                .width = metalHoleSize,
                                .height = metalHoleSize,
                                .angle = transform()->rotation(),
                                .layerMask = LayerMask::GetMask({kStructureLayer})});
}

void BasicRocketController::FinishImpact() {
    Destroy(gameObject());
}

}  // namespace ff
