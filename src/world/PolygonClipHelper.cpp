#include "src/world/PolygonClipHelper.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace ff {

namespace {

using ClipperLib::cInt;
using ClipperLib::Path;
using ClipperLib::Paths;
using ClipperLib::PolyNode;
using Polygon = PolygonClipHelper::Polygon;

// Scaled coordinates must stay below this for the cast to 64 bits to be defined; the clipper
// itself refuses somewhat smaller ones, with an exception.
constexpr double kLargestScaled = 9.0e18;

// Holes narrower than this many clipper units (0.002 world units) are not worth a cut.
constexpr cInt kNarrowestHole = 2;

bool ToPath(const Polygon& polygon, Path& path) {
    path.clear();
    path.reserve(polygon.size());
    for (Vec2 p : polygon) {
        double x = p.x * PolygonClipHelper::scale, y = p.y * PolygonClipHelper::scale;
        if (!(std::fabs(x) < kLargestScaled && std::fabs(y) < kLargestScaled)) return false;
        path.emplace_back(static_cast<cInt>(x), static_cast<cInt>(y));
    }
    return true;
}

Polygon ToPolygon(const Path& path) {
    Polygon polygon;
    polygon.reserve(path.size());
    for (const auto& p : path) {
        polygon.push_back({static_cast<float>(p.X / PolygonClipHelper::scale),
                           static_cast<float>(p.Y / PolygonClipHelper::scale)});
    }
    return polygon;
}

void CollectOuter(const PolyNode& outer, std::vector<Polygon>& out);

// The root and every hole hold outer contours as children.
void CollectChildren(const PolyNode& node, std::vector<Polygon>& out) {
    for (const PolyNode* child : node.Childs) CollectOuter(*child, out);
}

std::vector<Polygon> Intersect(const Paths& subject, const Path& clip) {
    ClipperLib::Clipper clipper;
    // Two lobes meeting at one point would otherwise come back as one path, which no collider
    // and no ear-clipped mesh can follow.
    clipper.StrictlySimple(true);
    clipper.AddPath(clip, ClipperLib::ptClip, true);
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    std::vector<Polygon> out;
    if (clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) {
        CollectChildren(tree, out);
    }
    return out;
}

// A piece carries one collider path, so a contour with holes is cut along a vertical line through
// a hole, which opens that hole into the outline of both halves; repeated until none is left.
void CollectOuter(const PolyNode& outer, std::vector<Polygon>& out) {
    const PolyNode* wideHole = nullptr;
    cInt holeMinX = 0, holeMaxX = 0;
    for (const PolyNode* hole : outer.Childs) {
        CollectChildren(*hole, out);
        auto [lo, hi] = std::minmax_element(hole->Contour.begin(), hole->Contour.end(),
                                            [](const auto& a, const auto& b) { return a.X < b.X; });
        if (!wideHole && hi->X - lo->X >= kNarrowestHole) {
            wideHole = hole;
            holeMinX = lo->X;
            holeMaxX = hi->X;
        }
    }
    if (!wideHole) {
        out.push_back(ToPolygon(outer.Contour));
        return;
    }

    Paths shape{outer.Contour};
    for (const PolyNode* hole : outer.Childs) shape.push_back(hole->Contour);
    cInt minX = outer.Contour[0].X, maxX = minX, minY = outer.Contour[0].Y, maxY = minY;
    for (const auto& p : outer.Contour) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    cInt cut = holeMinX + (holeMaxX - holeMinX) / 2;
    for (auto [left, right] : {std::pair{minX - 1, cut}, std::pair{cut, maxX + 1}}) {
        Path half{{left, minY - 1}, {right, minY - 1}, {right, maxY + 1}, {left, maxY + 1}};
        for (Polygon& piece : Intersect(shape, half)) out.push_back(std::move(piece));
    }
}

std::vector<Polygon> Clip(const std::vector<Polygon>& outline, const Polygon& cell) {
    Paths subject(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        if (!ToPath(outline[i], subject[i])) return {};
    }
    Path clip;
    if (!ToPath(cell, clip)) return {};
    try {
        return Intersect(subject, clip);
    } catch (const std::exception& e) {
        Log::Warning("Fragment clip failed: ", e.what());
        return {};
    }
}

}  // namespace

std::vector<Polygon> PolygonClipHelper::ClipTriangle(const std::vector<Polygon>& outline,
                                                     const DelaunayTriangle& triangle) {
    return Clip(outline, {triangle.points.begin(), triangle.points.end()});
}

std::vector<Polygon> PolygonClipHelper::ClipPolygon(const std::vector<Polygon>& outline,
                                                    const Polygon& region) {
    return Clip(outline, region);
}

}  // namespace ff
