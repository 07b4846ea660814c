/*
 * Builds the tanks' particle systems in code, each on a new child object of the given parent.
 * Effect makes the common base, which is silent until played and does not loop, and Burst narrows
 * that to one puff. The public builders then overwrite what differs, so a value set in a helper is
 * only a default, and the caller keeps the returned pointer to play or stop the effect.
 */
#include "src/vehicles/TankEffects.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace ff {

namespace {
constexpr const char* kEffectsLayer = "Effects";
const Color kSmokeDark = Color::FromHex("#5b5550");
const Color kSmokeLight = Color::FromHex("#a9a39c");
const Color kFireCore = Color::FromHex("#fff3b0");
const Color kFireOrange = Color::FromHex("#ff6a1f");

// World simulation space leaves emitted particles where they were born, so they trail behind a
// moving tank instead of travelling with it.
ParticleSystem* Effect(Transform* parent, const char* name, Vec2 at) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    auto* effect = object->AddComponent<ParticleSystem>();
    effect->playOnAwake = false;
    effect->looping = false;
    effect->simulationSpace = ParticleSimulationSpace::World;
    effect->sortingLayerName = kEffectsLayer;
    return effect;
}

// A one-off burst of count particles.
ParticleSystem* Burst(Transform* parent, const char* name, Vec2 at, int count) {
    ParticleSystem* burst = Effect(parent, name, at);
    burst->duration = 0.4f;
    burst->rateOverTime = 0.0f;
    // With the steady rate at zero, the burst at time 0 is the only source, so one play emits
    // exactly count particles.
    burst->bursts = {ParticleBurst{0.0f, count}};
    return burst;
}
}  // namespace

ParticleSystem* TankEffects::ExhaustSmoke(Transform* parent, Vec2 at) {
    ParticleSystem* smoke = Effect(parent, "exhaustSmoke", at);
    // Overrides the silent, one-shot defaults from Effect, since the smoke needs no call to start.
    smoke->playOnAwake = true;
    smoke->looping = true;
    smoke->duration = 1.0f;
    smoke->rateOverTime = 6.0f;
    smoke->startLifetime = MinMax(0.8f, 1.4f);
    smoke->startSpeed = MinMax(0.6f, 1.2f);
    smoke->startSize = MinMax(0.25f, 0.5f);
    smoke->startColor = kSmokeDark;
    smoke->startColor2 = kSmokeLight;
    // Negative gravity makes the puffs drift upward.
    smoke->gravityModifier = -0.05f;
    return smoke;
}

ParticleSystem* TankEffects::MuzzleFlash(Transform* parent, Vec2 at) {
    ParticleSystem* flash = Burst(parent, "shootFX", at, 10);
    flash->startLifetime = MinMax(0.15f, 0.35f);
    flash->startSpeed = MinMax(1.5f, 4.0f);
    flash->startSize = MinMax(0.25f, 0.55f);
    flash->startColor = kFireCore;
    flash->startColor2 = kSmokeLight;
    return flash;
}

ParticleSystem* TankEffects::Sparks(Transform* parent, Vec2 at) {
    ParticleSystem* sparks = Burst(parent, "electricityFX", at, 14);
    sparks->startLifetime = MinMax(0.2f, 0.45f);
    sparks->startSpeed = MinMax(2.0f, 5.0f);
    sparks->startSize = MinMax(0.08f, 0.18f);
    sparks->startColor = Color::FromHex("#fff7a0");
    sparks->startColor2 = Color::White();
    sparks->gravityModifier = 0.5f;
    return sparks;
}

ParticleSystem* TankEffects::PartExplosion(Transform* parent, Vec2 at, float radius) {
    ParticleSystem* fire = Burst(parent, "explosionFX", at, 24);
    fire->startLifetime = MinMax(0.4f, 0.9f);
    fire->startSpeed = MinMax(1.0f, 4.0f);
    fire->startSize = MinMax(0.4f, 0.9f);
    fire->startColor = kFireOrange;
    fire->startColor2 = kSmokeDark;
    fire->shape.type = ParticleShapeType::Circle;
    // The fire starts spread over this circle rather than at a single point.
    fire->shape.radius = radius;
    return fire;
}

}  // namespace ff
