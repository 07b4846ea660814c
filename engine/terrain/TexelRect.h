/*
 * Does the rectangle arithmetic for texel and cell ranges, with any rectangle lacking width or
 * height treated as empty.
 */
#pragma once
// A half-open rectangle of texels [xMin, xMax) x [yMin, yMax); rows count up from the bottom.
#include <algorithm>
#include <cstdint>

namespace ff {

struct TexelRect {
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;

    constexpr bool IsEmpty() const { return xMax <= xMin || yMax <= yMin; }
    // Zero when either side is empty: a 5 by 0 rectangle reports width 0, not 5.
    constexpr int Width() const { return IsEmpty() ? 0 : xMax - xMin; }
    constexpr int Height() const { return IsEmpty() ? 0 : yMax - yMin; }
    constexpr int64_t Area() const { return static_cast<int64_t>(Width()) * Height(); }
    constexpr bool Contains(int x, int y) const { return x >= xMin && x < xMax && y >= yMin && y < yMax; }
    constexpr bool operator==(const TexelRect&) const = default;

    // Does not test for emptiness: the default rectangle expanded by 1 becomes 2 by 2.
    constexpr TexelRect Expanded(int by) const { return {xMin - by, yMin - by, xMax + by, yMax + by}; }

    // An empty side leaves the other unchanged.
    static constexpr TexelRect Union(const TexelRect& a, const TexelRect& b) {
        if (a.IsEmpty()) return b;
        if (b.IsEmpty()) return a;
        return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax),
                std::max(a.yMax, b.yMax)};
    }
    static constexpr TexelRect Intersect(const TexelRect& a, const TexelRect& b) {
        TexelRect r{std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
                    std::min(a.yMax, b.yMax)};
        // Equality compares raw corners, so empty results are all turned into the default
        // rectangle: [0, 4) and [4, 8) give zeros, not 4 to 4.
        return r.IsEmpty() ? TexelRect{} : r;
    }
};

}  // namespace ff
