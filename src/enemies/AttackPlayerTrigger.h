#pragma once
// A trigger box ahead of a melee enemy: the player entering it makes the enemy strike, once. An
// object tagged "STObstacle" entering it is cleared by a siege tower's hammer.
#include "engine/core/Ref.h"
#include "src/enemies/EnemyAnimationTrigger.h"
#include "src/enemies/EnemyController.h"

namespace ff {

class AttackPlayerTrigger : public EnemyAnimationTrigger {
public:
    Ref<EnemyController> enemy;

    bool hasAttacked() const { return attacked; }

    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool attacked = false;
};

}  // namespace ff
