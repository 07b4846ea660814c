#pragma once
// Marching squares over the solid texels of a mask. Cell (i, j) joins the centres of texels (i, j)
// to (i + 1, j + 1); cells run from -1 to width - 1 (and height - 1) so outlines close along the
// mask's own edge. Outline points are the midpoints of cell edges between a solid and an empty
// texel, so every contour lies on the half-texel lattice and never passes through a texel centre.
#include <vector>

#include "engine/terrain/AlphaMask.h"
#include "engine/terrain/OutlinePoint.h"
#include "engine/terrain/TexelRect.h"

namespace ff {

// Contours keep the solid on their left: outer rings run counter-clockwise, holes clockwise.
struct Contour {
    std::vector<OutlinePoint> points;
    bool closed = false;  // a ring; the first point is not repeated at the end
};

enum class ContourMode {
    // Only the boundary between solid and empty; a contour that leaves the cell rectangle ends on
    // its border (open), to be continued by the neighbouring rectangle's contour.
    Surface,
    // The whole boundary of the solid part of the cell rectangle, its border included: closed rings.
    Region,
};

// `cells` is a rectangle of cell indices (see above).
std::vector<Contour> TraceContours(const AlphaMask& mask, const TexelRect& cells, ContourMode mode);

// Doubled coordinates of the border lines of a cell rectangle (the texel centre lines it spans).
inline int CellBorderLow(int cellMin) {
    return 2 * cellMin + 1;
}
inline int CellBorderHigh(int cellMax) {
    return 2 * cellMax + 1;
}

}  // namespace ff
