/*
 * Turns collider shapes into body-space shapes or recorded rejections. Validate maps each shape's
 * points through toBody and hands the shape to one helper per kind, and the helpers append to the
 * same Result. One polygon can yield several shapes plus a sliver note, so the output does not
 * line up with the input by index.
 */
#include "engine/physics/ShapeValidation.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeGeometry.h"

namespace ff::ShapeValidation {
namespace {

using Kind = detail::LocalShape::Kind;

void AddPolygon(const std::vector<Vec2>& outline, Result& out) {
    ShapeGeometry::Decomposition pieces = ShapeGeometry::Decompose(outline);
    if (!pieces.error.empty()) out.rejected.push_back({"polygon", pieces.error});
    // With no pieces left, the outline's own error is the report, so slivers are noted only beside
    // surviving pieces.
    if (pieces.droppedSlivers > 0 && !pieces.pieces.empty()) {
        out.rejected.push_back(
            {"sliver", std::to_string(pieces.droppedSlivers) + " piece(s) thinner than 0.005"});
    }
    for (auto& piece : pieces.pieces) out.shapes.push_back({Kind::Polygon, std::move(piece)});
}

void AddCircle(const detail::LocalShape& shape, const Affine2& toBody, Result& out) {
    // A circle stays round: it takes the larger of the two scales.
    float scale = std::max(Vec2(toBody.a, toBody.b).Length(), Vec2(toBody.c, toBody.d).Length());
    float radius = shape.radius * scale;
    Vec2 center = toBody.Apply(shape.center);
    // NaN compares false with 0, so the sign test alone would let it through. A radius of exactly
    // 0 passes.
    if (!std::isfinite(radius) || radius < 0 || !std::isfinite(center.x) || !std::isfinite(center.y)) {
        out.rejected.push_back({"circle", "its radius or centre is not a finite, non-negative number"});
        return;
    }
    BodyShape circle;
    circle.kind = Kind::Circle;
    circle.center = center;
    circle.radius = radius;
    out.shapes.push_back(std::move(circle));
}

// Reverses the caller's buffer in place; Validate refills it for the next shape.
void AddLine(const detail::LocalShape& shape, std::vector<Vec2>& points, bool mirrored, Result& out) {
    bool chain = shape.kind == Kind::Chain;
    // A mirror flips which side a chain is solid on; reversing the points flips it back.
    if (chain && mirrored) std::reverse(points.begin(), points.end());
    BodyShape line;
    std::string error;
    if (!ShapeGeometry::CleanChain(points, shape.loop, line.points, error)) {
        out.rejected.push_back({chain ? "chain" : "edge", error});
        return;
    }
    line.kind = shape.kind;
    line.loop = shape.loop;
    out.shapes.push_back(std::move(line));
}

}  // namespace

Result Validate(std::span<const detail::LocalShape> shapes, const Affine2& toBody) {
    Result out;
    std::vector<Vec2> points;
    for (const detail::LocalShape& shape : shapes) {
        points.clear();
        for (Vec2 p : shape.points) points.push_back(toBody.Apply(p));
        switch (shape.kind) {
            case Kind::Polygon:
                AddPolygon(points, out);
                break;
            case Kind::Circle:
                AddCircle(shape, toBody, out);
                break;
            case Kind::Segments:
            case Kind::Chain:
                // The determinant is negative when exactly one axis is mirrored: scale (-1, 1)
                // gives -1, while (-1, -1) gives 1, a half turn that keeps the winding.
                AddLine(shape, points, toBody.Determinant() < 0, out);
                break;
        }
    }
    return out;
}

}  // namespace ff::ShapeValidation
