#pragma once
// Turns traced contours into outlines the physics engine accepts: fewer points (Douglas-Peucker),
// no collinear or repeated points, no rings too small to matter, and never a self-intersection or a
// contact between two outlines. Douglas-Peucker can fold an outline across itself or a neighbour;
// such a result is thrown away and the contours are simplified again with a smaller tolerance,
// down to the traced contours themselves, which marching squares keeps simple.
#include <vector>

#include "engine/terrain/ContourTracer.h"

namespace ff {

struct OutlineSimplifyDef {
    float tolerance = 1.0f;    // texels: how far a simplified outline may stray from the traced one
    float minRingArea = 1.5f;  // texels squared: smaller rings (crumbs, pin holes) are dropped
};

// Points on the border lines of the traced cell rectangle (ContourTracer's CellBorderLow/High) are
// kept, so outlines of neighbouring rectangles still meet exactly along their shared border.
std::vector<Contour> SimplifyContours(const std::vector<Contour>& traced, const OutlineSimplifyDef& def,
                                      const TexelRect& cells);

// The checks SimplifyContours guarantees: rings of 3 or more points with non-zero area, chains of
// 2 or more, no repeated consecutive points, and no two segments meeting except consecutive ones
// at their shared end.
bool ContoursAreValid(const std::vector<Contour>& contours);

}  // namespace ff
