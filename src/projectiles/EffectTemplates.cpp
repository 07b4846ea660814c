// The explosion and dust effects: one-shot particle bursts (flash, fire, smoke, sparks, chunks) in
// the fire and smoke colours of the art direction, each template removing itself once its
// particles have run out.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/AutoDestroyInXSeconds.h"
#include "src/projectiles/ImpactDestroyer.h"
#include "src/projectiles/NuclearCharge.h"
#include "src/projectiles/Nuke.h"
#include "src/projectiles/ProjectileArt.h"
#include "src/projectiles/ProjectileTemplates.h"

namespace ff {

namespace {

// These tints are shared: kFireCore colours the flash, fire and sparks, and kSmokeLight both the
// explosion smoke and the dust puffs, so changing one shifts several effects.
const Color kFireCore = Color::FromHex("#fff3b0");
const Color kFireMid = Color::FromHex("#ffb23f");
const Color kSmokeLight = Color::FromHex("#a9a39c");

// One burst of particles that plays once when the effect is created.
struct BurstDef {
    // Also becomes the name of the child object, which is how "NukeFlash" gets the name it is
    // known by.
    const char* name;
    const char* picture;  // under assets/art/projectiles
    int count;
    MinMax speed;     // units/s
    MinMax lifetime;  // s
    MinMax size;      // units
    Color colour;
    Color colour2;
    float gravity = 0.0f;  // times gravity; negative rises
    float endSize = 1.0f;  // times the start size at the end of a particle's life
    float spread = 0.3f;   // units, radius of the emission disc
    float drag = 0.0f;     // fraction of the speed lost per second
    int sortingOrder = 0;
    MinMax spin = {-180.0f, 180.0f};  // degrees/s
};

// Each burst gets a child object of its own, so one root can carry several particle systems with
// different pictures, and a caller can move them by walking the root's children.
void AddBurst(GameObject& root, const BurstDef& def) {
    GameObject* holder = GameObject::Create(def.name, root.transform());
    auto* particles = holder->AddComponent<ParticleSystem>();
    particles->sprite = ProjectileArt::Load(def.picture);
    particles->looping = false;
    // Lasts as long as the longest-lived particle.
    particles->duration = def.lifetime.max;
    // With no continuous rate, the burst at time 0 is the only source of particles, and the cap
    // below is exactly its size.
    particles->rateOverTime = 0.0f;
    particles->bursts = {{0.0f, def.count, 1, 0.01f}};
    particles->maxParticles = def.count;
    particles->startSpeed = def.speed;
    particles->startLifetime = def.lifetime;
    particles->startSize = def.size;
    particles->startRotation = {0.0f, 360.0f};
    particles->angularVelocity = def.spin;
    particles->startColor = def.colour;
    particles->startColor2 = def.colour2;
    particles->gravityModifier = def.gravity;
    particles->drag = def.drag;
    // Particles already thrown out stay on their course in the world even if the effect object is
    // moved.
    particles->simulationSpace = ParticleSimulationSpace::World;
    // Lets the scale given to a placed effect resize its particles too; BuildNukeWeaponExplosion
    // counts on that scale when it works out its offset.
    particles->scalingMode = ParticleScalingMode::Hierarchy;
    particles->shape.type = ParticleShapeType::Circle;
    particles->shape.radius = def.spread;
    // The size runs from the start size to endSize times it: a smoke puff of 2.0 with endSize 1.8
    // ends at 3.6.
    particles->sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, def.endSize}};
    // Particles stay opaque for the first 60% of their life and then fade out, so one that lives
    // 2.0 s begins to fade at 1.2 s.
    particles->colorOverLifetime =
        Gradient{{{0.0f, Color::White()}, {0.6f, Color::White()}, {1.0f, Color::Clear()}}};
    particles->sortingLayerName = "Effects";
    particles->sortingOrder = def.sortingOrder;
}

// The time has to be longer than the longest particle life on the root, or the last particles
// vanish in mid-fade.
void EndAfter(GameObject& root, float seconds) {
    root.AddComponent<AutoDestroyInXSeconds>()->t = seconds;
}

