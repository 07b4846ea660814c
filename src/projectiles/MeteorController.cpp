/*
 * Contacts drive the rock. A piece on the way goes to CrushThrough, which spawns a small kit and
 * leaves the flight untouched; ground goes to ExplodeOnGround, which stops the body and starts the
 * asynchronous GroundExplosion. Two flags share the control: canCrush limits the kits and is
 * rearmed in LateUpdate, while hasExploded shuts the trigger out until the next enable.
 */
#include "src/projectiles/MeteorController.h"

#include "engine/core/Random.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "src/frame/AssetLoader.h"
#include "src/player/CameraController.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/KillerRadius.h"

namespace ff {

namespace {

constexpr int kPlayerProjectileLayer = 10;
constexpr Vec2 kColliderOffset{0.25f, 0.0f};

}  // namespace

void MeteorController::OnEnable() {
    Projectile::OnEnable();
    hasExploded = false;
    canCrush = true;
    gameObject()->layer = kPlayerProjectileLayer;
    // A collider child that was switched off is put back at its offset before it is switched on
    // again; an active one keeps its place.
    if (colliderObj && !colliderObj->activeSelf()) {
        colliderObj->transform()->SetLocalPosition(kColliderOffset);
        colliderObj->SetActive(true);
    }
}

void MeteorController::Update() {
    Projectile::Update();
    // The base update may have switched the rock off, so it is turned only while still active.
    if (isActiveAndEnabled()) PointAlongFlight();
}

// Frame callbacks end with the frame's physics steps done, so rearming here lets the next frame's
// first piece get its kit.
void MeteorController::LateUpdate() {
    canCrush = true;
}

void MeteorController::OnTriggerEnter2D(Collider2D* other) {
    // Colliders without a parent are ignored, even those tagged as ground, and so is every contact
    // after the landing.
    if (!other || !other->transform()->parent() || hasExploded) return;
    if (other->CompareTag("Ground")) {
        ExplodeOnGround();
        return;
    }
    // Ground is tested before this line, so a kit already spent in this frame cannot hold back the
    // landing.
    if (!other->CompareTag("Star") && canCrush) CrushThrough(other->transform()->position());
}

void MeteorController::CrushThrough(Vec2 at) {
    // Cleared before spawning: of three pieces entered in one frame, the first gets the kit, at
    // its own position, and the other two get none.
    canCrush = false;
    // The setup callbacks capture these copies instead of the rock, so they stay valid even if
    // they run after it has gone.
    const float destruction = collisionDestructionRadius;
    const float killer = collisionKillerRadius;
    const ScorchType scorch = scorchType;
    const int damage = playerDamage;
    AssetLoader::SpawnPooledAt(
        PooledObjectType::DestructionRadius, at, [destruction, scorch](GameObject& part) {
            if (auto* radius = part.GetComponent<DestructionRadius>())
                radius->Setup(destruction, scorch, DestructionType::Regular, ExplosionKit::kMetalDamage);
        });
    AssetLoader::SpawnPooledAt(PooledObjectType::KillerRadius, at, [killer, damage](GameObject& part) {
        if (auto* radius = part.GetComponent<KillerRadius>())
            radius->Setup(killer, DamageKind::Regular, damage);
    });
}

void MeteorController::ExplodeOnGround() {
    if (hasExploded) return;
    // Set before the asynchronous part starts, so touching a second ground collider while the
    // parts load cannot start another explosion.
    hasExploded = true;
    // The rock rests where it landed while its explosion loads.
    if (Rigidbody2D* body = Body()) {
        body->SetVelocity({});
        body->SetSimulated(false);
    }
    const Vec2 at = impactSpawnPosition ? impactSpawnPosition->position() : transform()->position();
    GroundExplosion(this, at);
}

Task<> MeteorController::GroundExplosion(Ref<MeteorController> rock, Vec2 at) {
    ExplosionKit::Request request{.strength = *this,
                                  .places = {.destructionAt = {}, .impactAt = at, .effectAt = at},
                                  .radiusKey = ExplosionKit::DestructionRadiusKey(destructionType),
                                  .radiusType = DestructionType::Regular,
                                  .effect = PooledObjectType::MeteorExplosion};
    std::function<bool()> alive = [rock] { return bool(rock); };
    Task<bool> parts = ExplosionKit::SpawnParts(std::move(request), std::move(alive));
    // Nothing below may run on false: the rock may be gone, and the following lines read its
    // members.
    if (!co_await parts) co_return;
    const float size = static_cast<float>(groundHoleSize);
    // The default 13 gives a stamp of 13 by 13 units, turned at random so that craters differ; the
    // mask limits it to ground.
    DestructibleTerrain::Stamp({.shape = shape,
                                .centre = at,
                                .width = size,
                                .height = size,
                                .angle = Random::Range(0.0f, ExplosionKit::kMaxCraterTurn),
                                .layerMask = ExplosionKit::kGroundMask});
    ImpactLinks::PlayDistantSound(at, AudioEventType::Nuke_Explosion);
    ImpactLinks::RaiseAttackedCastle();
    if (CameraController* camera = CameraController::Instance()) camera->ShakeCamera();
    // The end of the shot is reported while the rock still exists, so this has to stay ahead of
    // Destroy.
    NotifyEnded();
    Destroy(gameObject());
}

}  // namespace ff
