#pragma once
// Checks a collider's shapes in its body's space before any of them reaches the physics library,
// which would assert on them or misbehave: outlines are decomposed into convex pieces of at most
// 8 points, chains lose near-coincident points, and whatever is degenerate is rejected with a
// reason. Nothing here knows the library's types.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/LocalShape.h"

namespace ff::ShapeValidation {

// A shape that passed every check, in body space, ready to be handed over as it is.
struct BodyShape {
    detail::LocalShape::Kind kind = detail::LocalShape::Kind::Polygon;
    // Polygon: one convex piece, counter-clockwise, 3 to 8 points. Segments and chains: the points
    // with no two neighbours closer than ShapeGeometry::kWeldDistance; a chain runs so that its
    // solid side is on the right.
    std::vector<Vec2> points;
    Vec2 center;          // circle
    float radius = 0.0f;  // circle, units; 0 is a point
    bool loop = false;    // segments and chains
};

// Something left out: the whole shape, or only the slivers of a decomposed outline.
struct Rejection {
    const char* what;  // "polygon", "sliver", "circle", "edge" or "chain"
    std::string reason;
};

struct Result {
    std::vector<BodyShape> shapes;
    std::vector<Rejection> rejected;
};

// toBody maps the collider's space to its body's (scale, mirror and the offset from the body).
Result Validate(std::span<const detail::LocalShape> shapes, const Affine2& toBody);

}  // namespace ff::ShapeValidation