// A fire ball: flash, flames, smoke and sparks, scaled by `scale` (1 is a rocket's blast).
void BuildExplosion(GameObject& root, float scale) {
    // Scale multiplies speeds, sizes and the emission disc but not counts, lifetimes or gravity.
    // At 0.3 the puffs are 0.6 to 1.02 units wide and still last 1.2 to 2.0 s. The sorting orders
    // 0 to 3 stack smoke, flash, fire and sparks from back to front.
    AddBurst(root, {"Smoke",
                    "smoke_puff",
                    12,
                    {1.0f * scale, 4.0f * scale},
                    {1.2f, 2.0f},
                    {2.0f * scale, 3.4f * scale},
                    Color::White(),
                    kSmokeLight,
                    -0.08f,
                    1.8f,
                    1.2f * scale,
                    1.5f,
                    0});
    // A single particle without speed, spread or spin, so it stays centred on the blast and grows
    // to 1.4 times its size.
    AddBurst(root, {"Flash",
                    "explosion_flash",
                    1,
                    {0.0f},
                    {0.16f},
                    {6.0f * scale},
                    Color::White(),
                    kFireCore,
                    0.0f,
                    1.4f,
                    0.0f,
                    0.0f,
                    1,
                    {0.0f}});
    // Strong drag stops the flames close to the centre, and they shrink to 0.4 of their size while
    // the smoke around them grows.
    AddBurst(root, {"Fire",
                    "fire_puff",
                    14,
                    {2.0f * scale, 7.0f * scale},
                    {0.35f, 0.7f},
                    {1.6f * scale, 3.0f * scale},
                    Color::White(),
                    kFireCore,
                    -0.05f,
                    0.4f,
                    0.9f * scale,
                    2.5f,
                    2});
    // The one burst here that falls: gravity is 1.0, while smoke and fire have slightly negative
    // values and drift upwards.
    AddBurst(root, {"Sparks",
                    "spark",
                    14,
                    {8.0f * scale, 16.0f * scale},
                    {0.3f, 0.6f},
                    {0.3f * scale, 0.5f * scale},
                    kFireCore,
                    kFireMid,
                    1.0f,
                    0.2f,
                    0.5f * scale,
                    0.5f,
                    3});
    // Outlasts the longest smoke life of 2.0 s, and holds for every scale because lifetimes are
    // not scaled.
    EndAfter(root, 2.5f);
}

// The mini nuke's fire ball. The shell places its effect kEffectDrop below the impact at its
// usual scale, so the burst is raised back onto the impact point.
void BuildNukeWeaponExplosion(GameObject& root) {
    BuildExplosion(root, 2.2f);
    // Divided by the effect's scale because a child's local offset is multiplied by it: a drop of
    // 1 at a scale of 0.5 needs a local rise of 2 to move 1 unit.
    const Vec2 rise{0.0f, NuclearCharge::kEffectDrop / NuclearCharge::kAnimationSize};
    // Has to come after BuildExplosion, which creates the children that are moved. The offset is
    // added, so any position a part already has is kept.
    for (Transform* part : root.transform()->children()) part->SetLocalPosition(part->localPosition() + rise);
}

// The nuke's fire ball under a rising mushroom cloud, with the white flash over the whole view
// unless withFlash is off (a flash the bomb puts out is the child "NukeFlash").
void BuildNukeExplosion(GameObject& root, bool withFlash) {
    BuildExplosion(root, 1.5f);
    // Replaces the 2.5 s set by BuildExplosion, so the component must already be on the root; the
    // longer time also covers the cloud.
    root.GetComponent<AutoDestroyInXSeconds>()->t = 5.0f;
    GameObject* cloud = GameObject::Create("Cloud", root.transform());
    GameObject* head = GameObject::Create("Head", cloud->transform());
    head->transform()->SetLocalScale({2.0f, 2.0f});
    auto* picture = head->AddComponent<SpriteRenderer>();
    picture->sprite = ProjectileArt::Load("nuke_cloud", {0.5f, 0.0f});
    picture->sortingLayerName = "Effects";
    // Draws the cloud in front of the smoke at 0 but behind the fire at 2 and the sparks at 3.
    picture->sortingOrder = 1;
    auto* mushroom = cloud->AddComponent<Nuke>();
    // The Nuke component sits on the parent "Cloud" and is handed the head it works on, so the two
    // objects must stay separate.
    mushroom->Head = head;
    mushroom->Target = 6.0f;
    mushroom->time = 0.8f;
    // Both variants are the same up to here; only the flash is left out.
    if (!withFlash) return;
    // Sorting order 20 puts the flash over every other part of this effect. It is 90 units wide
    // and grows to 108 over its 0.7 s.
    AddBurst(root, {"NukeFlash",
                    "nuke_flash",
                    1,
                    {0.0f},
                    {0.7f},
                    {90.0f},
                    Color::White(),
                    Color::White(),
                    0.0f,
                    1.2f,
                    0.0f,
                    0.0f,
                    20,
                    {0.0f}});
}

