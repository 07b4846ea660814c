/*
 * Works out area, containment, edge distance and hull area straight from ring points, so tests can
 * judge a fracture result without the code under test. ClearSamples uses DistanceToRing to pick
 * points well away from edges, and callers then count with Contains how many pieces hold each
 * point. Rings are closed implicitly: the last point joins the first and is not repeated.
 */
#pragma once
// Independent geometry checks for the fracture tests: containment and coverage by sampling.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace ff::test {

using Ring = std::vector<Vec2>;

// Shoelace sum, positive for counter-clockwise rings and zero for an empty one. The unit box adds
// up to 2, giving an area of 1. Products are taken in double to limit rounding.
inline double SignedArea(const Ring& ring) {
    double sum = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    }
    return sum * 0.5;
}

// Even-odd rule, so a list of paths with holes works too.
inline bool Contains(const std::vector<Ring>& paths, Vec2 p) {
    bool inside = false;
    for (const Ring& ring : paths) {
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            Vec2 a = ring[i], b = ring[j];
            // Comparing both ends with the same strict test counts a corner at p's height once per
            // crossing. It also skips horizontal edges, so the division never meets a zero height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}
inline bool Contains(const Ring& ring, Vec2 p) {
    return Contains(std::vector<Ring>{ring}, p);
}

inline double DistanceToRing(const Ring& ring, Vec2 p) {
    double best = INFINITY;
    for (size_t i = 0; i < ring.size(); ++i) {
        Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        Vec2 ab = b - a;
        // A repeated point makes an edge of zero length; t = 0 then measures to that point instead
        // of dividing by zero.
        float t = ab.SqrLength() > 0 ? Mathf::Clamp01(Vec2::Dot(p - a, ab) / ab.SqrLength()) : 0.0f;
        best = std::min(best, static_cast<double>(Vec2::Distance(p, a + ab * t)));
    }
    return best;
}

// Random points of the box [lo, hi] that are at least margin away from every given ring's edges,
// so a point's containment does not hinge on rounding.
inline std::vector<Vec2> ClearSamples(Vec2 lo, Vec2 hi, const std::vector<Ring>& rings, float margin,
                                      int count, unsigned seed = 7) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> ux(lo.x, hi.x), uy(lo.y, hi.y);
    std::vector<Vec2> samples;
    // At most 20 tries per wanted point, so the loop ends even when the rings leave little room.
    // The result may then hold fewer than count points.
    for (int tries = 0; tries < count * 20 && static_cast<int>(samples.size()) < count; ++tries) {
        Vec2 p{ux(rng), uy(rng)};
        bool clear = std::all_of(rings.begin(), rings.end(),
                                 [&](const Ring& r) { return DistanceToRing(r, p) > margin; });
        if (clear) samples.push_back(p);
    }
    return samples;
}

// Area of the convex hull (monotone chain).
inline double HullArea(std::vector<Vec2> points) {
    // The chain needs points ordered by x, then y. Sorting also puts duplicates side by side,
    // which unique requires.
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return 0.0;
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) {
        return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
               (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
    };
    Ring hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The way back builds the upper side. t keeps the pops from eating into the finished lower
    // side.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The way back ends on the starting point, so the last entry is a repeat and is dropped.
    hull.resize(k - 1);
    return SignedArea(hull);
}

}  // namespace ff::test
