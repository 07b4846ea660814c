/*
 * Stores one alpha per texel, row after row, and counts the solid ones in the whole mask or in a
 * rectangle.
 */
#include "engine/terrain/AlphaMask.h"

namespace ff {

// One side of zero or less makes both 0, so 5 x -1 becomes an empty 0 x 0 mask.
AlphaMask::AlphaMask(int width, int height, uint8_t fill)
    : w(width > 0 && height > 0 ? width : 0),
      h(width > 0 && height > 0 ? height : 0),
      data(static_cast<size_t>(w) * h, fill) {}

int64_t AlphaMask::CountSolid() const {
    return CountSolid(Bounds());
}

int64_t AlphaMask::CountSolid(const TexelRect& rect) const {
    // Clipped first because Row() does no bounds check.
    TexelRect r = TexelRect::Intersect(rect, Bounds());
    int64_t count = 0;
    for (int y = r.yMin; y < r.yMax; ++y) {
        const uint8_t* row = Row(y);
        for (int x = r.xMin; x < r.xMax; ++x) count += row[x] >= kSolidAlpha ? 1 : 0;
    }
    return count;
}

}  // namespace ff