// Ground dust: chunks of the struck material thrown up with a puff.
void BuildDust(GameObject& root, const char* chunk, Color puff) {
    // The puff swells and rises at order 0, behind the chunks at order 1, which fall at 1.5 times
    // gravity. Its first tint comes from the caller and the second is always kSmokeLight.
    AddBurst(root, {"Puff",
                    "smoke_puff",
                    4,
                    {0.5f, 1.5f},
                    {0.5f, 0.9f},
                    {0.8f, 1.4f},
                    puff,
                    kSmokeLight,
                    -0.05f,
                    1.6f,
                    0.3f,
                    1.0f,
                    0});
    AddBurst(root, {"Chunks",
                    chunk,
                    8,
                    {3.0f, 7.0f},
                    {0.5f, 0.9f},
                    {0.2f, 0.4f},
                    Color::White(),
                    Color::White(),
                    1.5f,
                    0.8f,
                    0.3f,
                    0.0f,
                    1});
    // Longer than the 0.9 s that puffs and chunks live at most; a burst a caller adds afterwards
    // has to fit in this time as well.
    EndAfter(root, 1.5f);
}

}  // namespace

void ProjectileTemplates::RegisterEffects() {
    // Fire balls differ mainly in scale, from 0.3 for the minigun bullet up to 1.6 for the meteor
    // in the plain ones. The key is the text of the pooled type, so a spawner has to ask for the
    // same type.
    RegisterOnce(ToString(PooledObjectType::RegularExplosion),
                 [](GameObject& root) { BuildExplosion(root, 1.0f); });
    RegisterOnce(ToString(PooledObjectType::ClusterFragmetExplosion),
                 [](GameObject& root) { BuildExplosion(root, 0.55f); });
    RegisterOnce(ToString(PooledObjectType::MinigunBulletExplosion),
                 [](GameObject& root) { BuildExplosion(root, 0.3f); });
    RegisterOnce(ToString(PooledObjectType::NukeWeaponExplosion), BuildNukeWeaponExplosion);
    RegisterOnce(ToString(PooledObjectType::MeteorExplosion),
                 [](GameObject& root) { BuildExplosion(root, 1.6f); });
    RegisterOnce(ToString(PooledObjectType::NukeSkillExplosion),
                 [](GameObject& root) { BuildNukeExplosion(root, true); });
    RegisterOnce(ToString(PooledObjectType::NukeSkillExplosionNoFlash),
                 [](GameObject& root) { BuildNukeExplosion(root, false); });
    RegisterOnce(ToString(PooledObjectType::PiercingContactExplosion), [](GameObject& root) {
        BuildExplosion(root, 0.8f);
        // Loose metal fragments at the contact go with the blast.
        GameObject* clearer = GameObject::Create("ImpactDestroyer", root.transform());
        clearer->layer = LayerMask::NameToLayer("Triggers");
        // The body keeps its default type with gravity off, so the trigger circle stays at the
        // contact point instead of falling away from it.
        clearer->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        auto* circle = clearer->AddComponent<CircleCollider2D>();
        // As a child of the effect, this circle is removed with the root after the 2.5 s set by
        // BuildExplosion.
        circle->SetRadius(1.5f);
        circle->SetIsTrigger(true);
        clearer->AddComponent<ImpactDestroyer>();
    });
    RegisterOnce(ToString(PooledObjectType::GroundParticle1), [](GameObject& root) {
        BuildDust(root, "dirt_chunk", Color::FromHex("#a9a39c"));
        // Added on top of the finished dust. The tufts live 0.8 s at most, within the 1.5 s set by
        // BuildDust, so they need no timer of their own.
        AddBurst(root, {"Grass",
                        "grass_tuft",
                        3,
                        {2.0f, 4.0f},
                        {0.5f, 0.8f},
                        {0.25f, 0.35f},
                        Color::White(),
                        Color::White(),
                        1.2f,
                        0.8f,
                        0.3f,
                        0.0f,
                        1});
    });
    // Shares the dirt chunks of the first ground effect, but with a darker puff and no grass.
    RegisterOnce(ToString(PooledObjectType::GroundParticle2),
                 [](GameObject& root) { BuildDust(root, "dirt_chunk", Color::FromHex("#8f867c")); });
    RegisterOnce(ToString(PooledObjectType::IndestructibleGroundParticle),
                 [](GameObject& root) { BuildDust(root, "rock_chunk", kSmokeLight); });
    RegisterOnce(ToString(PooledObjectType::ConcreteParticle),
                 [](GameObject& root) { BuildDust(root, "concrete_chunk", Color::FromHex("#c4bfb5")); });
}

}  // namespace ff
