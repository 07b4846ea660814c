#pragma once
// The templates of the ogre and the gun-armed infantry under the keys the level files use: the
// musket gunner, the cannoneer with its field gun and the mortar crew with its mortar. Each kind's
// tuning here makes it reach and hurt the player; level files override it per placement.
#include <string>

#include "engine/core/GameObject.h"

namespace ff {

struct PlacedObjectDef;

namespace InfantryTemplates {
constexpr const char* kGunner = "Gunner";
constexpr const char* kCannoneer = "Cannoneer";
constexpr const char* kMortarCrew = "MortarCrew";
constexpr const char* kOgre = "Ogre";
// The ogre's thrown axe and the sword it lets fall when it takes up the axe.
constexpr const char* kOgreAxe = "OgreAxe";
constexpr const char* kOgreSword = "OgreSword";
// The ball every gun crew fires unless a kind says otherwise.
constexpr const char* kMusketBall = "EnemyCannonBall_1";
constexpr const char* kFieldGunBall = "EnemyCannonBall_2";
constexpr const char* kMortarBall = "EnemyCannonBall_3";

// The hit roll of the infantry guns, sized to their launch speeds of 15 to 30 units/s: a hit stays
// within a player's width, a short miss lands well before the player and a long one well beyond.
constexpr float kHitSpread = 0.3f;
constexpr float kShortMissOffset = -4.0f;
constexpr float kLongMissOffset = 5.0f;

// Registers every template above with Templates (again after Templates::Clear).
void RegisterAll();
// Adds the kinds to the level's object kinds, with the tuning keys they read.
void RegisterLevelKinds();

// Builders: root becomes the enemy's holder (its feet at root's position).
void BuildGunner(GameObject& root);
void BuildCannoneer(GameObject& root);
void BuildMortarCrew(GameObject& root);
void BuildOgre(GameObject& root);
void BuildOgreAxe(GameObject& root);
void BuildOgreSword(GameObject& root);

// A level placement of one of these kinds under parent; null for another kind.
GameObject* BuildPlaced(const std::string& kind, const PlacedObjectDef& placement, Transform* parent);
}  // namespace InfantryTemplates

}  // namespace ff
