#pragma once
// A rocket of the enemy vehicles: a plain rocket that flies on the enemy projectile layer 7, so it
// meets the player's side instead of the enemies'.
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class EnemyRocket : public BasicRocketController {
public:
    static constexpr int kEnemyProjectileLayer = 7;

    void OnEnable() override;
};

}  // namespace ff
