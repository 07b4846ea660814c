/*
 * Exact integer predicates on lattice points, all built on the sign of Orient except the ring
 * area, which is a shoelace sum.
 */
#include "engine/terrain/OutlinePoint.h"

#include <algorithm>

namespace ff::OutlineMath {

namespace {

int Sign(int64_t v) {
    return (v > 0) - (v < 0);
}

// Tests only the bounding box of ab, so it is right only for a p already known to be collinear
// with a and b.
bool OnSegment(OutlinePoint a, OutlinePoint b, OutlinePoint p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

}  // namespace

int64_t RingArea2(std::span<const OutlinePoint> ring) {
    int64_t sum = 0;
    // The modulo joins the last point to the first; the square (0,0), (2,0), (2,2), (0,2) sums to
    // 8.
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        OutlinePoint a = ring[i], b = ring[(i + 1) % n];
        sum += static_cast<int64_t>(a.x) * b.y - static_cast<int64_t>(b.x) * a.y;
    }
    return sum;
}

bool SegmentsMeet(OutlinePoint a, OutlinePoint b, OutlinePoint c, OutlinePoint d) {
    int o1 = Sign(Orient(a, b, c)), o2 = Sign(Orient(a, b, d));
    int o3 = Sign(Orient(c, d, a)), o4 = Sign(Orient(c, d, b));
    // Also catches an end touching the other segment's interior; the collinear overlaps fall
    // through to the box tests.
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) ||
           (o3 == 0 && OnSegment(c, d, a)) || (o4 == 0 && OnSegment(c, d, b));
}

bool InTriangle(OutlinePoint a, OutlinePoint b, OutlinePoint c, OutlinePoint p) {
    return Orient(a, b, p) >= 0 && Orient(b, c, p) >= 0 && Orient(c, a, p) >= 0;
}

}  // namespace ff::OutlineMath
