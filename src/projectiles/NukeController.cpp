#include "src/projectiles/NukeController.h"

#include "engine/core/Random.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/AssetLoader.h"
#include "src/level/LevelProgression.h"
#include "src/player/CameraController.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/ExplosionKit.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/Nuke.h"
#include "src/world/Explodable.h"
#include "src/world/ExplosiveBarrel.h"

namespace ff {

namespace {

constexpr int kPlayerProjectileLayer = 10;
constexpr Vec2 kColliderOffset{0.25f, 0.0f};
constexpr const char* kFlashChild = "NukeFlash";

}  // namespace

void NukeController::Start() {
    if (LevelProgression* progression = LevelProgression::Instance())
        stagePassed = progression->stagePassed.Subscribe([this] { DisableFlash(); });
    if (const CameraController* camera = CameraController::Instance(); camera && camera->isCameraMoving)
        showFlash = false;
    bombSprite = GetComponentInChildren<SpriteRenderer>();
    for (PooledObjectType key :
         {PooledObjectType::BlastForce, PooledObjectType::KillerRadius, PooledObjectType::NukeSkillExplosion,
          PooledObjectType::NukeSkillExplosionNoFlash})
        AssetLoader::GetPooledObject(key);
}

void NukeController::OnEnable() {
    Projectile::OnEnable();
    hasExploded = false;
    showFlash = true;
    flashObject = nullptr;
    gameObject()->layer = kPlayerProjectileLayer;
    if (colliderObj && !colliderObj->activeSelf()) {
        colliderObj->transform()->SetLocalPosition(kColliderOffset);
        colliderObj->SetActive(true);
    }
}

void NukeController::Update() {
    Projectile::Update();
    if (isActiveAndEnabled()) PointAlongFlight();
}

void NukeController::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->transform()->parent() || hasExploded || !gameObject()->activeInHierarchy()) return;
    for (const char* tag : {"Star", "Barrel", "FlyArea"}) {
        if (other->CompareTag(tag)) return;
    }
    StartCoroutine(Detonation());
}

void NukeController::DisableFlash() {
    showFlash = false;
    if (flashObject) flashObject->SetActive(false);
}

Routine NukeController::Detonation() {
    if (hasExploded) co_return;
    hasExploded = true;
    if (bombSprite) bombSprite->SetEnabled(false);
    // It waits where it struck while the detonation spreads over the next frames.
    if (Rigidbody2D* body = Body()) {
        body->SetVelocity({});
        body->SetSimulated(false);
    }
    co_await EndOfFrame{};

    const Vec2 centre = impactSpawnPosition ? impactSpawnPosition->position() : transform()->position();
    SpawnEffect(centre);
    SpawnKillerRadius(centre);
    CutHoles();
    co_await EndOfFrame{};

    if (LevelProgression::Instance()) {
        DestroyExplodables(centre);
        co_await EndOfFrame{};
        DamageEnemies();
        co_await EndOfFrame{};
        ExplodeBarrels(centre);
        co_await EndOfFrame{};
    }

    SpawnBlast(centre, blastRadius, blastForce, 0.0f);
    SpawnBlast(centre, killerBlastRadius, killerBlastForce, killerBlastForceVariation);
    ImpactLinks::PlayDistantSound(transform()->position(), AudioEventType::Nuke_Explosion);
    ImpactLinks::RaiseAttackedCastle();
    NotifyEnded();
    Destroy(gameObject());
}

void NukeController::SpawnEffect(Vec2 at) {
    const bool flash = showFlash;
    const float size = animationSize;
    Ref<NukeController> self = this;
    const PooledObjectType key =
        flash ? PooledObjectType::NukeSkillExplosion : PooledObjectType::NukeSkillExplosionNoFlash;
    AssetLoader::SpawnPooledAt(key, {at.x, at.y - kEffectDrop}, [self, flash, size](GameObject& effect) {
        effect.transform()->SetLocalScale({size, size});
        if (auto* cloud = effect.GetComponentInChildren<Nuke>()) cloud->Detonate();
        if (!flash || !self) return;
        if (Transform* child = effect.transform()->Find(kFlashChild)) self->flashObject = child->gameObject();
        // The stage may have been passed while the effect loaded.
        if (!self->showFlash && self->flashObject) self->flashObject->SetActive(false);
    });
}

void NukeController::SpawnKillerRadius(Vec2 at) {
    const int damage = playerDamage;
    AssetLoader::SpawnPooledAt(PooledObjectType::KillerRadius, at, [damage](GameObject& part) {
        if (auto* killer = part.GetComponent<KillerRadius>())
            killer->Setup(kCreatureRadius, DamageKind::Regular, damage);
    });
}

void NukeController::SpawnBlast(Vec2 at, float radius, int force, float variation) {
    const float lifetime = blastLifetime;
    AssetLoader::SpawnPooledAt(PooledObjectType::BlastForce, at,
                               [radius, force, lifetime, variation](GameObject& part) {
                                   if (auto* blast = part.GetComponent<BlastController>())
                                       blast->Setup(radius, force, lifetime, variation);
                               });
}

void NukeController::CutHoles() {
    const Vec2 at = transform()->position();
    ExplosionKit::CutCraters(groundStamp, at, static_cast<float>(groundHoleSize), penetrateConcrete,
                             ExplosionKit::kConcreteShare);
    ExplosionKit::CutMetalHole(metalStamp, at, static_cast<float>(metalHoleSize),
                               Random::Range(0.0f, ExplosionKit::kMaxCraterTurn));
}

void NukeController::DestroyExplodables(Vec2 centre) {
    const LevelProgression* progression = LevelProgression::Instance();
    if (!progression) return;
    std::vector<Ref<Explodable>> structures;
    for (Explodable* structure : progression->GetCurrentStageExplodables())
        structures.emplace_back(structure);
    for (const Ref<Explodable>& structure : structures) {
        if (!structure || !structure->gameObject()->activeInHierarchy()) continue;
        const Vec2 at = structure->transform()->position();
        if (ImpactLinks::IsShielded(at) || (at - centre).Length() >= killerBlastRadius) continue;
        structure->Explode(
            {.scorch = true, .scorchType = ScorchType::RandomOrNothing, .piecesPassFigures = true});
    }
}

void NukeController::DamageEnemies() {
    const LevelProgression* progression = LevelProgression::Instance();
    if (!progression) return;
    std::vector<Ref<EnemyController>> enemies;
    for (EnemyController* enemy : progression->GetCurrentStageEnemies()) enemies.emplace_back(enemy);
    for (const Ref<EnemyController>& enemy : enemies) {
        if (!enemy || enemy->isDead || ImpactLinks::IsShielded(enemy->CenterPoint())) continue;
        enemy->DamageEnemy({}, {}, false, false, DamageKind::Nuke);
    }
}

// The level gives no list of a stage's barrels; the reach decides, as it does for structures.
void NukeController::ExplodeBarrels(Vec2 centre) {
    std::vector<Ref<ExplosiveBarrel>> barrels;
    for (ExplosiveBarrel* barrel : GameObject::FindObjectsOfType<ExplosiveBarrel>())
        barrels.emplace_back(barrel);
    for (const Ref<ExplosiveBarrel>& barrel : barrels) {
        if (!barrel) continue;
        const Vec2 at = barrel->transform()->position();
        if ((at - centre).Length() >= killerBlastRadius || ImpactLinks::IsShielded(at)) continue;
        barrel->RandomVisualExposion();
    }
}

}  // namespace ff
