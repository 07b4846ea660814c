#pragma once
// The tanks' side of the boss heart bar: each call reaches the bar only on a boss stage and only
// while the level has one.
#include "src/level/LevelProgression.h"
#include "src/vehicles/BossHealthUI.h"

namespace ff::TankBossBar {

inline BossHealthUI* OnBossStage() {
    const LevelProgression* level = LevelProgression::Instance();
    return level && level->IsBossStage() ? BossHealthUI::Instance() : nullptr;
}

inline void Setup(int hearts) {
    if (BossHealthUI* bar = OnBossStage()) bar->Setup(hearts);
}

inline void ReduceHp(int points) {
    if (BossHealthUI* bar = OnBossStage()) bar->ReduceHp(points);
}

inline void Kill() {
    if (BossHealthUI* bar = OnBossStage()) bar->KillBoss();
}

}  // namespace ff::TankBossBar
