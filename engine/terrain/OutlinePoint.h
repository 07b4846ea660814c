#pragma once
// Outline vertices on the half-texel lattice: (x, y) are twice the texel coordinates, so texel
// centres and the midpoints between them are whole numbers and every test on outlines is exact.
#include <cstdint>
#include <span>

namespace ff {

struct OutlinePoint {
    int32_t x = 0;
    int32_t y = 0;
    constexpr bool operator==(const OutlinePoint&) const = default;
};

namespace OutlineMath {

// Twice the signed area of triangle abc: > 0 counter-clockwise, 0 collinear.
inline int64_t Orient(OutlinePoint a, OutlinePoint b, OutlinePoint c) {
    return static_cast<int64_t>(b.x - a.x) * (c.y - a.y) - static_cast<int64_t>(b.y - a.y) * (c.x - a.x);
}

// Twice the signed area of a closed ring (> 0 counter-clockwise).
int64_t RingArea2(std::span<const OutlinePoint> ring);

// True when segments ab and cd share any point, touching and overlapping included.
bool SegmentsMeet(OutlinePoint a, OutlinePoint b, OutlinePoint c, OutlinePoint d);

// True when p lies inside or on the triangle abc (abc counter-clockwise).
bool InTriangle(OutlinePoint a, OutlinePoint b, OutlinePoint c, OutlinePoint p);

}  // namespace OutlineMath

}  // namespace ff
