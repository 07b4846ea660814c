#pragma once
// The pieces the shot templates are built of: named children, the picture, a trail and the body.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace ff::shot_parts {

GameObject* Child(GameObject& root, const char* name, Vec2 localPosition = {});
// A child "Sprite" showing the projectile picture of that name.
SpriteRenderer* AddPicture(GameObject& root, const char* picture, int order = 5);
// A child trail fading from head to a transparent tail.
GameObject* AddTrail(GameObject& root, const char* name, Vec2 at, Color head, Color tail, float width);
// A dynamic body that does not turn by itself.
Rigidbody2D* AddBody(GameObject& root, float gravityScale, float mass);

}  // namespace ff::shot_parts
