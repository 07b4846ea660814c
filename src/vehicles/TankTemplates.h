#pragma once
// The tanks under the keys the level files use ("CannonTank", "TowerTank") and the keys of the
// repaired tanks that replace a retreated one ("CannonTankBoss", "TowerTankBoss"), with the tuning
// each level kind reads. A tank's stop point must leave room before the player's stand, and a
// tank must start at or beyond it, or the level is refused.
#include <string>

#include "engine/core/GameObject.h"

namespace ff {

struct PlacedObjectDef;
struct StageDef;

namespace TankTemplates {
constexpr const char* kCannonTank = "CannonTank";
constexpr const char* kTowerTank = "TowerTank";
// The least room between the player's stand and a tank's stop point (its centre): the wagon's
// half-length and a safe gap, so no tank drives into the player.
constexpr float kMinDistanceFromPlayer = 20.0f;  // units

// Registers the tank templates with Templates (again after Templates::Clear).
void RegisterAll();
// Adds the tanks to the level's object kinds, with the tuning keys they read.
void RegisterLevelKinds();

void BuildCannonTank(GameObject& root);
void BuildTowerTank(GameObject& root);

// Why a tank cannot stand at the placement in that stage, or "" when it can.
std::string CheckPlacement(const PlacedObjectDef& placement, const StageDef& stage, float defaultDistance);
}  // namespace TankTemplates

}  // namespace ff
