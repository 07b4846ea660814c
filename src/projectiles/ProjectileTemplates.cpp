/*
 * Registers the templates group by group; RegisterOnce leaves a key that is already registered
 * alone, so the first builder stays.
 */
#include "src/projectiles/ProjectileTemplates.h"

namespace ff {

void ProjectileTemplates::RegisterAll() {
    RegisterDamageKit();
    RegisterEffects();
    RegisterShots();
    RegisterWeaponShots();
}

void ProjectileTemplates::RegisterOnce(const std::string& key, Templates::Builder builder) {
    if (!Templates::Has(key)) Templates::Register(key, std::move(builder));
}

}  // namespace ff
