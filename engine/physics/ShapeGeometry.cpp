/*
 * Turns a polygon outline into convex pieces of at most kMaxPolygonVertices points, and tidies the
 * points of chains. Decompose checks for finite numbers, welds close neighbours, removes collinear
 * vertices, winds the ring counter-clockwise and rejects one that crosses itself. A convex ring is
 * then cut into fans, while others are ear-clipped into triangles that MergeConvex joins up again.
 * The order matters, because the clipping and merging assume a simple counter-clockwise ring. A
 * rejected outline comes back as an error text with no pieces.
 */
#include "engine/physics/ShapeGeometry.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace ff::ShapeGeometry {
namespace {

bool AllFinite(std::span<const Vec2> points) {
    for (Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    return true;
}

// Drops every point that lies within kWeldDistance of the point kept before it.
std::vector<Vec2> WeldNeighbours(std::span<const Vec2> points, bool closed) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) {
        if (out.empty() || Vec2::Distance(out.back(), p) > kWeldDistance) out.push_back(p);
    }
    // In a closed ring the last and first points are neighbours too, so an outline that repeats
    // its start point to close itself loses the repeat here.
    while (closed && out.size() > 1 && Vec2::Distance(out.back(), out.front()) <= kWeldDistance)
        out.pop_back();
    return out;
}

float DistanceToLine(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float length = ab.Length();
    // With a and b practically equal there is no line to measure from, and the division below
    // would blow up.
    if (length <= 1e-9f) return Vec2::Distance(p, a);
    return std::fabs(Vec2::Cross(ab, p - a)) / length;
}

// Removes vertices that lie on the line through their neighbours, spikes that fold back included.
void RemoveCollinear(std::vector<Vec2>& ring) {
    bool changed = true;
    // An erase gives the vertices around it new neighbours, and the inner loop steps over the one
    // that slid into slot i, so passes repeat until one removes nothing.
    while (changed && ring.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < ring.size() && ring.size() >= 3; ++i) {
            Vec2 prev = ring[(i + ring.size() - 1) % ring.size()];
            Vec2 next = ring[(i + 1) % ring.size()];
            if (DistanceToLine(ring[i], prev, next) < kWeldDistance) {
                ring.erase(ring.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
}

// Twice the signed area of triangle abc, positive when c lies to the left of a->b: (0,0), (1,0),
// (0,1) gives 1.
float Orient(Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, c - a);
}

// This is a bounding-box test, so p must already be known to lie on the line through a and b.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Orient(c, d, a), d2 = Orient(c, d, b), d3 = Orient(a, b, c), d4 = Orient(a, b, d);
    // Strictly opposite signs on both sides mean a proper crossing; the return below covers
    // touching endpoints and collinear overlap.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) ||
           (d3 == 0 && OnSegment(a, b, c)) || (d4 == 0 && OnSegment(a, b, d));
}

bool SelfIntersects(const std::vector<Vec2>& ring) {
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = ring[i], b = ring[(i + 1) % n];
        // Starting at i + 2 skips the next edge, which shares a vertex with edge i and would count
        // as touching.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsTouch(a, b, ring[j], ring[(j + 1) % n])) return true;
        }
    }
    return false;
}

// Relative tolerance for "turns left": scale-free so that huge and tiny outlines behave alike.
bool TurnsLeft(Vec2 a, Vec2 b, Vec2 c, float slack) {
    float cross = Orient(a, b, c);
    float scale = (b - a).Length() * (c - b).Length();
    // The cross product grows with the square of the outline's size, so the slack is multiplied by
    // both edge lengths. It then bounds the sine of the turn: 1e-6 allows a right turn of about
    // 1e-6 radians.
    return cross > -slack * scale;
}

// Looks at corners alone, so a five-pointed star would pass; Decompose rejects crossing outlines
// before calling it.
bool IsConvex(const std::vector<Vec2>& ring, float slack) {
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        if (!TurnsLeft(ring[i], ring[(i + 1) % n], ring[(i + 2) % n], slack)) return false;
    }
    return true;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Orient(a, b, p) >= 0 && Orient(b, c, p) >= 0 && Orient(c, a, p) >= 0;
}

struct Triangulation {
    std::vector<std::vector<int>> triangles;
    std::vector<std::pair<int, int>> diagonals;
};

