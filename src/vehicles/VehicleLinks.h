#pragma once
// Where the heavy enemies reach the boss heart bar: each call goes through only while the level's
// current stage is a boss stage and the bar exists.
namespace ff {

namespace VehicleLinks {
bool IsBossStage();
void BossBarSetup(int hp);
void BossBarReduceHp(int damage);
void BossBarKill();
}  // namespace VehicleLinks

}  // namespace ff
