/*
 * Cuts an outline into polygons and turns each into a fragment with mesh, texture coordinates and
 * area. Shatter checks the input, runs CutOnce for the first generation and again on every piece
 * for each further step, then passes the last generation to BuildFragment. Polygons stay in the
 * source frame until BuildFragment makes them relative to their centroid, so texture coordinates
 * can be computed from the original positions. Random draws come from the caller's generator in a
 * fixed order, so the order of the loops affects the result.
 */
#include "src/world/SpriteFragmenter.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/ShapeGeometry.h"
#include "src/world/PolygonClipHelper.h"
#include "src/world/PolygonTriangulator.h"
#include "src/world/SimplePolygon.h"
#include "src/world/VoronoiDiagram.h"

namespace ff {

namespace {

using Polygon = std::vector<Vec2>;
using Outline = std::vector<Polygon>;

enum class Cells { Triangles, VoronoiRegions };

bool IsFinite(const Outline& outline) {
    for (const Polygon& path : outline) {
        for (Vec2 p : path) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        }
    }
    return true;
}

// Comparisons with NaN are false, but an infinite size would pass the test above zero, hence the
// separate finite checks.
bool IsUsable(Rect r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
           r.width > 0.0f && r.height > 0.0f;
}

Rect Bounds(const Outline& outline) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The flag makes the first point set all four limits. Starting from the zeros would stretch
    // the bounds to the origin for an outline lying away from it. An empty outline gives an empty
    // rectangle at the origin.
    bool first = true;
    for (const Polygon& path : outline) {
        for (Vec2 p : path) {
            x0 = first ? p.x : std::min(x0, p.x);
            y0 = first ? p.y : std::min(y0, p.y);
            x1 = first ? p.x : std::max(x1, p.x);
            y1 = first ? p.y : std::max(y1, p.y);
            first = false;
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Union(Rect a, Rect b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Uniform in [lo, hi) from the top 24 bits of one draw, the same on every standard library.
float Uniform(std::mt19937& rng, float lo, float hi) {
    // Dropping 8 of the 32 bits leaves at most 16777215 / 16777216, which a float holds exactly,
    // so the fraction never rounds up to 1.
    return lo + (hi - lo) * static_cast<float>((rng() >> 8) * (1.0 / 16777216.0));
}

// One generation: the outline cut along the cells of its points plus the extra points.
std::vector<Polygon> CutOnce(const Outline& outline, Rect plot, Cells cells, int extraPoints, bool zeroPoints,
                             std::mt19937& rng) {
    std::vector<Vec2> points;
    for (const Polygon& path : outline) points.insert(points.end(), path.begin(), path.end());
    // Three points alone make one triangle, so their average splits it into three.
    if (cells == Cells::Triangles && outline.size() == 1 && outline[0].size() == 3) {
        points.push_back((outline[0][0] + outline[0][1] + outline[0][2]) / 3.0f);
    }
    for (int i = 0; i < extraPoints; ++i) {
        // The braces guarantee that x is drawn before y; the arguments of an ordinary function
        // call would have no fixed order. With zeroPoints nothing is drawn from the generator.
        points.push_back(zeroPoints ? Vec2{}
                                    : Vec2{Uniform(rng, plot.x, plot.x + plot.width),
                                           Uniform(rng, plot.y, plot.y + plot.height)});
    }

    VoronoiDiagram diagram(points, plot);
    std::vector<Polygon> pieces;
    auto keep = [&](std::vector<Polygon> clipped) {
        for (Polygon& piece : clipped) pieces.push_back(std::move(piece));
    };
    if (cells == Cells::Triangles) {
        for (const DelaunayTriangle& triangle : diagram.Triangles()) {
            // Clipping returns a list because one cell can meet a concave outline, or one with
            // holes, in several separate places.
            keep(PolygonClipHelper::ClipTriangle(outline, triangle));
        }
    } else {
        for (const Polygon& region : diagram.Regions()) {
            if (!region.empty()) keep(PolygonClipHelper::ClipPolygon(outline, region));
        }
    }
    return pieces;
}

// Maps a point linearly from the sprite's rectangle to its texture rectangle: with x from -1 and
// width 2, a point at x = 0 lies halfway across the texture. A rectangle without usable size gives
// the texture minimum instead of dividing by zero.
Vec2 UvAt(Vec2 p, const FragmentSource& source) {
    Rect sprite = source.spriteRect, uv = source.uvRect;
    if (!IsUsable(sprite)) return {uv.x, uv.y};
    return {uv.x + (p.x - sprite.x) / sprite.width * uv.width,
            uv.y + (p.y - sprite.y) / sprite.height * uv.height};
}

// Triangle pieces of a convex cut keep the fan; anything else is ear-clipped so that the mesh
// covers exactly the collider outline. Slivers too thin for a collider are dropped.
std::optional<Fragment> BuildFragment(Polygon polygon, Cells cells, const FragmentSource& source) {
    // Runs before the size test, since removing straight corners can leave fewer than three
    // points.
    PolygonTriangulator::DropStraightCorners(polygon);
    SimplePolygon ring(polygon);
    if (polygon.size() < 3 || ring.Area() <= 0.0) return std::nullopt;
    // Fan and EarClip index the points in the order they have now, so the ring is turned
    // counter-clockwise before the triangles are made.
    if (ring.GetWinding() == SimplePolygon::Winding::CLOCKWISE) std::reverse(polygon.begin(), polygon.end());

    Fragment fragment;
    const int n = static_cast<int>(polygon.size());
    fragment.triangles = cells == Cells::Triangles && PolygonTriangulator::IsConvex(polygon)
                             ? PolygonTriangulator::Fan(n)
                             : PolygonTriangulator::EarClip(polygon);
    if (fragment.triangles.empty()) return std::nullopt;

    Vec2 sum;
    for (Vec2 p : polygon) sum += p;
    // This is the mean of the corners, not the centre of area, so it leans towards the side with
    // more points.
    fragment.centroid = sum / static_cast<float>(n);
    for (Vec2 p : polygon) {
        fragment.outline.push_back(p - fragment.centroid);
        fragment.uvs.push_back(UvAt(p, source));
    }
    // A sliver the colliders would refuse would leave its piece a body without a shape; the
    // test runs on the outline exactly as the collider will get it.
    if (!ShapeGeometry::Decompose(fragment.outline).error.empty()) return std::nullopt;
    fragment.area = static_cast<float>(SimplePolygon(fragment.outline).Area());
    return fragment;
}

std::vector<Fragment> Shatter(const FragmentSource& source, Cells cells, int extraPoints, int subshatterSteps,
                              bool zeroPoints, std::mt19937& rng) {
    // Checked before anything else, because a NaN or infinite coordinate would spread into the
    // bounds, the diagram and every cut.
    if (!IsFinite(source.outline)) {
        Log::Warning("Shatter skipped: the outline has a coordinate that is not finite");
        return {};
    }
    // The plot rectangle holds the whole outline, so no part of it falls outside every cell.
    Rect plot = Bounds(source.outline);
    // The sprite's rectangle can only enlarge the plot. It also widens the range in which the
    // extra points fall.
    if (IsUsable(source.spriteRect)) plot = Union(plot, source.spriteRect);

    std::vector<Polygon> pieces = CutOnce(source.outline, plot, cells, extraPoints, zeroPoints, rng);
    for (int step = 0; step < subshatterSteps; ++step) {
        std::vector<Polygon> next;
        for (const Polygon& piece : pieces) {
            Outline pieceOutline{piece};
            // Each piece is cut within its own bounds, so its extra points land in or near it
            // instead of across the whole sprite. zeroPoints applies to the first generation only.
            // The number of pieces can multiply with every step, so the cost climbs quickly with
            // subshatterSteps.
            for (Polygon& sub : CutOnce(pieceOutline, Bounds(pieceOutline), cells, extraPoints, false, rng)) {
                next.push_back(std::move(sub));
            }
        }
        pieces = std::move(next);
    }

    std::vector<Fragment> fragments;
    for (Polygon& piece : pieces) {
        // Pieces that BuildFragment rejects are left out, so the result can be shorter than the
        // list of cuts, or empty.
        if (auto fragment = BuildFragment(std::move(piece), cells, source))
            fragments.push_back(std::move(*fragment));
    }
    return fragments;
}

}  // namespace

std::vector<Fragment> SpriteFragmenter::ShatterIntoTriangles(const FragmentSource& source, int extraPoints,
                                                             int subshatterSteps, bool zeroPoints,
                                                             std::mt19937& rng) {
    return Shatter(source, Cells::Triangles, extraPoints, subshatterSteps, zeroPoints, rng);
}

std::vector<Fragment> SpriteFragmenter::ShatterIntoVoronoiCells(const FragmentSource& source, int extraPoints,
                                                                int subshatterSteps, std::mt19937& rng) {
    return Shatter(source, Cells::VoronoiRegions, extraPoints, subshatterSteps, false, rng);
}

// The corners run clockwise from the bottom-left: offset (1, 0) and size (2, 4) give (0, -2), (0,
// 2), (2, 2), (2, -2). BuildFragment reverses clockwise pieces itself, so callers need not reorder
// them.
std::vector<Vec2> SpriteFragmenter::BoxOutline(Vec2 offset, Vec2 size) {
    Vec2 half = size * 0.5f;
    return {{offset.x - half.x, offset.y - half.y},
            {offset.x - half.x, offset.y + half.y},
            {offset.x + half.x, offset.y + half.y},
            {offset.x + half.x, offset.y - half.y}};
}

}  // namespace ff
