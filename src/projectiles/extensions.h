#pragma once
// Small vector and transform helpers of the effect templates, in 2D: a vector with one component
// replaced, a transform copied from another, and a tag test against a list.
#include <initializer_list>
#include <string_view>

#include "engine/core/Math.h"

namespace ff {

class Collider2D;
class Transform;

class extensions {
public:
    static Vec2 SetX(Vec2 vector, float x) { return {x, vector.y}; }
    static Vec2 SetY(Vec2 vector, float y) { return {vector.x, y}; }
    // Copies position, rotation and local scale of other onto t.
    static void copyFrom(Transform* t, const Transform* other);
    // True when the collider's tag equals one of the tags.
    static bool isTags(const Collider2D* collider, std::initializer_list<std::string_view> tags);
};

}  // namespace ff
