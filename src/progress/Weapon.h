#pragma once
// A launcher weapon: its projectile and muzzle-spark templates, shot tuning and ammunition prices.
#include <string>

#include "engine/core/Math.h"
#include "src/frame/AudioEventType.h"
#include "src/frame/PooledObjectType.h"
#include "src/progress/GameItem.h"

namespace ff {

struct Weapon : GameItem {
    std::string secondaryImageRef;   // the weapon as the player figure holds it
    std::string projectileImageRef;  // shown in weapon slots and reward tiles
    std::string scopeImageRef;
    float gravityScale = 0.0f;        // as listed; the shot flies its template's own body
    Vec2 projectileSpawnPosition;     // units, where the projectile leaves the weapon
    float projectileRadius = 0.0f;    // units, as listed; the shot hits with its template's collider
    int projectilePrice = 0;          // gold per shot in the shop and on the level panel
    int projectilePriceInGame = 0;    // per shot in the extra-ammunition offer during a level
    bool projectileCostGold = false;  // that in-level price is gold (else gems)
    int ammoGiftUponPurchase = 0;
    int maxAmmo = 0;               // shots a weapon slot takes (1 to 7)
    float force = 0.0f;            // units/s added to every shot's launch speed
    float forceMultiplyer = 0.0f;  // multiplier of the drag-derived launch speed
    PooledObjectType projectileInPool = PooledObjectType::RegularRocket;
    PooledObjectType shotSparkInPool = PooledObjectType::RegularRocket;
    AudioEventType shootSound = AudioEventType::Enemy_Death;
    AudioEventType equipSound = AudioEventType::Enemy_Death;
    float spreadMultiplier = 0.0f;  // minigun: angular spread of a volley
    float volleySize = 0.0f;        // minigun: bullets of a volley
};

}  // namespace ff
