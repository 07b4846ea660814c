/*
 * Supplies a line as one local shape, either separate segments or a smooth chain; each setter
 * stores its value and marks the shape for rebuilding.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace ff {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    linePoints = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::SetLoop(bool value) {
    isLoop = value;
    MarkShapeChanged();
}

void EdgeCollider2D::SetSmoothChain(bool value) {
    isSmoothChain = value;
    MarkShapeChanged();
}

void EdgeCollider2D::AppendShapes(std::vector<detail::LocalShape>& shapes) const {
    detail::LocalShape line;
    line.kind = isSmoothChain ? detail::LocalShape::Kind::Chain : detail::LocalShape::Kind::Segments;
    line.loop = isLoop;
    // A loop adds no closing point; the flag alone carries it.
    for (Vec2 p : linePoints) line.points.push_back(p + offset());
    shapes.push_back(std::move(line));
}

}  // namespace ff
