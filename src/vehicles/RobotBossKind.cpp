// The robot giant as a level enemy kind. Its health and walking speed have no sensible default
// (each boss stage sets its own fight), so a placement that leaves either out is refused.
#include <string>

#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"
#include "src/vehicles/RobotBoss.h"
#include "src/vehicles/VehicleKinds.h"

namespace ff {

namespace {
constexpr ValueRange kHealth{1.0f, 50.0f};
constexpr ValueRange kWalkSpeed{0.1f, 10.0f};  // units/s
const char* const kRequiredKeys[] = {"health", "speed"};

GameObject* BuildPlacedRobot(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* root = GameObject::Create(VehicleKinds::kRobotBoss, parent);
    RobotBoss* robot = VehicleKinds::BuildRobotBoss(*root);
    root->transform()->SetPosition(placement.position);
    const PlacementTuning tuning(placement);
    tuning.Read("health", robot->health);
    tuning.Read("speed", robot->speed);
    return root;
}

std::string CheckRobot(const PlacedObjectDef& placement, const StageDef&) {
    std::string missing;
    for (const char* key : kRequiredKeys) {
        if (placement.tuning.count(key)) continue;
        missing += missing.empty() ? "" : " and ";
        missing += std::string("\"") + key + "\"";
    }
    if (missing.empty()) return {};
    return std::string("\"") + VehicleKinds::kRobotBoss + "\" needs the tuning value " + missing;
}
}  // namespace

void VehicleKinds::RegisterRobotBoss() {
    LevelObjectKind robot{kRobotBoss, {{"health", kHealth}, {"speed", kWalkSpeed}}, BuildPlacedRobot};
    robot.checkPlacement = CheckRobot;
    LevelObjectKinds::Register(LevelObjectCategory::Enemy, std::move(robot));
}

}  // namespace ff
