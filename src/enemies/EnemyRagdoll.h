#pragma once
// The body a standing enemy leaves when it dies: its figure becomes one dynamic body that carries
// on with the holder's velocity (the holder's own body stops taking part), and a known source
// (not the zero vector) pushes it away by 20 x (its position - source), applied at the source.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

namespace EnemyRagdoll {
constexpr float kMass = 8.0f;         // kg of the fallen figure
constexpr float kSourcePush = 20.0f;  // N*s per unit of distance from the source
constexpr float kAngularDrag = 1.0f;

// Returns the figure's new body.
Rigidbody2D* Release(GameObject& figure, Rigidbody2D* holderBody, Vec2 source);
// Every collider under the root ignores (or collides again with) the other collider.
void IgnoreCollisions(GameObject& root, Collider2D* other, bool ignore = true);
}  // namespace EnemyRagdoll

}  // namespace ff
