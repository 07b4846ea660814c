/*
 * Builds each sky strike from shot_parts pieces, then adds its controller, if it has one, and
 * hands that the children just made. The rocks and the nuke get a body and a tagged trigger child;
 * the cloud, the flash and the bolt get only things to draw, on the "Effects" sorting layer.
 * RegisterAll ties the builders to their keys through ProjectileTemplates::RegisterOnce, so a key
 * that is already taken keeps its builder.
 */
#include "src/projectiles/SkyStrikeTemplates.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/AutoDestroyInXSeconds.h"
#include "src/projectiles/LightningBoltController.h"
#include "src/projectiles/MeteorController.h"
#include "src/projectiles/MeteoriteController.h"
#include "src/projectiles/NukeController.h"
#include "src/projectiles/ProjectileArt.h"
#include "src/projectiles/ProjectileTemplates.h"
#include "src/projectiles/ShotParts.h"

namespace ff {

namespace {

using namespace shot_parts;

constexpr int kPlayerProjectileLayer = 10;
// The skills' strikes pass the battlefield's edge walls: they start beyond them.
constexpr const char* kSkillStrikeTag = "SkillRocket";
const Color kFireCore = Color::FromHex("#fff3b0");
const Color kFireMid = Color::FromHex("#ffb23f");
const Color kFireOuter = Color::FromHex("#ff6a1f");
const Color kSmoke = Color::FromHex("#5b5550");

// The trigger child that meets what the shot strikes.
GameObject* AddTrigger(GameObject& root, float radius) {
    GameObject* trigger = Child(root, "Collider");
    trigger->tag = kSkillStrikeTag;
    // The collider is on this child, so the child is given the layer as well as the root.
    trigger->layer = kPlayerProjectileLayer;
    auto* circle = trigger->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(true);
    return trigger;
}

// A burning rock: fire streaming behind it and smoke behind the fire.
void AddFieryTrail(GameObject& root, float radius) {
    // The layers narrow towards the front: a radius of 1.8 gives widths of 3.96, 3.06 and 1.62,
    // starting 1.08, 0.54 and 0 units behind the centre. All three share AddTrail's order of 4,
    // below the rocks' pictures at 6.
    AddTrail(root, "Smoke", {-radius * 0.6f, 0.0f}, kSmoke, kSmoke, radius * 2.2f);
    AddTrail(root, "Fire", {-radius * 0.3f, 0.0f}, kFireMid, kFireOuter, radius * 1.7f);
    AddTrail(root, "Core", {}, kFireCore, kFireMid, radius * 0.9f);
}

void BuildMeteor(GameObject& root) {
    root.layer = kPlayerProjectileLayer;
    // Without gravity the rock's path stays straight, and the mass of 20 does not change how it
    // falls.
    AddBody(root, 0.0f, 20.0f);
    AddFieryTrail(root, SkyStrikeTemplates::kMeteorRadius);
    AddPicture(root, "meteor", 6);
    GameObject* trigger = AddTrigger(root, SkyStrikeTemplates::kMeteorRadius);
    auto* meteor = root.AddComponent<MeteorController>();
    meteor->colliderObj = trigger;
    // At 0.7 of the radius, 2.52 units ahead, the point lies inside the trigger's edge at 3.6.
    meteor->impactSpawnPosition =
        Child(root, "ImpactPoint", {SkyStrikeTemplates::kMeteorRadius * 0.7f, 0.0f})->transform();
    meteor->shape = &ProjectileArt::Crater();
    meteor->groundHoleSize = 16;
    meteor->animationSize = 1.0f;
}

// Built like the meteor at half the radius and with a mass of 8, but its controller takes separate
// stamps for ground and metal where the meteor's takes a single shape.
void BuildMeteorite(GameObject& root) {
    root.layer = kPlayerProjectileLayer;
    AddBody(root, 0.0f, 8.0f);
    AddFieryTrail(root, SkyStrikeTemplates::kMeteoriteRadius);
    AddPicture(root, "meteorite", 6);
    GameObject* trigger = AddTrigger(root, SkyStrikeTemplates::kMeteoriteRadius);
    auto* meteorite = root.AddComponent<MeteoriteController>();
    meteorite->colliderObj = trigger;
    meteorite->impactSpawnPosition =
        Child(root, "ImpactPoint", {SkyStrikeTemplates::kMeteoriteRadius * 0.7f, 0.0f})->transform();
    meteorite->groundStamp = &ProjectileArt::Crater();
    meteorite->metalStamp = &ProjectileArt::MetalHole();
}

void BuildNukeBomb(GameObject& root) {
    root.layer = kPlayerProjectileLayer;
    // Unlike the rocks, the bomb falls under gravity, at 2.5 times the world's. The scale is a
    // public constant, so code that predicts the fall can use the same number.
    AddBody(root, SkyStrikeTemplates::kNukeGravityScale, 5.0f);
    AddTrail(root, "Trail", {-1.2f, 0.0f}, Color{1, 1, 1, 0.5f}, Color::FromHex("#a9a39c"), 0.5f);
    AddPicture(root, "nuke_bomb", 6);
    // The trigger, shifted 0.25 forward when it is re-placed, reaches as far ahead as the
    // chooser's probe of 1.65.
    GameObject* trigger = AddTrigger(root, 1.4f);
    auto* nuke = root.AddComponent<NukeController>();
    nuke->colliderObj = trigger;
    // The point is 1.2 ahead, within the trigger's radius of 1.4.
    nuke->impactSpawnPosition = Child(root, "ImpactPoint", {1.2f, 0.0f})->transform();
    nuke->groundStamp = &ProjectileArt::Crater();
    nuke->metalStamp = &ProjectileArt::MetalHole();
    nuke->groundHoleSize = 16;
}

void BuildStormCloud(GameObject& root) {
    auto* cloud = root.AddComponent<SpriteRenderer>();
    cloud->sprite = ProjectileArt::Load("storm_cloud", {0.5f, 0.85f});
    cloud->sortingLayerName = "Effects";
    // Orders 8, 9 and 10 on this layer stack the cloud at the back, the bolt over it and the flash
    // in front.
    cloud->sortingOrder = 8;
}

void BuildLightningFlash(GameObject& root) {
    auto* flash = root.AddComponent<SpriteRenderer>();
    flash->sprite = ProjectileArt::Load("lightning_flash");
    flash->sortingLayerName = "Effects";
    flash->sortingOrder = 10;
    root.transform()->SetLocalScale({1.6f, 1.6f});
    root.AddComponent<AutoDestroyInXSeconds>()->t = 0.35f;
}

// Both holders start at the root's origin and the line is given no points here, so the bolt has no
// extent until its ends are moved apart.
void BuildLightningBolt(GameObject& root) {
    auto* bolt = root.AddComponent<LightningBoltController>();
    bolt->StartHolder = Child(root, "StartHolder")->transform();
    bolt->EndHolder = Child(root, "EndHolder")->transform();
    auto* line = Child(root, "Line")->AddComponent<LineRenderer>();
    // The bolt tapers from 0.45 at its start to 0.25 at its end.
    line->startWidth = 0.45f;
    line->endWidth = 0.25f;
    line->startColor = Color::FromHex("#fff7e6");
    line->endColor = kFireCore;
    line->sortingLayerName = "Effects";
    line->sortingOrder = 9;
    bolt->line = line;
}

}  // namespace

void SkyStrikeTemplates::RegisterAll() {
    ProjectileTemplates::RegisterOnce(ToString(PooledObjectType::Meteor), BuildMeteor);
    ProjectileTemplates::RegisterOnce(ToString(PooledObjectType::Meteorite), BuildMeteorite);
    ProjectileTemplates::RegisterOnce(ToString(PooledObjectType::NukeSkillBomb), BuildNukeBomb);
    // The storm's parts are keyed by this class's constants instead of a PooledObjectType name, so
    // whoever spawns them must use the same constants.
    ProjectileTemplates::RegisterOnce(kStormCloud, BuildStormCloud);
    ProjectileTemplates::RegisterOnce(kLightningFlash, BuildLightningFlash);
    ProjectileTemplates::RegisterOnce(kLightningBolt, BuildLightningBolt);
}

}  // namespace ff
