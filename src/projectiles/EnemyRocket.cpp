/*
 * Resets the rocket on enabling, then moves it and its children to the enemy layer.
 */
#include "src/projectiles/EnemyRocket.h"

namespace ff {

void EnemyRocket::OnEnable() {
    ResetRocket();
    gameObject()->layer = kEnemyProjectileLayer;
    for (Transform* child : transform()->children()) child->gameObject()->layer = kEnemyProjectileLayer;
}

}  // namespace ff
