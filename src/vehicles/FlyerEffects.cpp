/*
 * Builds two ready-made particle systems on new child objects and leaves it to the caller to set
 * them off. Puffs returns the system itself, to be played for each burst, while Smoke returns the
 * object, to be activated when the plume is wanted. Both share one sprite and one sorting order.
 */
#include "src/vehicles/FlyerEffects.h"

#include "src/enemies/EnemyRig.h"

namespace ff {

namespace {
constexpr int kEffectsOrder = 600;
constexpr const char* kPuffArt = "flyinggunner/pop";
const Color kSmokeDark = Color::FromHex("#5b5550");
const Color kSmokeLight = Color::FromHex("#a9a39c");
}  // namespace

ParticleSystem* FlyerEffects::Puffs(Transform* parent, const char* name, Vec2 at, int count, float speed,
                                    Color colour) {
    GameObject* object = EnemyRig::Part(name, parent, at, "", {}, 0);
    auto* puffs = object->AddComponent<ParticleSystem>();
    puffs->playOnAwake = false;
    puffs->looping = false;
    puffs->duration = 0.4f;
    // With no steady rate, the single burst at time zero is the whole emission, so one play gives
    // count puffs.
    puffs->rateOverTime = 0.0f;
    puffs->bursts = {ParticleBurst{0.0f, count}};
    puffs->startLifetime = MinMax{0.25f, 0.5f};
    // Speeds spread below the given one, so a speed of 5 gives puffs between 2 and 5 units/s.
    puffs->startSpeed = MinMax{speed * 0.4f, speed};
    puffs->startSize = MinMax{0.15f, 0.35f};
    puffs->startColor = colour;
    puffs->startColor2 = Color::White();
    // In world space, puffs already emitted stay behind when the flyer moves on instead of being
    // dragged along with it.
    puffs->simulationSpace = ParticleSimulationSpace::World;
    puffs->shape.type = ParticleShapeType::Circle;
    puffs->shape.radius = 0.2f;
    puffs->sprite = EnemyRig::Art(kPuffArt, {0.5f, 0.5f});
    puffs->sortingOrder = kEffectsOrder;
    return puffs;
}

GameObject* FlyerEffects::Smoke(Transform* parent, const char* name, Vec2 at) {
    GameObject* object = EnemyRig::Part(name, parent, at, "", {}, 0);
    auto* smoke = object->AddComponent<ParticleSystem>();
    smoke->looping = true;
    smoke->duration = 1.0f;
    smoke->rateOverTime = 14.0f;
    smoke->startLifetime = MinMax{0.8f, 1.4f};
    smoke->startSpeed = MinMax{0.3f, 0.8f};
    smoke->startSize = MinMax{0.5f, 0.9f};
    smoke->colorOverLifetime = Gradient::TwoColor(Color::White(), Color::Clear());
    smoke->startColor = kSmokeDark;
    smoke->startColor2 = kSmokeLight;
    smoke->gravityModifier = -0.15f;  // it rises
    smoke->simulationSpace = ParticleSimulationSpace::World;
    smoke->shape.type = ParticleShapeType::Circle;
    smoke->shape.radius = 0.25f;
    smoke->sprite = EnemyRig::Art(kPuffArt, {0.5f, 0.5f});
    smoke->sortingOrder = kEffectsOrder;
    // Hidden only once it is fully set up, so activating the object is all a caller has to do.
    object->SetActive(false);
    return object;
}

}  // namespace ff
