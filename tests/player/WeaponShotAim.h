#pragma once
// The test shot of the one-stage test level: one trigger pull of a catalogue weapon through the
// game's shot spawner, level with the training dummy that stands on the wooden roof, from 11
// units before it (a mini nuke at the ground before the fort), at the speed that weapon kind
// leaves with.
#include <cmath>
#include <memory>

#include "src/player/ShootingManager.h"
#include "src/progress/CatalogueAssets.h"
#include "src/progress/CatalogueLoader.h"

namespace ff::test {

// The weapon of that projectile kind from the first catalogue, with no random spread.
inline WeaponRef AimedCatalogueWeapon(PooledObjectType kind) {
    for (const WeaponRef& weapon :
         CatalogueLoader::ReadWeapons(CatalogueAssets::kWeaponVariants[0]).value_or(WeaponsManager{}).items) {
        if (weapon->projectileInPool != kind) continue;
        Weapon tuned = *weapon;
        tuned.spreadMultiplier = 0.0f;
        return std::make_shared<const Weapon>(tuned);
    }
    return nullptr;
}

inline void FireAtRoofDummy(const WeaponRef& weapon, ShotCallback callback) {
    constexpr Vec2 kMuzzle{6.0f, -3.2f};
    // The mini nuke bursts only on the ground: it is aimed at the ground before the fort.
    constexpr Vec2 kDummy{11.0f, 0.0f};        // from the muzzle
    constexpr Vec2 kGroundBefore{5.0f, -5.8f};  // from the muzzle, onto the concrete
    const Vec2 reach = weapon->projectileInPool == PooledObjectType::Mini_Nuke ? kGroundBefore : kDummy;
    constexpr float kDragForce = 30.0f;
    GameObject* muzzle = GameObject::Create("Muzzle");
    muzzle->transform()->SetPosition(kMuzzle);
    const float force = kDragForce - weapon->force;
    const float speed = ShootingManager::LaunchSpeed(*weapon, force);
    const float flight = reach.x / speed;
    const float gravity = 9.81f * weapon->gravityScale;
    const Vec2 direction = Vec2{reach.x, reach.y + 0.5f * gravity * flight * flight}.Normalized();
    ShootingManager::ShootProjectile(weapon, muzzle->transform(), direction, force,
                                     std::atan2(direction.y, direction.x) * kRad2Deg, std::move(callback));
}

}  // namespace ff::test