// Ear clipping of a simple counter-clockwise ring, O(n^2) for the usual outlines.
Triangulation EarClip(const std::vector<Vec2>& ring) {
    Triangulation result;
    std::vector<int> open(ring.size());
    for (size_t i = 0; i < ring.size(); ++i) open[i] = static_cast<int>(i);
    auto isEar = [&](size_t k) {
        const size_t m = open.size();
        int ia = open[(k + m - 1) % m], ib = open[k], ic = open[(k + 1) % m];
        Vec2 a = ring[ia], b = ring[ib], c = ring[ic];
        if (Orient(a, b, c) <= 0) return false;
        for (int other : open) {
            if (other == ia || other == ib || other == ic) continue;
            Vec2 p = ring[other];
            if (p == a || p == b || p == c) continue;
            if (InsideTriangle(p, a, b, c)) return false;
        }
        return true;
    };
    size_t cursor = 0;
    // Each turn clips one vertex, so n points give n - 2 triangles and n - 3 diagonals: 4 and 3
    // for a hexagon.
    while (open.size() > 3) {
        const size_t m = open.size();
        size_t chosen = m;
        for (size_t step = 0; step < m; ++step) {
            size_t k = (cursor + step) % m;
            if (isEar(k)) {
                chosen = k;
                break;
            }
        }
        if (chosen == m) {
            // Rounding left no clean ear: clip the most convex corner so the loop always ends.
            float best = -INFINITY;
            for (size_t k = 0; k < m; ++k) {
                float turn = Orient(ring[open[(k + m - 1) % m]], ring[open[k]], ring[open[(k + 1) % m]]);
                if (turn > best) best = turn, chosen = k;
            }
        }
        int ia = open[(chosen + m - 1) % m], ib = open[chosen], ic = open[(chosen + 1) % m];
        result.triangles.push_back({ia, ib, ic});
        result.diagonals.emplace_back(ia, ic);
        open.erase(open.begin() + static_cast<long>(chosen));
        // The search resumes at the vertex before the clipped one, whose corner has just changed,
        // or at the front after clipping slot 0.
        cursor = chosen == 0 ? 0 : chosen - 1;
    }
    result.triangles.push_back({open[0], open[1], open[2]});
    return result;
}

// Direction is part of the key: counter-clockwise neighbours run along a shared diagonal in
// opposite directions, so a->b and b->a find the pieces on its two sides.
uint64_t EdgeKey(int from, int to) {
    return (static_cast<uint64_t>(from) << 32) | static_cast<uint32_t>(to);
}

// Merges the triangles across their diagonals while the union stays convex and small enough
// (Hertel-Mehlhorn: at most four times the fewest convex pieces).
std::vector<std::vector<int>> MergeConvex(const std::vector<Vec2>& ring, Triangulation triangulation) {
    std::vector<std::vector<int>>& pieces = triangulation.triangles;
    std::vector<bool> alive(pieces.size(), true);
    std::unordered_map<uint64_t, int> owner;
    auto registerEdges = [&](int id) {
        const auto& piece = pieces[id];
        for (size_t k = 0; k < piece.size(); ++k)
            owner[EdgeKey(piece[k], piece[(k + 1) % piece.size()])] = id;
    };
    for (size_t id = 0; id < pieces.size(); ++id) registerEdges(static_cast<int>(id));

    std::vector<Vec2> points;
    for (auto [a, b] : triangulation.diagonals) {
        auto pa = owner.find(EdgeKey(a, b)), pb = owner.find(EdgeKey(b, a));
        if (pa == owner.end() || pb == owner.end()) continue;
        int p = pa->second, q = pb->second;
        if (p == q || !alive[p] || !alive[q]) continue;
        const auto& first = pieces[p];
        const auto& second = pieces[q];
        if (first.size() + second.size() - 2 > static_cast<size_t>(kMaxPolygonVertices)) continue;
        // first holds a->b, second holds b->a: walk first from b round to a, then second between a and b.
        std::vector<int> merged;
        // In a square cut along a = 3, b = 1, first {1,2,3} and second {3,0,1} merge into
        // {1,2,3,0}.
        size_t start = 0;
        while (first[start] != b) ++start;
        for (size_t k = 0; k < first.size(); ++k) merged.push_back(first[(start + k) % first.size()]);
        size_t at = 0;
        while (second[at] != a) ++at;
        for (size_t k = 1; k + 1 < second.size(); ++k) merged.push_back(second[(at + k) % second.size()]);
        points.clear();
        for (int index : merged) points.push_back(ring[index]);
        if (!IsConvex(points, 1e-6f)) continue;
        owner.erase(EdgeKey(a, b));
        owner.erase(EdgeKey(b, a));
        pieces[p] = std::move(merged);
        alive[q] = false;
        // The edges taken over from q must now lead to p, or later diagonals would find a dead
        // piece.
        registerEdges(p);
    }
    std::vector<std::vector<int>> result;
    for (size_t id = 0; id < pieces.size(); ++id) {
        if (alive[id]) result.push_back(std::move(pieces[id]));
    }
    return result;
}

