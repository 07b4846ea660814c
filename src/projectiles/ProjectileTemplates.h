#pragma once
// The templates of the projectiles subsystem, each registered under its PooledObjectType name (the
// enemy shots that have none under their own keys): the damage-kit parts, the explosion and dust
// effects, the rockets and bombs, and the enemies' cannon balls, bullets, arrows, bolts and spears.
// Registration is idempotent; a level scene calls RegisterAll before its first spawn.
//
// Implemented in ProjectileTemplates.cpp, DamageKitTemplates.cpp, EffectTemplates.cpp and
// ShotTemplates.cpp.
#include <string>

#include "engine/core/Templates.h"

namespace ff {

class ProjectileTemplates {
public:
    // Template keys of the enemy shots that no PooledObjectType names.
    static constexpr const char* kArrow = "Arrow";
    static constexpr const char* kCrossbowBolt = "CrossbowBolt";
    static constexpr const char* kSpear = "Spear";

    static void RegisterAll();
    static void RegisterDamageKit();
    static void RegisterEffects();
    static void RegisterShots();

    // Registers the builder unless the key already has one.
    static void RegisterOnce(const std::string& key, Templates::Builder builder);
};

}  // namespace ff
