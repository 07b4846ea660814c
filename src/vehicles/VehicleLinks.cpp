#include "src/vehicles/VehicleLinks.h"

#include "src/enemies/EnemyHooks.h"
#include "src/level/LevelProgression.h"

namespace ff {

bool VehicleLinks::IsBossStage() {
    LevelProgression* level = LevelProgression::Instance();
    return level && level->IsBossStage();
}

void VehicleLinks::BossBarSetup(int hp) {
    if (IsBossStage() && EnemyHooks::Get().bossBarSetup) EnemyHooks::Get().bossBarSetup(hp);
}

void VehicleLinks::BossBarReduceHp(int damage) {
    if (IsBossStage() && EnemyHooks::Get().bossBarReduceHp) EnemyHooks::Get().bossBarReduceHp(damage);
}

void VehicleLinks::BossBarKill() {
    if (IsBossStage() && EnemyHooks::Get().bossBarKill) EnemyHooks::Get().bossBarKill();
}

}  // namespace ff
