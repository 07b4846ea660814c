#include "src/world/PolygonTriangulator.h"

#include <algorithm>
#include <numeric>

#include "src/world/SimplePolygon.h"

namespace ff {

namespace {

double Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// Whether a corner of the remaining ring other than a, b, c lies in or on the triangle abc.
bool BlocksEar(const std::vector<Vec2>& ring, const std::vector<int>& remaining, int a, int b, int c) {
    Vec2 pa = ring[a], pb = ring[b], pc = ring[c];
    for (int q : remaining) {
        Vec2 p = ring[q];
        // A ring that touches itself repeats a point; the twin does not block its own corner.
        if (p == pa || p == pb || p == pc) continue;
        if (Cross(pa, pb, p) >= 0.0 && Cross(pb, pc, p) >= 0.0 && Cross(pc, pa, p) >= 0.0) return true;
    }
    return false;
}

}  // namespace

bool PolygonTriangulator::IsConvex(const std::vector<Vec2>& ring) {
    const size_t n = ring.size();
    bool turnsLeft = false, turnsRight = false;
    for (size_t i = 0; i < n; ++i) {
        double turn = Cross(ring[i], ring[(i + 1) % n], ring[(i + 2) % n]);
        turnsLeft |= turn > 0.0;
        turnsRight |= turn < 0.0;
    }
    return !(turnsLeft && turnsRight);
}

void PolygonTriangulator::DropStraightCorners(std::vector<Vec2>& ring) {
    for (bool changed = true; changed && ring.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < ring.size() && ring.size() >= 3;) {
            size_t n = ring.size();
            if (Cross(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]) == 0.0) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
}

std::vector<int> PolygonTriangulator::Fan(int pointCount) {
    std::vector<int> triangles;
    for (int i = 1; i + 1 < pointCount; ++i) triangles.insert(triangles.end(), {0, i, i + 1});
    return triangles;
}

std::vector<int> PolygonTriangulator::EarClip(const std::vector<Vec2>& ring) {
    double doubleArea = SimplePolygon(ring).SignedDoubleArea();
    if (ring.size() < 3 || !std::isfinite(doubleArea) || doubleArea == 0.0) return {};

    std::vector<int> remaining(ring.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    if (doubleArea < 0.0) std::reverse(remaining.begin(), remaining.end());

    std::vector<int> triangles;
    while (remaining.size() >= 3) {
        const int m = static_cast<int>(remaining.size());
        auto corner = [&](int i) { return remaining[(i + m) % m]; };
        int clip = -1;
        bool emit = false;
        int flattest = 0;
        double flattestTurn = 0.0;
        for (int i = 0; i < m && clip < 0; ++i) {
            int a = corner(i - 1), b = corner(i), c = corner(i + 1);
            double turn = Cross(ring[a], ring[b], ring[c]);
            if (turn == 0.0) {
                clip = i;  // straight or repeated corner: no area to lose
            } else if (turn > 0.0 && !BlocksEar(ring, remaining, a, b, c)) {
                clip = i;
                emit = true;
            } else if (i == 0 || std::fabs(turn) < flattestTurn) {
                flattest = i;
                flattestTurn = std::fabs(turn);
            }
        }
        if (clip < 0) {
            // Only a ring that crosses itself (or rounding on a self-touching one) has no ear:
            // give up the flattest corner so the loop always ends.
            clip = flattest;
            emit = Cross(ring[corner(clip - 1)], ring[corner(clip)], ring[corner(clip + 1)]) > 0.0;
        }
        if (emit) triangles.insert(triangles.end(), {corner(clip - 1), corner(clip), corner(clip + 1)});
        remaining.erase(remaining.begin() + clip);
    }
    return triangles;
}

}  // namespace ff
