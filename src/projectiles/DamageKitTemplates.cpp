// The damage-kit parts: short-lived trigger circles on the "Triggers" layer (so they meet every
// structure, creature and device but not each other), on dynamic bodies without gravity, since the
// physics engine makes no contacts between two bodies that are not dynamic.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/CompleteDestructionRadius.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/ProjectileTemplates.h"

namespace ff {

namespace {

void TriggerCircle(GameObject& root, float radius) {
    root.layer = LayerMask::NameToLayer("Triggers");
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    auto* circle = root.AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(true);
}

template <class Radius>
Templates::Builder DestructionRadiusBuilder() {
    return [](GameObject& root) {
        // The radius is the object's scale, so the circle is a unit circle.
        TriggerCircle(root, 1.0f);
        root.AddComponent<Radius>();
    };
}

}  // namespace

void ProjectileTemplates::RegisterDamageKit() {
    RegisterOnce(ToString(PooledObjectType::DestructionRadius),
                 DestructionRadiusBuilder<DestructionRadius>());
    RegisterOnce(ToString(PooledObjectType::ConeDestructionRadius),
                 DestructionRadiusBuilder<DestructionRadius>());
    RegisterOnce(ToString(PooledObjectType::CompleteDestructionRadius),
                 DestructionRadiusBuilder<CompleteDestructionRadius>());
    RegisterOnce(ToString(PooledObjectType::KillerRadius), [](GameObject& root) {
        root.tag = KillerRadius::kTag;
        TriggerCircle(root, 3.8f);
        root.AddComponent<KillerRadius>();
    });
    RegisterOnce(ToString(PooledObjectType::BlastForce), [](GameObject& root) {
        TriggerCircle(root, 7.0f);
        root.AddComponent<BlastController>();
    });
}

}  // namespace ff
