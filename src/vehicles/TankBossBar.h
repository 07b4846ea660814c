#pragma once
// The tanks' side of the boss heart bar: each call reaches the bar only on a boss stage and only
// while the level has one.
#include "src/enemies/EnemyHooks.h"
#include "src/level/LevelProgression.h"

namespace ff::TankBossBar {

inline bool OnBossStage() {
    const LevelProgression* level = LevelProgression::Instance();
    return level && level->IsBossStage();
}

inline void Setup(int hearts) {
    if (OnBossStage() && EnemyHooks::Get().bossBarSetup) EnemyHooks::Get().bossBarSetup(hearts);
}

inline void ReduceHp(int points) {
    if (OnBossStage() && EnemyHooks::Get().bossBarReduceHp) EnemyHooks::Get().bossBarReduceHp(points);
}

inline void Kill() {
    if (OnBossStage() && EnemyHooks::Get().bossBarKill) EnemyHooks::Get().bossBarKill();
}

}  // namespace ff::TankBossBar
