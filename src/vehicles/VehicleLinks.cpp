#include "src/vehicles/VehicleLinks.h"

#include "src/level/LevelProgression.h"
#include "src/vehicles/BossHealthUI.h"

namespace ff {

namespace {
// The bar, only while the current stage is a boss stage.
BossHealthUI* BossBar() {
    return VehicleLinks::IsBossStage() ? BossHealthUI::Instance() : nullptr;
}
}  // namespace

bool VehicleLinks::IsBossStage() {
    LevelProgression* level = LevelProgression::Instance();
    return level && level->IsBossStage();
}

void VehicleLinks::BossBarSetup(int hp) {
    if (BossHealthUI* bar = BossBar()) bar->Setup(hp);
}

void VehicleLinks::BossBarReduceHp(int damage) {
    if (BossHealthUI* bar = BossBar()) bar->ReduceHp(damage);
}

void VehicleLinks::BossBarKill() {
    if (BossHealthUI* bar = BossBar()) bar->KillBoss();
}

}  // namespace ff
