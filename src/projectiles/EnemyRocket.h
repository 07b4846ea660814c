#pragma once
// A rocket of the enemy vehicles: a plain rocket that flies on the enemy projectile layer 7, so it
// meets the player's side instead of the enemies'.
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class EnemyRocket : public BasicRocketController {
public:
    static constexpr int kEnemyProjectileLayer = 7;

    void OnEnable() override;

protected:
    // A tank's rocket landing by the player is no attack on the tank's own crew.
    bool WakesEnemies() const override { return false; }
};

}  // namespace ff
