/*
 * Makes a shot from its template key and then places and turns it, passing a failed creation on as
 * null.
 */
#include "src/enemies/EnemyShots.h"

#include "engine/core/Templates.h"

namespace ff {

GameObject* EnemyShots::Spawn(const std::string& templateKey, Vec2 position, float rotation) {
    GameObject* shot = Templates::Create(templateKey);
    if (!shot) return nullptr;
    shot->transform()->SetPosition(position);
    shot->transform()->SetRotation(rotation);
    return shot;
}

}  // namespace ff
