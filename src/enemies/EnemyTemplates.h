#pragma once
// The foot enemies' templates under the keys the level files use ("Swordsman", "Archer",
// "Crossbowman") and the swordsman's thrown sword ("GoblinSword"). Arrows, bolts and spears are the
// projectile subsystem's templates (ProjectileTemplates: "Arrow", "CrossbowBolt", "Spear"). Each
// kind's tuning here is what makes it reach and hurt the player; level files override it per
// placement.
#include <string>

#include "engine/core/GameObject.h"

namespace ff {

struct PlacedObjectDef;

namespace EnemyTemplates {
constexpr const char* kSwordsman = "Swordsman";
constexpr const char* kArcher = "Archer";
constexpr const char* kCrossbowman = "Crossbowman";
constexpr const char* kSword = "GoblinSword";

// Registers every template above with Templates (again after Templates::Clear).
void RegisterAll();
// Adds the three enemy kinds to the level's object kinds, with the tuning keys they read.
void RegisterLevelKinds();

// Builders: root becomes the enemy's holder (its feet at root's position), or the sword.
void BuildSwordsman(GameObject& root);
void BuildArcher(GameObject& root);
void BuildCrossbowman(GameObject& root);
void BuildSword(GameObject& root);

// A level placement of a kind under parent: position, rotation, facing and tuning applied.
GameObject* BuildPlaced(const std::string& kind, const PlacedObjectDef& placement, Transform* parent);
}  // namespace EnemyTemplates

}  // namespace ff
