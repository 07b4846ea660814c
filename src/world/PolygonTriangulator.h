#pragma once
// Triangle index lists for fragment meshes, so that a mesh covers exactly its collider outline.
#include <vector>

#include "engine/core/Math.h"

namespace ff {

class PolygonTriangulator {
public:
    // True when no corner of the ring turns against its winding (straight corners allowed).
    static bool IsConvex(const std::vector<Vec2>& ring);

    // Removes corners that do not turn (repeated points, points along a side, zero-width spikes):
    // they add nothing to a collider and give a fan triangles without area.
    static void DropStraightCorners(std::vector<Vec2>& ring);

    // Triangles (0, i, i + 1): exact for a convex ring.
    static std::vector<int> Fan(int pointCount);

    // Ear clipping of a simple ring of either winding. Triangles come out counter-clockwise;
    // zero-area ears (straight or repeated points) are dropped. Empty when the ring has no area.
    static std::vector<int> EarClip(const std::vector<Vec2>& ring);
};

}  // namespace ff
