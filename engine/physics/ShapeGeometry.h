#pragma once
// Geometry the colliders run before anything reaches the physics library: convex decomposition of
// polygon outlines and cleaning of edge chains. Bad input is reported here, never left to assert later.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ff::ShapeGeometry {

constexpr int kMaxPolygonVertices = 8;   // the physics library's limit for one convex shape
constexpr float kWeldDistance = 0.005f;  // units; points this close count as one point
constexpr float kMinThickness = 0.005f;  // units; convex pieces thinner than this are slivers

struct Decomposition {
    std::vector<std::vector<Vec2>> pieces;  // convex, counter-clockwise, 3..kMaxPolygonVertices points
    int droppedSlivers = 0;                 // pieces thinner than kMinThickness that were left out
    std::string error;                      // why the outline was rejected; empty when pieces exist
};

// Splits a simple polygon outline (either winding, first point not repeated) into convex pieces.
// Near-coincident and collinear points are removed first. Self-intersecting outlines and outlines
// with no area left are rejected with an error and no pieces.
Decomposition Decompose(std::span<const Vec2> outline);

// Merges near-coincident neighbours of an edge chain (and the closing pair of a loop). Returns false
// with an error when fewer than 2 points (3 for a loop) remain or a point is not finite.
bool CleanChain(std::span<const Vec2> points, bool loop, std::vector<Vec2>& cleaned, std::string& error);

// Twice the signed area; positive for counter-clockwise outlines.
float SignedDoubleArea(std::span<const Vec2> outline);

}  // namespace ff::ShapeGeometry
