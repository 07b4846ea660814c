/*
 * Fills the damage kit's hooks for generators, fans and turrets, each one only while it is empty,
 * so a hook set earlier stays in place. The functions capture nothing: they find the machine from
 * the collider they are handed, and a collider that leads to no machine has no effect.
 */
#include "src/world/MachineImpacts.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/world/FanController.h"
#include "src/world/PowerGenerator.h"
#include "src/world/ShieldGenerator.h"
#include "src/world/TurretController.h"

namespace ff {

void MachineImpacts::Install() {
    ImpactHooks& hooks = ImpactHooks::Get();
    if (!hooks.disableGenerator) {
        hooks.disableGenerator = [](Collider2D* collider, Vec2 centre) {
            if (!collider) return;
            if (auto* shield = collider->gameObject()->GetComponentInParent<ShieldGenerator>()) {
                shield->DisableGenerator(centre);
            } else if (PowerGenerator* power = PowerGenerator::FromCollider(collider)) {
                power->BreakGenerator();
            }
        };
    }
    if (!hooks.destroyFan) {
        hooks.destroyFan = [](Collider2D* collider) {
            // The fan is looked up on the object of the collider's attached body, not through the
            // parents as a turret is.
            Rigidbody2D* body = collider ? collider->attachedRigidbody() : nullptr;
            if (auto* fan = body ? body->GetComponent<FanController>() : nullptr) fan->DestroyFan();
        };
    }
    if (!hooks.destroyTurret) {
        hooks.destroyTurret = [](Collider2D* collider) {
            if (auto* turret = collider ? collider->GetComponentInParent<TurretController>() : nullptr)
                turret->DestroyTurret();
        };
    }
}

}  // namespace ff
