#pragma once
// Intersects a fragment outline with one cell (a Delaunay triangle or a Voronoi region) through
// Clipper: closed integer paths at 1000 per unit, even-odd fill on both sides.
#include <vector>

#include "engine/core/Math.h"
#include "src/world/DelaunayTriangle.h"

namespace ff {

class PolygonClipHelper {
public:
    using Polygon = std::vector<Vec2>;

    // Float coordinates times this, truncated toward zero, are the clipper's 64-bit coordinates.
    static constexpr double scale = 1000.0;

    // outline: one or more closed paths, filled even-odd (a path inside another is a hole).
    // Each result is one counter-clockwise polygon without holes that does not touch itself, in
    // the clipper's order; a result that would hold a hole is cut into pieces that do not. Nothing comes back
    // for a cell that misses the outline, for coordinates that are not finite or too large, or when the
    // clipper fails.
    static std::vector<Polygon> ClipTriangle(const std::vector<Polygon>& outline,
                                             const DelaunayTriangle& triangle);
    static std::vector<Polygon> ClipPolygon(const std::vector<Polygon>& outline, const Polygon& region);
};

}  // namespace ff
