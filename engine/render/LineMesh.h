#pragma once
// Turns a polyline with per-point widths and colours into triangles (mitred joins, limited so
// sharp turns do not spike).
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

struct LineMesh {
    std::vector<Vec2> positions;
    std::vector<Color> colors;
    std::vector<int> indices;

    // A width or colour list of one entry applies to every point; an empty one means 1 / white.
    static LineMesh Build(std::span<const Vec2> points, std::span<const float> widths,
                          std::span<const Color> colors, bool loop);
};

}  // namespace ff
