#include "src/world/VoronoiDiagram.h"

#include <algorithm>
#include <numeric>

#include "src/world/VoronoiDiagramSweep.h"

namespace ff {

namespace {

using Point = VoronoiDiagramSweep::Point;

bool SortsBefore(Vec2 a, Vec2 b) {
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

double SqrDistance(Point a, Point b) {
    double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Keeps the part of a convex polygon that lies nearer to s than to t.
std::vector<Point> ClipToNearerHalf(const std::vector<Point>& polygon, Point s, Point t) {
    double nx = t.x - s.x, ny = t.y - s.y;
    double mx = (s.x + t.x) * 0.5, my = (s.y + t.y) * 0.5;
    auto side = [&](Point p) { return (p.x - mx) * nx + (p.y - my) * ny; };

    std::vector<Point> kept;
    kept.reserve(polygon.size() + 1);
    for (size_t i = 0; i < polygon.size(); ++i) {
        Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        double fa = side(a), fb = side(b);
        if (fa <= 0.0) kept.push_back(a);
        if ((fa < 0.0 && fb > 0.0) || (fa > 0.0 && fb < 0.0)) {
            double u = fa / (fa - fb);
            kept.push_back({a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u});
        }
    }
    return kept;
}

// Float ring without repeated neighbours (cuts through a corner leave near-twins behind).
std::vector<Vec2> ToRing(const std::vector<Point>& polygon) {
    std::vector<Vec2> ring;
    for (Point p : polygon) {
        Vec2 v{static_cast<float>(p.x), static_cast<float>(p.y)};
        if (ring.empty() || !(ring.back() == v)) ring.push_back(v);
    }
    while (ring.size() > 1 && ring.back() == ring.front()) ring.pop_back();
    if (ring.size() < 3) ring.clear();
    return ring;
}

}  // namespace

VoronoiDiagram::VoronoiDiagram(const std::vector<Vec2>& points, Rect plotBounds_) : plotBounds(plotBounds_) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (std::isfinite(points[i].x) && std::isfinite(points[i].y)) {
            sites.push_back({points[i], static_cast<unsigned>(i)});
        }
    }
    // Stable, so of equal points the first in the caller's list survives the dedupe.
    std::stable_sort(sites.begin(), sites.end(),
                     [](const Site& a, const Site& b) { return SortsBefore(a.coord, b.coord); });
    sites.erase(std::unique(sites.begin(), sites.end(),
                            [](const Site& a, const Site& b) { return a.coord == b.coord; }),
                sites.end());

    std::vector<Point> sweepSites;
    sweepSites.reserve(sites.size());
    for (const Site& s : sites) sweepSites.push_back({s.coord.x, s.coord.y});
    triangles = VoronoiDiagramSweep::Triangulate(sweepSites);
    for (DelaunayTriangle& t : triangles) {
        for (int k = 0; k < 3; ++k) t.points[k] = sites[t.sites[k]].coord;
    }
}

std::vector<std::vector<Vec2>> VoronoiDiagram::Regions() const {
    std::vector<std::vector<Vec2>> regions;
    regions.reserve(sites.size());
    for (size_t i = 0; i < sites.size(); ++i) regions.push_back(Region(static_cast<int>(i)));
    return regions;
}

// The cell is the rectangle cut by the bisector of every other site. This stays exact where a
// chain of sweep edges breaks down: collinear sites (parallel edges without vertices), two
// sites, or cells that wrap around a rectangle corner.
std::vector<Vec2> VoronoiDiagram::Region(int site) const {
    if (sites.size() < 2) return {};
    double x0 = plotBounds.x, y0 = plotBounds.y;
    double x1 = x0 + plotBounds.width, y1 = y0 + plotBounds.height;
    if (!(x1 > x0 && y1 > y0) || !std::isfinite(x1 - x0) || !std::isfinite(y1 - y0)) return {};

    std::vector<Point> cell{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    Point s{sites[site].coord.x, sites[site].coord.y};

    std::vector<int> others(sites.size());
    std::iota(others.begin(), others.end(), 0);
    others.erase(others.begin() + site);
    auto sqrDistanceTo = [&](int i) { return SqrDistance(s, {sites[i].coord.x, sites[i].coord.y}); };
    std::sort(others.begin(), others.end(),
              [&](int a, int b) { return sqrDistanceTo(a) < sqrDistanceTo(b); });

    for (int other : others) {
        double reach = 0.0;
        for (Point p : cell) reach = std::max(reach, SqrDistance(s, p));
        // A bisector at half the distance beyond the cell's farthest corner cannot cut it, and
        // neither can the bisectors of the sites farther away.
        if (sqrDistanceTo(other) * 0.25 >= reach) break;
        cell = ClipToNearerHalf(cell, s, {sites[other].coord.x, sites[other].coord.y});
        if (cell.empty()) break;
    }
    return ToRing(cell);
}

}  // namespace ff
