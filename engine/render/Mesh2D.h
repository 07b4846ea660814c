#pragma once
// A triangle mesh in an object's local space (world units), with texture coordinates and
// optional per-vertex colours; fragments and cut sprites are drawn with these.
#include <vector>

#include "engine/core/Math.h"

namespace ff {

struct Mesh2D {
    std::vector<Vec2> vertices;
    std::vector<Vec2> uv;        // one per vertex (missing entries read as (0, 0))
    std::vector<Color> colors;   // one per vertex, or empty for white
    std::vector<int> triangles;  // three vertex indices per triangle

    // Local box around the vertices.
    Rect Bounds() const;
    // True when every triangle index names a vertex.
    bool IsValid() const;
};

}  // namespace ff
