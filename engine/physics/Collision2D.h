#pragma once
// What contact callbacks receive, seen from the receiving component's side.
#include <vector>

#include "engine/core/Math.h"

namespace ff {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vec2 point;               // world position
    Vec2 normal;              // unit vector from the touched collider towards the receiver's
    float separation = 0.0f;  // units; negative while the shapes overlap
};

// `collider` is the collider that was touched, `otherCollider` the receiver's own one.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // body of `collider`; null when it has none
    Rigidbody2D* otherRigidbody = nullptr;  // body of `otherCollider`
    GameObject* gameObject = nullptr;       // object of `collider`
    Transform* transform = nullptr;         // transform of `collider`
    std::vector<ContactPoint2D> contacts;   // empty on exit
    // Velocity of the touched body minus the receiver's body (units/s), taken before the solver
    // resolved the hit; bodies without a Rigidbody2D count as still.
    Vec2 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace ff
