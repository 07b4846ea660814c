#pragma once
// A collider's shape in its own space (offset applied), before the transform to its body.
#include <vector>

#include "engine/core/Math.h"

namespace ff::detail {

struct LocalShape {
    enum class Kind { Polygon, Circle, Segments, Chain };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon outline, or the points of segments and chains
    Vec2 center;               // circle
    float radius = 0.0f;       // circle
    bool loop = false;         // segments and chains: join the last point to the first
};

}  // namespace ff::detail
