/*
 * Builds two templates in code, the energy shield and the aim-assist sparkle, and hands their
 * builder functions to ProjectileTemplates under their keys. The shield's builder puts the
 * picture, trigger collider and controller on the root, then gives the controller its particle
 * systems, which sit on child objects. Both builders draw on the "Effects" layer from one base
 * order, with the particles one step above the pictures.
 */
#include "src/player/SkillTemplates.h"

#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/PooledObjectType.h"
#include "src/player/EnergyShieldController.h"
#include "src/player/PlayerRig.h"
#include "src/player/SkillActivator.h"
#include "src/projectiles/AutoDestroyInXSeconds.h"
#include "src/projectiles/ProjectileTemplates.h"

namespace ff {

namespace {
constexpr float kShieldTemplateScale = 2.0f;  // with the collider's radius: a bubble of radius 4.8
constexpr float kShieldColliderRadius = 2.4f;
constexpr float kShieldLifetime = 10.0f;  // seconds
constexpr int kEffectsOrder = 7;
const Color kShieldLight = Color::FromHex("#bfe6ff");
const Color kShieldBlue = Color::FromHex("#6fc3ff");

// Makes a one-shot spray on a child of the parent: the emission rate is zero, so all particles
// come from the single burst at time 0. None starts by itself, since playOnAwake is off; the
// returned system has to be played. Start speeds spread from half of `speed` up to it, so 3 gives
// 1.5 to 3 units/s.
ParticleSystem* Flash(GameObject& parent, const char* name, int count, float speed) {
    GameObject* object = GameObject::Create(name, parent.transform());
    auto* flash = object->AddComponent<ParticleSystem>();
    flash->playOnAwake = false;
    flash->looping = false;
    flash->duration = 0.3f;
    flash->rateOverTime = 0.0f;
    flash->bursts = {ParticleBurst{0.0f, count}};
    flash->startLifetime = MinMax{0.25f, 0.45f};
    flash->startSpeed = MinMax{speed * 0.5f, speed};
    flash->startSize = MinMax{0.2f, 0.45f};
    flash->startColor = kShieldLight;
    flash->startColor2 = Color::White();
    // In world space the particles already thrown stay where they are when the parent moves on.
    flash->simulationSpace = ParticleSimulationSpace::World;
    flash->sprite = PlayerRig::Art("shield_spark");
    flash->sortingLayerName = "Effects";
    flash->sortingOrder = kEffectsOrder + 1;
    return flash;
}

// The tag comes from the controller's own constant, so the template and code that compares against
// that constant cannot drift apart.
void BuildEnergyShield(GameObject& root) {
    root.tag = EnergyShieldController::kTag;
    root.layer = LayerMask::NameToLayer("Shield");
    root.transform()->SetLocalScale({kShieldTemplateScale, kShieldTemplateScale});
    auto* collider = root.AddComponent<CircleCollider2D>();
    collider->SetRadius(kShieldColliderRadius);
    // As a trigger the bubble reports what enters it without pushing bodies away.
    collider->SetIsTrigger(true);
    auto* picture = root.AddComponent<SpriteRenderer>();
    picture->sprite = PlayerRig::Art("energy_shield_bubble");
    picture->sortingLayerName = "Effects";
    picture->sortingOrder = kEffectsOrder;

    auto* shield = root.AddComponent<EnergyShieldController>();
    shield->lifetime = kShieldLifetime;
    shield->hit = Flash(root, "Hit", 14, 3.0f);
    shield->hit->shape.type = ParticleShapeType::Circle;
    shield->hit->shape.radius = kShieldColliderRadius;
    shield->hit->shape.emitFromEdge = true;
    shield->hit->shape.arc = 40.0f;
    // The rotation is minus half the arc: 40 degrees counted from -20 end at +20, which centres
    // the spray on the object's own axis. Change the two together.
    shield->hit->shape.rotation = -20.0f;
    shield->hitWeapons = Flash(root, "HitWeapons", 10, 5.0f);

    GameObject* sparkObject = GameObject::Create("Sparks", root.transform());
    auto* sparks = sparkObject->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    // At 12 sparks a second living 0.4 to 0.8 s, about 5 to 10 are alive at once.
    sparks->rateOverTime = 12.0f;
    sparks->startLifetime = MinMax{0.4f, 0.8f};
    sparks->startSpeed = MinMax{0.2f, 0.6f};
    sparks->startSize = MinMax{0.25f, 0.5f};
    sparks->startColor = kShieldBlue;
    sparks->startColor2 = kShieldLight;
    sparks->shape.type = ParticleShapeType::Circle;
    sparks->shape.radius = kShieldColliderRadius * 2.0f;  // the sparks' object is scaled at half the bubble
    sparks->shape.emitFromEdge = true;
    sparks->sprite = PlayerRig::Art("shield_spark");
    sparks->sortingLayerName = "Effects";
    sparks->sortingOrder = kEffectsOrder + 1;
    shield->sparks = sparks;
}

void BuildAimAssistSparkle(GameObject& root) {
    auto* picture = root.AddComponent<SpriteRenderer>();
    picture->sprite = PlayerRig::Art("aim_assist_sparkle");
    picture->sortingLayerName = "Effects";
    picture->sortingOrder = kEffectsOrder;
    root.AddComponent<AutoDestroyInXSeconds>()->t = 1.0f;
}
}  // namespace

void RegisterSkillTemplates() {
    ProjectileTemplates::RegisterOnce(SkillActivator::kEnergyShield, BuildEnergyShield);
    // The sparkle's key is the text of its pooled type, so it follows a change of that text.
    ProjectileTemplates::RegisterOnce(ToString(PooledObjectType::AimAssistParticle), BuildAimAssistSparkle);
}

}  // namespace ff
