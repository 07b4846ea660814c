// The battering ram as a level enemy kind. Its speed has no sensible default (each stage sets how
// long the player has before it arrives), so a placement that leaves it out is refused, as is one
// that would roll away from the player instead of toward him.
#include <string>

#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"
#include "src/vehicles/BatteringRam.h"
#include "src/vehicles/VehicleKinds.h"

namespace ff {

namespace {
constexpr ValueRange kRollSpeed{0.1f, 10.0f};  // units/s

GameObject* BuildPlacedRam(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* root = GameObject::Create(VehicleKinds::kBatteringRam, parent);
    BatteringRam* ram = VehicleKinds::BuildBatteringRam(*root);
    root->transform()->SetPosition(placement.position);
    PlacementTuning(placement).Read("speed", ram->speed);
    return root;
}

std::string CheckRam(const PlacedObjectDef& placement, const StageDef& stage) {
    if (!placement.tuning.count("speed"))
        return std::string("\"") + VehicleKinds::kBatteringRam + "\" needs the tuning value \"speed\"";
    if (placement.position.x <= stage.standPosition.x)
        return "the battering ram rolls left, toward the player; placed at x = " +
               std::to_string(static_cast<int>(placement.position.x)) +
               ", it is not right of the stand at x = " +
               std::to_string(static_cast<int>(stage.standPosition.x));
    return {};
}
}  // namespace

void VehicleKinds::RegisterBatteringRam() {
    LevelObjectKind ram{kBatteringRam, {{"speed", kRollSpeed}}, BuildPlacedRam};
    ram.checkPlacement = CheckRam;
    LevelObjectKinds::Register(LevelObjectCategory::Enemy, std::move(ram));
}

}  // namespace ff
