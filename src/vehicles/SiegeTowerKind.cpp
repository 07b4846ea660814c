// The siege tower as a level enemy kind. Its hit points, rolling speed and damage window have no
// sensible default (each stage sets its own fight), so a placement that leaves one out is
// refused, and so is one that would start the tower inside its hammer's reach of the player.
#include <string>

#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"
#include "src/vehicles/SiegeTower.h"
#include "src/vehicles/VehicleKinds.h"

namespace ff {

namespace {
constexpr ValueRange kHitPoints{1.0f, 50.0f};
constexpr ValueRange kRollSpeed{0.1f, 10.0f};  // units/s
constexpr ValueRange kDamagePerWindow{1.0f, 50.0f};
const char* const kRequiredKeys[] = {"hp", "speed", "maxDamagePerSecond"};

GameObject* BuildPlacedTower(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* root = GameObject::Create(VehicleKinds::kSiegeTower, parent);
    SiegeTower* tower = VehicleKinds::BuildSiegeTower(*root);
    root->transform()->SetPosition(placement.position);
    const PlacementTuning tuning(placement);
    tuning.Read("hp", tower->hp);
    tuning.Read("speed", tower->speed);
    tuning.Read("maxDamagePerSecond", tower->maxDamagePerSecond);
    return root;
}

std::string CheckTower(const PlacedObjectDef& placement, const StageDef& stage) {
    std::string missing;
    for (const char* key : kRequiredKeys) {
        if (placement.tuning.count(key)) continue;
        missing += missing.empty() ? "" : " and ";
        missing += std::string("\"") + key + "\"";
    }
    if (!missing.empty())
        return std::string("\"") + VehicleKinds::kSiegeTower + "\" needs the tuning value " + missing;
    if (placement.position.x < stage.standPosition.x + VehicleKinds::kSiegeTowerStartGap)
        return "the siege tower must start at least " +
               std::to_string(static_cast<int>(VehicleKinds::kSiegeTowerStartGap)) +
               " units right of the player's stand, where its hammer cannot reach";
    return {};
}
}  // namespace

void VehicleKinds::RegisterSiegeTower() {
    LevelObjectKind tower{
        kSiegeTower,
        {{"hp", kHitPoints}, {"speed", kRollSpeed}, {"maxDamagePerSecond", kDamagePerWindow}},
        BuildPlacedTower};
    tower.checkPlacement = CheckTower;
    LevelObjectKinds::Register(LevelObjectCategory::Enemy, std::move(tower));
}

}  // namespace ff
