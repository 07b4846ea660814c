#pragma once
// What thrown and dropped weapons share once they stick somewhere: the ground test of the release
// (an explosion's radius knocks a stuck weapon loose only when no ground still holds it) and the
// dust or sparks where a weapon lands.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace ff {

namespace StuckWeapon {
constexpr int kGroundQueryRoom = 10;  // ground colliders looked at by the release test

// True when the collider overlaps a solid collider on the "Ground" layer.
bool HeldByGround(const Collider2D& collider);
// The ground-hit dust of the struck ground piece at a point, turned by rotation degrees.
void GroundDust(GameObject* ground, Vec2 position, float rotation);
// Metal sparks at a point (a weapon striking a barrel).
void Sparks(Vec2 position);
}  // namespace StuckWeapon

}  // namespace ff
