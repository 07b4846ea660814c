#include "src/projectiles/BasicRocketController.h"

#include "engine/physics/Physics2D.h"
#include "src/projectiles/ImpactLinks.h"

namespace ff {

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

PooledObjectType BasicRocketController::DestructionRadiusTemplate() const {
    return ExplosionKit::DestructionRadiusKey(destructionType);
}

Task<> BasicRocketController::ImpactSequence(Ref<BasicRocketController> rocket, Ref<Collider2D> other,
                                             Vec2 impactPosition) {
    const bool atImpact = PlacesRadiusAtImpact();
    ExplosionKit::Request request{
        .strength = Strength(),
        .places = {.destructionAt =
                       [rocket, other, atImpact] {
                           if (atImpact && rocket->impactSpawnPosition)
                               return rocket->impactSpawnPosition->position();
                           const Vec2 at = rocket->transform()->position();
                           return other && !atImpact ? other->ClosestPoint(at) : at;
                       },
                   .destructionRotation = atImpact ? 0.0f : transform()->rotation(),
                   .impactAt = impactPosition,
                   .effectAt = impactPosition},
        .radiusKey = DestructionRadiusTemplate(),
        .radiusType = destructionType,
        .effect = ExplosionEffect()};
    // Named, not temporaries: nothing with a destructor may straddle a suspension in one expression.
    std::function<bool()> alive = [rocket] { return bool(rocket); };
    Task<bool> parts = ExplosionKit::SpawnParts(std::move(request), std::move(alive));
    if (!co_await parts) co_return;
    CutCraters();
    if (CutsMetalHole()) CutMetalHole(other.Get());
    if (PlaysImpactSound())
        ImpactLinks::PlayDistantSound(transform()->position(), AudioEventType::Rocket_Explosion);
    if (WakesEnemies()) ImpactLinks::RaiseAttackedCastle();
    NotifyEnded();
    FinishImpact();
}

void BasicRocketController::CutCraters() {
    ExplosionKit::CutCraters(groundStamp, transform()->position(), static_cast<float>(groundHoleSize),
                             penetrateConcrete, kConcreteShare);
}

void BasicRocketController::CutMetalHole(const Collider2D* other) {
    const Vec2 rocketPosition = transform()->position();
    ExplosionKit::CutMetalHole(metalStamp, other ? other->ClosestPoint(rocketPosition) : rocketPosition,
                               metalHoleSize, transform()->rotation());
}

void BasicRocketController::FinishImpact() {
    Destroy(gameObject());
}

}  // namespace ff
