#pragma once
// The war wagon both tanks are built on, facing the player on the left: the chassis frame with its
// hull colliders, the outer walls (the hull layer that fades) over the interior, the roof, the
// metal door with its wooden plank, four wheels, the exhaust pipe, the operator behind the door,
// the tween link and the pre-cut debris each part sheds. Units: the wagon's ground point at (0, 0).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

class TankBase;
class Sprite;

namespace TankRig {
constexpr const char* kArtFolder = "assets/art/vehicles/tank/";
constexpr float kRoofTop = 5.05f;     // where the gun or the tower stands
constexpr float kSectionLine = 4.7f;  // sources above it are aimed at the gun, below at the door

// The sprite of a file under kArtFolder ("door"), pivot as a fraction from bottom-left.
std::shared_ptr<Sprite> Art(const std::string& file, Vec2 pivot);
// A part under parent; no sprite when art is empty.
GameObject* Part(const std::string& name, Transform* parent, Vec2 position, const std::string& art,
                 Vec2 pivot, int order, float rotation = 0.0f);
// A hull piece that stays still until it is torn loose: a kinematic body whose outline (returned
// through collider) is enabled only then.
Rigidbody2D* LoosePiece(GameObject& piece, Vec2 size, Vec2 offset, Collider2D*& collider);
// Ready-made debris under parent, hidden until its part blows: count shards of "shard_wood" or
// "shard_metal" spread over a box.
std::vector<Ref<Rigidbody2D>> Debris(Transform* parent, const std::string& art, int count, Vec2 centre,
                                     Vec2 spread);
// A collider damage finds the tank through, centred at centre in parent's units.
Collider2D* HullBox(Transform* parent, TankBase& tank, const char* name, Vec2 centre, Vec2 size);

struct Wagon {
    GameObject* frame = nullptr;  // the lower wooden frame, carrying the hull colliders
    std::vector<Ref<Rigidbody2D>> bottomRbs;
    std::vector<Ref<Collider2D>> bottomColls;
    std::vector<Ref<Rigidbody2D>> bottomDebris;
    Rigidbody2D* roof = nullptr;
    Collider2D* roofCollider = nullptr;
};

// Builds the wagon under root (root carries the tank's kinematic body) and its operator, and sets
// the tank's shared references.
Wagon Build(GameObject& root, TankBase& tank);
}  // namespace TankRig

}  // namespace ff
