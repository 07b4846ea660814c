/*
 * Builds the particle service in code: an object with the emitter component, one child system for
 * each row of a table of looks, and the trail templates with the parent for their copies. Each row
 * names the emitter field its system is stored in, so adding an effect takes a new field and a new
 * row. The systems emit nothing by themselves; they wait for the emitter's calls. The whole set
 * has to be in place before the emitter's Start, which copies the templates into its pools.
 */
#include "src/projectiles/ParticleEmitterSetup.h"

#include <string>

#include "engine/render/Sprite.h"

namespace ff {

namespace {

// How one effect looks; sizes in world units, speeds in units/s, times in s.
struct EffectLook {
    // A pointer to member, which lets one loop fill differently named fields. A field without a
    // row stays null, and the emitter then skips that effect.
    Ref<ParticleSystem> ParticleEmitter::*field;
    const char* name;
    // The two hex colours become the system's startColor and startColor2.
    const char* color;
    const char* color2;
    MinMax size;
    MinMax lifetime;
    MinMax speed;
    // Negative values make particles rise, as the smoke, flames and dissolving dust do; the hard
    // chips use 1.5 to 1.8 and fall faster than the world's gravity alone would make them.
    float gravity;  // times the world's gravity
    ParticleShapeType shape;
    // Zero in the rows with the Sprite shape, whose outline comes from the renderer that BurnWood
    // sets before it emits.
    float radius;
    const char* sprite;  // null: the soft dot
    // Additive particles brighten what lies behind them; the sparks and flames use this, the smoke
    // and dust do not.
    bool additive;
    bool fadeOut;  // chips and debris that do not fade bounce off the ground instead
};

// The wood, stone and metal chips have pictures of their own; the other rows pass null.
constexpr const char* kWoodChip = "assets/art/world/chip_wood.svg";
constexpr const char* kStoneChip = "assets/art/world/chip_stone.svg";
constexpr const char* kMetalChip = "assets/art/world/chip_metal.svg";

using PS = ParticleShapeType;
using PE = ParticleEmitter;

// clang-format off
// field, name, colours, size, lifetime, speed, gravity, shape, shape radius, picture, additive, fades
const EffectLook kLooks[] = {
    {&PE::woodSystem,             "Wood",              "#b5773f", "#8a5528", {0.12f, 0.26f}, {0.8f, 1.4f},  {3, 6},       1.5f,   PS::Circle, 0.3f,  kWoodChip,  false, false},
    {&PE::woodPuffSystem,         "WoodPuff",          "#d89a5b", "#a9a39c", {0.6f, 1.0f},   {0.4f, 0.7f},  {0.5f, 1.5f}, 0.0f,   PS::Circle, 0.2f,  nullptr,    false, true},
    {&PE::stoneSystem,            "Stone",             "#9aa0a6", "#6f757c", {0.14f, 0.3f},  {0.8f, 1.4f},  {3, 6},       1.8f,   PS::Circle, 0.3f,  kStoneChip, false, false},
    {&PE::stonePuffSystem,        "StonePuff",         "#c3c8cc", "#a9a39c", {0.7f, 1.2f},   {0.5f, 0.8f},  {0.5f, 1.5f}, 0.0f,   PS::Circle, 0.3f,  nullptr,    false, true},
    {&PE::metalSystem,            "Metal",             "#6d7f8f", "#aebdca", {0.1f, 0.2f},   {0.8f, 1.2f},  {3, 7},       1.8f,   PS::Circle, 0.2f,  kMetalChip, false, false},
    {&PE::metalPuffSystem,        "MetalPuff",         "#aebdca", "#a9a39c", {0.5f, 0.8f},   {0.3f, 0.5f},  {0.5f, 1.0f}, 0.0f,   PS::Circle, 0.2f,  nullptr,    false, true},
    {&PE::metal_Spark,            "Spark",             "#fff3b0", "#ffb23f", {0.06f, 0.12f}, {0.2f, 0.45f}, {5, 10},      1.0f,   PS::Circle, 0.1f,  nullptr,    true,  true},
    {&PE::woodDisintegrationSys,  "WoodDust",          "#b5773f", "#8a5528", {0.2f, 0.4f},   {0.5f, 0.9f},  {0.5f, 1.5f}, -0.05f, PS::Circle, 0.4f,  nullptr,    false, true},
    {&PE::stoneDisintegrationSys, "StoneDust",         "#9aa0a6", "#c3c8cc", {0.2f, 0.45f},  {0.5f, 0.9f},  {0.5f, 1.5f}, -0.05f, PS::Circle, 0.4f,  nullptr,    false, true},
    {&PE::metalDisintegrationSys, "MetalDust",         "#6d7f8f", "#aebdca", {0.15f, 0.35f}, {0.4f, 0.8f},  {0.5f, 1.5f}, -0.05f, PS::Circle, 0.4f,  nullptr,    false, true},
    {&PE::burnWoodDisintegration, "Ash",               "#5b5550", "#2b2118", {0.15f, 0.35f}, {0.6f, 1.1f},  {0.3f, 1.2f}, -0.1f,  PS::Circle, 0.4f,  nullptr,    false, true},
    {&PE::smokePuff1,             "SmokePuff1",        "#a9a39c", "#5b5550", {0.8f, 1.6f},   {0.8f, 1.4f},  {0.5f, 2.0f}, -0.05f, PS::Circle, 0.6f,  nullptr,    false, true},
    {&PE::smokePuff2,             "SmokePuff2",        "#5b5550", "#a9a39c", {1.0f, 1.8f},   {1.0f, 1.6f},  {0.3f, 1.5f}, -0.05f, PS::Circle, 0.8f,  nullptr,    false, true},
    {&PE::smokePuff3,             "SmokePuff3",        "#c3c8cc", "#a9a39c", {0.6f, 1.3f},   {0.7f, 1.2f},  {0.8f, 2.2f}, -0.05f, PS::Circle, 0.5f,  nullptr,    false, true},
    {&PE::woodBurn,               "WoodBurn",          "#ffb23f", "#ff6a1f", {0.3f, 0.6f},   {0.4f, 0.8f},  {0.5f, 1.5f}, -0.15f, PS::Sprite, 0.0f,  nullptr,    true,  true},
    {&PE::burningSmoke,           "BurningSmoke",      "#5b5550", "#a9a39c", {0.6f, 1.1f},   {0.8f, 1.4f},  {0.5f, 1.2f}, -0.1f,  PS::Sprite, 0.0f,  nullptr,    false, true},
    {&PE::enemyBurn,              "EnemyBurn",         "#ffb23f", "#ff6a1f", {0.3f, 0.55f},  {0.3f, 0.6f},  {0.5f, 1.5f}, -0.15f, PS::Circle, 0.3f,  nullptr,    true,  true},
    {&PE::burningSmokeEnemy,      "BurningSmokeEnemy", "#5b5550", "#a9a39c", {0.5f, 0.9f},   {0.7f, 1.2f},  {0.5f, 1.2f}, -0.1f,  PS::Circle, 0.3f,  nullptr,    false, true},
    {&PE::extinguishFire,         "ExtinguishFire",    "#c3c8cc", "#a9a39c", {0.3f, 0.6f},   {0.4f, 0.7f},  {0.5f, 1.5f}, -0.1f,  PS::Circle, 0.15f, nullptr,    false, true},
    {&PE::groundDig,              "GroundDig",         "#8b5a2b", "#5e4634", {0.15f, 0.3f},  {0.7f, 1.2f},  {4, 8},       2.0f,   PS::Cone,   0.3f,  nullptr,    false, false},
    {&PE::groundDust,             "GroundDust",        "#8b5a2b", "#a9a39c", {0.8f, 1.4f},   {0.6f, 1.0f},  {0.5f, 1.5f}, 0.0f,   PS::Circle, 0.4f,  nullptr,    false, true},
    {&PE::concreteDig,            "ConcreteDig",       "#a39e93", "#7c776d", {0.15f, 0.3f},  {0.7f, 1.2f},  {4, 8},       2.0f,   PS::Cone,   0.3f,  nullptr,    false, false},
    {&PE::concreteDust,           "ConcreteDust",      "#a39e93", "#c3c8cc", {0.8f, 1.4f},   {0.6f, 1.0f},  {0.5f, 1.5f}, 0.0f,   PS::Circle, 0.4f,  nullptr,    false, true},
};
// clang-format on

ParticleSystem* MakeSystem(const EffectLook& look, Transform* parent) {
    // The look's name becomes the object's name and serves only to tell the children apart; the
    // emitter reaches the system through its field.
    GameObject* object = GameObject::Create(look.name, parent);
    auto* system = object->AddComponent<ParticleSystem>();
    system->sortingLayerName = "Default";
    system->sortingOrder = 20;  // in front of the structures
    // No continuous emission: particles appear only when the emitter calls Emit.
    system->rateOverTime = 0.0f;
    // Particles live in world space, matching the world points the emitter passes in, and do not
    // move with the emitter's object.
    system->simulationSpace = ParticleSimulationSpace::World;
    system->startColor = Color::FromHex(look.color);
    system->startColor2 = Color::FromHex(look.color2);
    system->startSize = look.size;
    system->startLifetime = look.lifetime;
    // Used where a call gives no velocity, as in puffs and bursts; chips from a hit bring their
    // own.
    system->startSpeed = look.speed;
    // Any starting angle and a spin of up to one turn per second either way keep particles of one
    // picture from looking alike.
    system->startRotation = MinMax(0.0f, 360.0f);
    system->angularVelocity = MinMax(-360.0f, 360.0f);
    system->gravityModifier = look.gravity;
    system->shape.type = look.shape;
    system->shape.radius = look.radius;
    // Set for every system, but it matters for the cone shape, which the two dig rows use to throw
    // debris.
    system->shape.angle = 30.0f;
    system->drag = 0.5f;
    // With a null path the system's default picture stays in place.
    if (look.sprite) system->sprite = Sprite::Load(look.sprite);
    if (look.additive) system->SetMaterial(Material::Find("Additive"));
    if (look.fadeOut) {
        // White keeps the start colour while the alpha runs from 1 to 0 over the particle's life.
        system->colorOverLifetime = Gradient::TwoColor(Color::White(), Color{1, 1, 1, 0});
    } else {
        // Without messages: chips landing on a wooden structure must not set it on fire.
        system->collision.enabled = true;
        system->collision.sendCollisionMessages = false;
        // A bounce of 0.3 and a dampening of 0.4 take speed away at each contact, so chips settle
        // soon instead of hopping on.
        system->collision.bounce = 0.3f;
        system->collision.dampen = 0.4f;
    }
    return system;
}

// A trail template: waits inactive, the pool makes the working copies.
ScorchController* MakeTrailTemplate(const std::string& name, const char* color, const char* color2,
                                    bool additive, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    // Switched off before the components are added, so the template itself does not run;
    // FillScorchPools activates each copy it makes.
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->rateOverTime = 0.0f;
    system->simulationSpace = ParticleSimulationSpace::World;
    // One below the 20 of the other effects, so chips and puffs are drawn over the trails.
    system->sortingOrder = 19;
    system->startColor = Color::FromHex(color);
    system->startColor2 = Color::FromHex(color2);
    system->startSize = MinMax(0.35f, 0.7f);
    system->startLifetime = MinMax(0.5f, 0.9f);
    system->startSpeed = MinMax(0.0f, 0.4f);
    system->gravityModifier = -0.05f;
    // Without a shape the particles start at the trail's own position, and in world space they
    // stay behind as it moves.
    system->shape.enabled = false;
    system->colorOverLifetime = Gradient::TwoColor(Color::White(), Color::Clear());
    if (additive) system->SetMaterial(Material::Find("Additive"));
    // The controller goes on the same object as the system, and the pools look it up there on each
    // copy.
    return object->AddComponent<ScorchController>();
}

}  // namespace

ParticleEmitter* BuildParticleEmitter(Transform* parent) {
    GameObject* root = GameObject::Create("ParticleEmitter", parent);
    auto* service = root->AddComponent<ParticleEmitter>();
    // The member pointer in the row picks the field of this emitter that receives the new system.
    for (const EffectLook& look : kLooks) service->*look.field = MakeSystem(look, root->transform());
    // The working copies get a parent of their own, separate from the templates, which sit
    // directly under the root.
    GameObject* pool = GameObject::Create("ScorchPool", root->transform());
    service->particlePool = pool->transform();
    // There is one template per kind, so with the default quantity of 10 each pool holds ten
    // trails. The fire look is additive and the smoke look is not.
    service->fireScorch = {MakeTrailTemplate("FireScorch", "#ffb23f", "#ff6a1f", true, root->transform())};
    service->smokeScorch = {MakeTrailTemplate("SmokeScorch", "#5b5550", "#a9a39c", false, root->transform())};
    return service;
}

}  // namespace ff
