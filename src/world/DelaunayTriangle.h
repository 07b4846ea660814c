#pragma once
// One triangle of the Delaunay triangulation that a VoronoiDiagram records during its sweep.
#include <array>

#include "engine/core/Math.h"

namespace ff {

struct DelaunayTriangle {
    // Positions in VoronoiDiagram::Sites(), in the order the sweep met them (bottom, top, middle
    // site of the circle event), which winds clockwise with y up.
    std::array<int, 3> sites{};
    std::array<Vec2, 3> points{};  // the three sites' coordinates, same order
};

}  // namespace ff
