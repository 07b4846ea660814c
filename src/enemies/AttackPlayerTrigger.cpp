/*
 * Sorts what enters by tag: the player sets off the strike, while an obstacle goes to the siege
 * tower hook, whose result decides whether it is destroyed.
 */
#include "src/enemies/AttackPlayerTrigger.h"

#include "engine/physics/Collider2D.h"
#include "src/enemies/EnemyHooks.h"

namespace ff {

void AttackPlayerTrigger::OnTriggerEnter2D(Collider2D* other) {
    if (other->CompareTag("Player1")) {
        if (attacked) return;
        // Spent even when the enemy is no IMeleeEnemy and nothing strikes.
        attacked = true;
        if (auto* melee = dynamic_cast<IMeleeEnemy*>(enemy.Get())) melee->AttackPlayer();
        return;
    }
    const auto& destroyObstacle = EnemyHooks::Get().siegeTowerDestroyObstacle;
    if (other->CompareTag("STObstacle") && enemy && destroyObstacle) {
        GameObject* obstacle = other->gameObject();
        if (destroyObstacle(enemy.Get())) Destroy(obstacle);
    }
}

}  // namespace ff
