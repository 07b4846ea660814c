/*
 * Thins traced contours with Douglas-Peucker while keeping them simple and apart from each other.
 * Small closed rings are dropped first; then each remaining contour is reduced between pinned
 * points and stripped of collinear ones. The whole set is then checked together, because two
 * contours that are fine alone may meet once thinned. If any contour fails, all of them are redone
 * from the traced points with half the tolerance, and the last attempt does without
 * Douglas-Peucker.
 */
#include "engine/terrain/OutlineSimplifier.h"

#include <algorithm>
#include <cmath>

namespace ff {

namespace {

// Squared distance from p to segment ab, in doubled units.
double SquaredDistanceToSegment(OutlinePoint p, OutlinePoint a, OutlinePoint b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double px = p.x - a.x, py = p.y - a.y;
    double length2 = dx * dx + dy * dy;
    // Clamping t measures to the nearer end when p projects beyond the segment. A zero length
    // occurs when a ring has a single pinned point, whose span starts and ends there; the distance
    // is then to that point.
    double t = length2 > 0.0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
    double ex = px - t * dx, ey = py - t * dy;
    return ex * ex + ey * ey;
}

// Marks the points of points[first..last] (indices modulo n) that Douglas-Peucker keeps.
void MarkKept(const std::vector<OutlinePoint>& points, size_t first, size_t last, double tolerance2,
              std::vector<bool>& keep) {
    size_t n = points.size();
    // An explicit stack instead of recursion, so long contours cannot exhaust the call stack. The
    // span ends themselves are not marked here; the caller has marked them.
    std::vector<std::pair<size_t, size_t>> pending{{first, last}};
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        // Starting at the tolerance means a point exactly that far away is dropped, and worstIndex
        // stays at from when no point exceeds it.
        double worst = tolerance2;
        size_t worstIndex = from;
        for (size_t i = from + 1; i < to; ++i) {
            double d = SquaredDistanceToSegment(points[i % n], points[from % n], points[to % n]);
            if (d > worst) {
                worst = d;
                worstIndex = i;
            }
        }
        if (worstIndex == from) continue;
        keep[worstIndex % n] = true;
        pending.push_back({from, worstIndex});
        pending.push_back({worstIndex, to});
    }
}

// Four lines in doubled units. Holds compares with the whole lines, not just the sides of the box
// between them.
struct Border {
    int lowX, lowY, highX, highY;
    bool Holds(OutlinePoint p) const { return p.x == lowX || p.x == highX || p.y == lowY || p.y == highY; }
};

std::vector<OutlinePoint> Simplified(const Contour& contour, double tolerance, const Border& border) {
    const auto& points = contour.points;
    size_t n = points.size();
    if (tolerance <= 0.0 || n < 3) return points;
    std::vector<bool> keep(n, false);
    double tolerance2 = tolerance * tolerance;
    // Pinned indices are gathered in ascending order and split the contour into spans that are
    // thinned independently, so no tolerance can move or drop these points here. RemoveCollinear
    // may still remove one that lies on a straight run.
    std::vector<size_t> pinned;
    for (size_t i = 0; i < n; ++i) {
        if (border.Holds(points[i]) || (!contour.closed && (i == 0 || i == n - 1))) pinned.push_back(i);
    }
    if (contour.closed && pinned.empty()) {
        // Anchor a free ring at its first point and the point farthest from it.
        size_t far = 0;
        // Starting below zero makes the first candidate win even at distance 0, so far is at least
        // 1 and the two anchors are different indices.
        int64_t farthest = -1;
        for (size_t i = 1; i < n; ++i) {
            int64_t dx = points[i].x - points[0].x, dy = points[i].y - points[0].y;
            if (dx * dx + dy * dy > farthest) {
                farthest = dx * dx + dy * dy;
                far = i;
            }
        }
        pinned = {0, far};
    }
    for (size_t i : pinned) keep[i] = true;
    for (size_t k = 0; k + 1 < pinned.size(); ++k)
        MarkKept(points, pinned[k], pinned[k + 1], tolerance2, keep);
    // The span across the seam runs past n, which MarkKept wraps: with n = 10 and pins 2 and 7 it
    // goes from 7 to 12, visiting 8, 9, 0 and 1.
    if (contour.closed) MarkKept(points, pinned.back(), pinned.front() + n, tolerance2, keep);
    std::vector<OutlinePoint> kept;
    for (size_t i = 0; i < n; ++i) {
        if (keep[i]) kept.push_back(points[i]);
    }
    return kept;
}

// True when p lies strictly between prev and next on one straight line.
bool IsBetween(OutlinePoint prev, OutlinePoint p, OutlinePoint next) {
    // The dot product of the two steps tells going on from turning back: (0,0), (2,0), (4,0) gives
    // 4, but (0,0), (4,0), (2,0) gives -8. A repeated point gives 0, so it is not treated as lying
    // between.
    int64_t along = static_cast<int64_t>(p.x - prev.x) * (next.x - p.x) +
                    static_cast<int64_t>(p.y - prev.y) * (next.y - p.y);
    return OutlineMath::Orient(prev, p, next) == 0 && along > 0;
}

// Drops points lying strictly between their neighbours on a straight line; the ends of a chain stay.
void RemoveCollinear(std::vector<OutlinePoint>& points, bool closed) {
    std::vector<OutlinePoint> out;
    out.reserve(points.size());
    for (OutlinePoint p : points) {
        while (out.size() >= 2 && IsBetween(out[out.size() - 2], out.back(), p)) out.pop_back();
        out.push_back(p);
    }
    size_t front = 0;
    // The loop above never tests the points at the seam of a ring, so both sides of it are trimmed
    // here until neither gives way. Stopping at three points keeps the trimming from reducing a
    // ring below a triangle.
    while (closed && out.size() - front > 3) {
        if (IsBetween(out[out.size() - 2], out.back(), out[front]))
            out.pop_back();
        else if (IsBetween(out.back(), out[front], out[front + 1]))
            ++front;
        else
            break;
    }
    points.assign(out.begin() + static_cast<std::ptrdiff_t>(front), out.end());
}

struct Box {
    int32_t xMin, yMin, xMax, yMax;
};

Box BoxOf(OutlinePoint a, OutlinePoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

// True when no edge has zero length, closed rings have at least three points and a non-zero area,
// open chains have at least two points, and edges meet only where consecutive ones share their
// end. Contours that merely touch each other also fail.
bool ContoursAreValid(const std::vector<Contour>& contours) {
    struct Edge {
        size_t contour, index;
        OutlinePoint a, b;
        Box box;
    };
    std::vector<Edge> edges;
    for (size_t c = 0; c < contours.size(); ++c) {
        const auto& p = contours[c].points;
        size_t n = p.size();
        if (contours[c].closed ? n < 3 || OutlineMath::RingArea2(p) == 0 : n < 2) return false;
        size_t count = contours[c].closed ? n : n - 1;
        for (size_t i = 0; i < count; ++i) {
            OutlinePoint a = p[i], b = p[(i + 1) % n];
            if (a == b) return false;
            edges.push_back({c, i, a, b, BoxOf(a, b)});
        }
    }
    // Sorted by left side, each edge needs comparing only with later ones until one starts beyond
    // its right side, which avoids testing every pair.
    std::sort(edges.begin(), edges.end(),
              [](const Edge& l, const Edge& r) { return l.box.xMin < r.box.xMin; });
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        for (size_t j = i + 1; j < edges.size() && edges[j].box.xMin <= e.box.xMax; ++j) {
            const Edge& f = edges[j];
            if (f.box.yMin > e.box.yMax || f.box.yMax < e.box.yMin) continue;
            if (e.contour == f.contour) {
                const Contour& c = contours[e.contour];
                size_t count = c.closed ? c.points.size() : c.points.size() - 1;
                size_t lo = std::min(e.index, f.index), hi = std::max(e.index, f.index);
                // In a ring the last edge is followed by edge 0, so that pair counts as
                // consecutive too; in an open chain it does not.
                bool consecutive = hi == lo + 1 || (c.closed && lo == 0 && hi == count - 1);
                if (consecutive) {
                    // Consecutive edges share one end; they must not fold back over each other.
                    const Edge& first = (hi == lo + 1) ? (e.index == lo ? e : f) : (e.index == hi ? e : f);
                    // The edges come in sweep order, so they are put in contour order first:
                    // first.b must be the shared point for the fold test. At the seam the higher
                    // index comes first.
                    const Edge& second = &first == &e ? f : e;
                    int64_t along = static_cast<int64_t>(first.b.x - first.a.x) * (second.b.x - second.a.x) +
                                    static_cast<int64_t>(first.b.y - first.a.y) * (second.b.y - second.a.y);
                    if (OutlineMath::Orient(first.a, first.b, second.b) == 0 && along < 0) return false;
                    continue;
                }
            }
            if (OutlineMath::SegmentsMeet(e.a, e.b, f.a, f.b)) return false;
        }
    }
    return true;
}

std::vector<Contour> SimplifyContours(const std::vector<Contour>& traced, const OutlineSimplifyDef& def,
                                      const TexelRect& cells) {
    Border border{CellBorderLow(cells.xMin), CellBorderLow(cells.yMin), CellBorderHigh(cells.xMax),
                  CellBorderHigh(cells.yMax)};
    // Areas in doubled units are 4 times texel areas; RingArea2 doubles again.
    double minArea2 = std::max(0.0, static_cast<double>(def.minRingArea)) * 8.0;
    std::vector<Contour> kept;
    for (const Contour& contour : traced) {
        if (contour.closed &&
            std::fabs(static_cast<double>(OutlineMath::RingArea2(contour.points))) < minArea2)
            continue;
        kept.push_back(contour);
    }
    // Doubled units: a tolerance of t texels is 2t.
    double tolerance = std::isfinite(def.tolerance) ? std::max(0.0, 2.0 * def.tolerance) : 0.0;
    // A tolerance of 1 texel is tried as 2, 1 and 0.5 doubled units, then the traced points are
    // used.
    for (int attempt = 0; attempt < 4; ++attempt, tolerance *= 0.5) {
        bool last = attempt == 3;
        std::vector<Contour> result;
        bool orientationKept = true;
        for (const Contour& contour : kept) {
            Contour simple{last ? contour.points : Simplified(contour, tolerance, border), contour.closed};
            RemoveCollinear(simple.points, simple.closed);
            // Heavy thinning can flip a ring's winding or flatten it to zero area, so the sign
            // must match that of the traced ring.
            if (simple.closed &&
                (OutlineMath::RingArea2(simple.points) > 0) != (OutlineMath::RingArea2(contour.points) > 0))
                orientationKept = false;
            result.push_back(std::move(simple));
        }
        // The traced contours only lose exactly collinear points on the last attempt: still simple.
        if (last || (orientationKept && ContoursAreValid(result))) return result;
    }
    return {};
}

}  // namespace ff
