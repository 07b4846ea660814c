#pragma once
// Point-in-triangle test of the sprite-shaped hit areas.
#include "engine/core/Math.h"

namespace ff {

class TriangleMath {
public:
    // True when p lies inside the triangle a, b, c or on one of its edges, whichever way the
    // corners wind. A degenerate triangle (no area) holds no point.
    static bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c);
};

}  // namespace ff
