#pragma once
// The heavy enemies as level object kinds: their templates, the tuning keys each reads with their
// ranges, and the checks that refuse a placement whose values would take the machine into the
// player or out of its own patrol.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/level/LevelDef.h"

namespace ff {

class BatteringRam;
class RobotBoss;
class SiegeTower;

namespace VehicleKinds {
constexpr const char* kArmoredCar = "ArmoredCar";
constexpr const char* kFlyingGunner = "FlyingGunner";
constexpr const char* kCopterBoss = "CopterBoss";
constexpr const char* kFlyingMachine = "FlyingMachine";
constexpr const char* kRobotBoss = "RobotBoss";
constexpr const char* kSiegeTower = "SiegeTower";
// The least room between the player's stand and a siege tower's start: its hammer's reach and the
// engine's warm-up.
constexpr float kSiegeTowerStartGap = 20.0f;  // units
constexpr const char* kBalloonCarrier = "BalloonCarrier";
constexpr const char* kBatteringRam = "BatteringRam";
// The closest the rocket car's nose may come to the player's stand, at the far end of its patrol.
constexpr float kPlayerClearance = 8.0f;  // units
constexpr float kArmoredCarNose = 3.5f;   // units from the car's position to its front

// Adds the kinds to the level's object kinds.
void RegisterLevelKinds();

// root becomes the car, its wheels on root's position.
void BuildArmoredCar(GameObject& root);

// root becomes the flying gunner's holder, his feet on root's position.
void BuildFlyingGunner(GameObject& root);

// The problem with a flyer's placement: a fly area (its path) that is no usable polygon, or a
// required tuning value left out; empty when there is none.
std::string CheckFlyer(const PlacedObjectDef& placement, const std::vector<std::string>& required);
// root becomes the flying machine's holder, its base on root's position.
void BuildFlyingMachine(GameObject& root);
// root becomes the helicopter, its hull's centre on root's position.
void BuildCopterBoss(GameObject& root);
// root becomes the robot's holder, its feet on root's position; the robot rides on it.
RobotBoss* BuildRobotBoss(GameObject& root);
// Adds the robot giant to the level's enemy kinds.
void RegisterRobotBoss();
// root becomes the siege tower, its wheels on root's position, with its pieces and crew.
SiegeTower* BuildSiegeTower(GameObject& root);
// Adds the siege tower to the level's enemy kinds.
void RegisterSiegeTower();

// root becomes the balloon, its envelope's crown on root's position, with its two first riders.
void BuildBalloonCarrier(GameObject& root);
// Adds the balloon carrier to the level's enemy kinds.
void RegisterBalloonCarrier();

// root becomes the ram's cart, the ground under it on root's position; its two riders inside.
BatteringRam* BuildBatteringRam(GameObject& root);
// Adds the battering ram to the level's enemy kinds.
void RegisterBatteringRam();

// The problem with a rocket car placed in the stage, empty when there is none.
std::string CheckArmoredCar(const PlacedObjectDef& placement, const StageDef& stage);
}  // namespace VehicleKinds

}  // namespace ff
