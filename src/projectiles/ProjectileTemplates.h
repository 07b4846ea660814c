#pragma once
// The templates of the projectiles subsystem, each registered under its PooledObjectType name (the
// enemy shots that have none under their own keys): the damage-kit parts, the explosion and dust
// effects, the rockets and bombs, and the enemies' cannon balls, bullets, arrows, bolts and spears.
// Registration is idempotent; a level scene calls RegisterAll before its first spawn.
//
// Implemented in ProjectileTemplates.cpp, DamageKitTemplates.cpp, EffectTemplates.cpp,
// ShotTemplates.cpp and WeaponShotTemplates.cpp.
#include <string>

#include "engine/core/Templates.h"

namespace ff {

class ProjectileTemplates {
public:
    // Template keys of the enemy shots that no PooledObjectType names.
    static constexpr const char* kArrow = "Arrow";
    static constexpr const char* kCrossbowBolt = "CrossbowBolt";
    static constexpr const char* kSpear = "Spear";
    // A level's stick of dynamite.
    static constexpr const char* kDynamite = "Dynamite";

    static void RegisterAll();
    static void RegisterDamageKit();
    static void RegisterEffects();
    static void RegisterShots();
    // The launcher weapons' shots that are not rockets (grenades, cannon balls, the digging
    // rocket, minigun bullets, the mini nuke), their muzzle sparks and the dynamite.
    static void RegisterWeaponShots();

    // Registers the builder unless the key already has one.
    static void RegisterOnce(const std::string& key, Templates::Builder builder);
};

}  // namespace ff
