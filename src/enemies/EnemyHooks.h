#pragma once
// Where the foot enemies reach the heavy-enemy subsystem, which builds on them and so is never
// included from here: the battering ram a swordsman pushes, the siege tower whose probe clears
// obstacles and the boss heart bar the ogre fills. The owner of each part sets its hook while it lives; an empty hook
// reads as "that part is absent".
#include <functional>

namespace ff {

class EnemyController;
class GameObject;

struct EnemyHooks {
    // BatteringRam.StartMoving / StopMoving on the ram's object.
    std::function<void(GameObject* ram)> ramStartMoving;
    std::function<void(GameObject* ram)> ramStopMoving;
    // SiegeTower.DestroyObstacle when the enemy is a siege tower; false when it is not one.
    std::function<bool(EnemyController* enemy)> siegeTowerDestroyObstacle;
    // The boss heart bar of a boss stage: Setup with the hearts, ReduceHp by hearts, KillBoss.
    std::function<void(int hearts)> bossBarSetup;
    std::function<void(int hearts)> bossBarReduceHp;
    std::function<void()> bossBarKill;

    static EnemyHooks& Get() {
        static EnemyHooks hooks;
        return hooks;
    }
    // Empties every hook (tests, scene loads).
    static void Reset() { Get() = {}; }
};

}  // namespace ff