// Splits a convex ring into fans of at most kMaxPolygonVertices around its first vertex.
std::vector<std::vector<int>> SplitConvex(size_t count) {
    std::vector<std::vector<int>> pieces;
    for (size_t start = 1; start + 1 < count;) {
        // The next fan starts at this fan's last vertex, so the two share a diagonal and leave no
        // gap. With a limit of 8, 10 points give {0..7} and {0,7,8,9}.
        size_t end = std::min(start + kMaxPolygonVertices - 2, count - 1);
        std::vector<int> piece{0};
        for (size_t k = start; k <= end; ++k) piece.push_back(static_cast<int>(k));
        pieces.push_back(std::move(piece));
        start = end;
    }
    return pieces;
}

// Takes the farthest vertex from each edge's line and returns the least of those distances: a 4 by
// 0.001 rectangle gives 0.001.
float Thickness(const std::vector<Vec2>& piece) {
    float thinnest = INFINITY;
    for (size_t i = 0; i < piece.size(); ++i) {
        Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        float widest = 0;
        for (Vec2 p : piece) widest = std::max(widest, DistanceToLine(p, a, b));
        thinnest = std::min(thinnest, widest);
    }
    return thinnest;
}

}  // namespace

// Shoelace sum, positive for a counter-clockwise outline: a unit square gives 2, or -2 when wound
// clockwise.
float SignedDoubleArea(std::span<const Vec2> outline) {
    float sum = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        sum += Vec2::Cross(outline[i], outline[(i + 1) % outline.size()]);
    return sum;
}

Decomposition Decompose(std::span<const Vec2> outline) {
    Decomposition result;
    if (!AllFinite(outline)) {
        result.error = "a point is not a finite number";
        return result;
    }
    std::vector<Vec2> ring = WeldNeighbours(outline, true);
    RemoveCollinear(ring);
    if (ring.size() < 3) {
        result.error = "fewer than 3 distinct points off one line";
        return result;
    }
    // Has to come before IsConvex and EarClip, which read left turns as convex; a clockwise ring
    // would offer no ears.
    if (SignedDoubleArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    if (SelfIntersects(ring)) {
        result.error = "the outline crosses itself";
        return result;
    }
    std::vector<std::vector<int>> indexPieces =
        IsConvex(ring, 0.0f) ? SplitConvex(ring.size()) : MergeConvex(ring, EarClip(ring));

    for (const auto& indices : indexPieces) {
        std::vector<Vec2> piece;
        for (int index : indices) piece.push_back(ring[index]);
        // Cutting can make neighbours of points that were apart in the ring, so each piece is
        // welded again.
        piece = WeldNeighbours(piece, true);
        if (piece.size() < 3 || Thickness(piece) < kMinThickness) {
            // A sliver is counted and skipped; the outline fails only when no piece survives.
            ++result.droppedSlivers;
            continue;
        }
        result.pieces.push_back(std::move(piece));
    }
    if (result.pieces.empty()) result.error = "every convex piece is a sliver thinner than 0.005";
    return result;
}

bool CleanChain(std::span<const Vec2> points, bool loop, std::vector<Vec2>& cleaned, std::string& error) {
    cleaned.clear();
    if (!AllFinite(points)) {
        error = "a point is not a finite number";
        return false;
    }
    // Unlike in Decompose, collinear points stay and crossings are not looked for.
    cleaned = WeldNeighbours(points, loop);
    const size_t needed = loop ? 3 : 2;
    if (cleaned.size() < needed) {
        error = loop ? "a loop needs 3 distinct points" : "a chain needs 2 distinct points";
        cleaned.clear();
        return false;
    }
    return true;
}

}  // namespace ff::ShapeGeometry
