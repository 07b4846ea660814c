#pragma once
// One hit of a ray or shape cast. Reads as false when nothing was hit.
#include "engine/core/Math.h"

namespace ff {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // attached body of `collider`, null when it has none
    Transform* transform = nullptr;    // transform of `collider`
    Vec2 point;             // world point of contact; the cast origin for a cast that starts inside
    Vec2 normal;            // surface normal at `point`, pointing out of `collider`
    Vec2 centroid;          // where the cast shape's centre is at the hit (the point for rays)
    float distance = 0.0f;  // units travelled before the hit
    float fraction = 0.0f;  // distance / the cast's full distance

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace ff
