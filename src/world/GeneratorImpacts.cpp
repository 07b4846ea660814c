/*
 * Fills the damage kit's generator hook with a function that searches the struck collider's
 * parents for a shield generator first and asks for a power generator only if there is none; a
 * hook already set stays.
 */
#include "src/world/GeneratorImpacts.h"

#include "engine/physics/Collider2D.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/world/PowerGenerator.h"
#include "src/world/ShieldGenerator.h"

namespace ff {

void GeneratorImpacts::Install() {
    ImpactHooks& hooks = ImpactHooks::Get();
    if (hooks.disableGenerator) return;
    hooks.disableGenerator = [](Collider2D* collider, Vec2 centre) {
        if (!collider) return;
        if (auto* shield = collider->gameObject()->GetComponentInParent<ShieldGenerator>()) {
            shield->DisableGenerator(centre);
        } else if (PowerGenerator* power = PowerGenerator::FromCollider(collider)) {
            power->BreakGenerator();
        }
    };
}

}  // namespace ff
