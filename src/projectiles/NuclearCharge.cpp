/*
 * Carries a charge from flight through a detonation that runs as a coroutine, one group of effects
 * per frame. The hasExploded flag admits one detonation per flight, and ResetCharge clears it for
 * the next. The impact point is read once and handed to the later steps, which test their targets'
 * distance and shielding against it. Subclasses start the coroutine and supply the effect, the
 * radius, the hole angle and the reach. Pooled parts are set up in callbacks that hold copies of
 * the values they need.
 */
#include "src/projectiles/NuclearCharge.h"

#include "src/enemies/EnemyController.h"
#include "src/frame/AssetLoader.h"
#include "src/level/LevelProgression.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/ExplosionKit.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/Nuke.h"
#include "src/world/Explodable.h"
#include "src/world/ExplosiveBarrel.h"

namespace ff {

namespace {

constexpr Vec2 kColliderOffset{0.25f, 0.0f};

}  // namespace

void NuclearCharge::Update() {
    Projectile::Update();
    // The base update may have switched the charge off, in which case it is not turned any more.
    if (isActiveAndEnabled()) PointAlongFlight();
}

void NuclearCharge::ResetCharge() {
    hasExploded = false;
    if (Rigidbody2D* body = Body()) body->SetSimulated(true);
    // The trigger is moved back only if it was switched off; one that is still active keeps its
    // place.
    if (colliderObj && !colliderObj->activeSelf()) {
        colliderObj->transform()->SetLocalPosition(kColliderOffset);
        colliderObj->SetActive(true);
    }
}

// The routine is static and holds a Ref, so it can run on another host and notice when the charge
// is destroyed. Members are therefore reached through the Ref, which has to be tested again after
// each wait.
Routine NuclearCharge::Detonation(Ref<NuclearCharge> charge) {
    if (!charge || charge->hasExploded) co_return;
    // Set before the first wait, so a second contact in the same frame finds the charge already
    // spent.
    charge->hasExploded = true;
    if (charge->bombSprite) charge->bombSprite->SetEnabled(false);
    // It waits where it struck while the detonation spreads over the next frames.
    if (Rigidbody2D* body = charge->Body()) {
        body->SetVelocity({});
        body->SetSimulated(false);
    }
    co_await EndOfFrame{};
    // KeepsDetonating is asked once, here; from this point on only the loss of the charge stops
    // the sequence.
    if (!charge || !charge->KeepsDetonating()) co_return;

    const Vec2 centre =
        charge->impactSpawnPosition ? charge->impactSpawnPosition->position() : charge->transform()->position();
    charge->SpawnEffect(centre);
    charge->SpawnKillerRadius(centre);
    charge->CutHoles();
    co_await EndOfFrame{};
    if (!charge) co_return;

    // With a level running there are five waits in all, hence six frames; without one the three
    // target steps and their waits are skipped and the blasts follow in the third frame.
    if (LevelProgression::Instance()) {
        charge->DestroyExplodables(centre);
        co_await EndOfFrame{};
        if (!charge) co_return;
        charge->DamageEnemies(centre);
        co_await EndOfFrame{};
        if (!charge) co_return;
        charge->ExplodeBarrels(centre);
        co_await EndOfFrame{};
        if (!charge) co_return;
    }

    // The near blast has no force variation; the wide one passes its own. Both come after the
    // damage steps.
    charge->SpawnBlast(centre, charge->blastRadius, charge->blastForce, 0.0f);
    charge->SpawnBlast(centre, charge->killerBlastRadius, charge->killerBlastForce,
                       charge->killerBlastForceVariation);
    ImpactLinks::PlayDistantSound(charge->transform()->position(), AudioEventType::Nuke_Explosion);
    ImpactLinks::RaiseAttackedCastle();
    charge->NotifyEnded();
    // Destruction comes last because the blasts, the sound and the end notice still read the
    // charge.
    Destroy(charge->gameObject());
}

void NuclearCharge::PlaceEffect(PooledObjectType key, Vec2 at, std::function<void(GameObject&)> setup) {
    // The callback takes copies of the size and setup, so it does not depend on the charge still
    // existing when the effect arrives.
    const float size = animationSize;
    // With an impact at y = 2 the effect stands at y = 2 - 7.5 = -5.5.
    AssetLoader::SpawnPooledAt(key, {at.x, at.y - kEffectDrop}, [size, setup](GameObject& effect) {
        effect.transform()->SetLocalScale({size, size});
        if (auto* cloud = effect.GetComponentInChildren<Nuke>()) cloud->Detonate();
        if (setup) setup(effect);
    });
}

void NuclearCharge::SpawnKillerRadius(Vec2 at) {
    const int damage = playerDamage;
    const float radius = CreatureRadius();
    AssetLoader::SpawnPooledAt(PooledObjectType::KillerRadius, at, [damage, radius](GameObject& part) {
        if (auto* killer = part.GetComponent<KillerRadius>()) killer->Setup(radius, DamageKind::Regular, damage);
    });
}

void NuclearCharge::SpawnBlast(Vec2 at, float radius, int force, float variation) {
    const float lifetime = blastLifetime;
    AssetLoader::SpawnPooledAt(PooledObjectType::BlastForce, at,
                               [radius, force, lifetime, variation](GameObject& part) {
                                   if (auto* blast = part.GetComponent<BlastController>())
                                       blast->Setup(radius, force, lifetime, variation);
                               });
}

void NuclearCharge::CutHoles() {
    // The holes are centred on the charge's own position, while the other steps use the impact
    // spawn point when one is set.
    const Vec2 at = transform()->position();
    ExplosionKit::CutCraters(groundStamp, at, static_cast<float>(groundHoleSize), penetrateConcrete,
                             ExplosionKit::kConcreteShare);
    ExplosionKit::CutMetalHole(metalStamp, at, static_cast<float>(metalHoleSize), MetalHoleAngle());
}

void NuclearCharge::DestroyExplodables(Vec2 centre) {
    const LevelProgression* progression = LevelProgression::Instance();
    if (!progression) return;
    // Refs are gathered first because an explosion may destroy other structures or change the
    // level's list; a structure lost on the way then reads as null and is passed over.
    std::vector<Ref<Explodable>> structures;
    for (Explodable* structure : progression->GetCurrentStageExplodables())
        structures.emplace_back(structure);
    for (const Ref<Explodable>& structure : structures) {
        if (!structure || !structure->gameObject()->activeInHierarchy()) continue;
        const Vec2 at = structure->transform()->position();
        // The limit itself is out of reach: at a radius of 22 a structure 21.9 units away breaks
        // and one at exactly 22 stands.
        if (ImpactLinks::IsShielded(at) || (at - centre).Length() >= killerBlastRadius) continue;
        structure->Explode(
            {.scorch = true, .scorchType = ScorchType::RandomOrNothing, .piecesPassFigures = true});
    }
}

void NuclearCharge::DamageEnemies(Vec2 centre) {
    const LevelProgression* progression = LevelProgression::Instance();
    if (!progression) return;
    std::vector<Ref<EnemyController>> enemies;
    for (EnemyController* enemy : progression->GetCurrentStageEnemies()) enemies.emplace_back(enemy);
    for (const Ref<EnemyController>& enemy : enemies) {
        // An earlier hit in this loop may already have killed or removed the enemy.
        if (!enemy || enemy->isDead) continue;
        const Vec2 at = enemy->CenterPoint();
        // Both tests use the body centre, so an enemy whose edge alone lies within reach is not
        // hit.
        if (!Reaches(centre, at) || ImpactLinks::IsShielded(at)) continue;
        enemy->DamageEnemy({}, {}, false, false, DamageKind::Nuke);
    }
}

// The level gives no list of a stage's barrels; the reach decides, as it does for structures.
void NuclearCharge::ExplodeBarrels(Vec2 centre) {
    std::vector<Ref<ExplosiveBarrel>> barrels;
    for (ExplosiveBarrel* barrel : GameObject::FindObjectsOfType<ExplosiveBarrel>())
        barrels.emplace_back(barrel);
    for (const Ref<ExplosiveBarrel>& barrel : barrels) {
        if (!barrel) continue;
        const Vec2 at = barrel->transform()->position();
        // Barrels use the same strict limit as structures, measured from the barrel's position.
        if ((at - centre).Length() >= killerBlastRadius || ImpactLinks::IsShielded(at)) continue;
        barrel->RandomVisualExposion();
    }
}

}  // namespace ff
