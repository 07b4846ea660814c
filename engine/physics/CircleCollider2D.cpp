/*
 * Supplies a circle as one local shape with its centre at the offset; a new radius marks the shape
 * for rebuilding.
 */
#include "engine/physics/CircleCollider2D.h"

namespace ff {

void CircleCollider2D::SetRadius(float value) {
    circleRadius = value;
    MarkShapeChanged();
}

void CircleCollider2D::AppendShapes(std::vector<detail::LocalShape>& shapes) const {
    detail::LocalShape circle;
    circle.kind = detail::LocalShape::Kind::Circle;
    circle.center = offset();
    circle.radius = circleRadius;
    shapes.push_back(std::move(circle));
}

}  // namespace ff
