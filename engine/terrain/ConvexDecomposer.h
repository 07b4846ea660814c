#pragma once
// Splits a simple counter-clockwise ring into convex pieces of at most `maxVertices` corners
// (Box2D's polygon limit is 8): ear clipping, then Hertel-Mehlhorn merging of neighbouring pieces
// while the union stays convex. Exact arithmetic on the half-texel lattice, so no sliver or
// inside-out piece can come from rounding.
#include <vector>

#include "engine/terrain/OutlinePoint.h"

namespace ff {

using ConvexPiece = std::vector<OutlinePoint>;

// Pieces are counter-clockwise with no collinear corners; together they cover the ring exactly.
std::vector<ConvexPiece> DecomposeConvex(const std::vector<OutlinePoint>& ring, int maxVertices = 8);

}  // namespace ff
