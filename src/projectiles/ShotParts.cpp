/*
 * Assembles a shot from parts on a root that the caller supplies; each helper returns what it
 * added, so the caller can adjust it further.
 */
#include "src/projectiles/ShotParts.h"

#include "src/projectiles/ProjectileArt.h"
#include "src/projectiles/TrailEffect.h"

namespace ff::shot_parts {

GameObject* Child(GameObject& root, const char* name, Vec2 localPosition) {
    GameObject* child = GameObject::Create(name, root.transform());
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

SpriteRenderer* AddPicture(GameObject& root, const char* picture, int order) {
    auto* renderer = Child(root, "Sprite")->AddComponent<SpriteRenderer>();
    renderer->sprite = ProjectileArt::Load(picture);
    renderer->sortingOrder = order;
    return renderer;
}

GameObject* AddTrail(GameObject& root, const char* name, Vec2 at, Color head, Color tail, float width) {
    GameObject* holder = Child(root, name, at);
    auto* trail = holder->AddComponent<TrailEffect>();
    trail->startWidth = width;
    // The tail narrows to 15 percent of the head: a width of 0.4 ends at 0.06. The tail colour's
    // own alpha is dropped.
    trail->endWidth = width * 0.15f;
    trail->startColor = head;
    trail->endColor = {tail.r, tail.g, tail.b, 0.0f};
    // One below AddPicture's default order of 5, so the trail lies behind the picture.
    trail->sortingOrder = 4;
    return holder;
}

Rigidbody2D* AddBody(GameObject& root, float gravityScale, float mass) {
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(gravityScale);
    body->SetMass(mass);
    body->SetFreezeRotation(true);
    return body;
}

}  // namespace ff::shot_parts
