#pragma once
// The one place where the foot enemies make their shots and thrown weapons (arrows, bolts, spears,
// swords) from template keys. Today the keys name the enemies' own templates (EnemyTemplates.h);
// a projectile template registered under another key is taken by changing the kind's key field.
#include <string>

#include "engine/core/GameObject.h"

namespace ff {

namespace EnemyShots {
// A live copy of the template at the position, turned by rotation degrees; null (logged) for an
// unknown key.
GameObject* Spawn(const std::string& templateKey, Vec2 position, float rotation);
}  // namespace EnemyShots

}  // namespace ff
