/*
 * Supplies a box as one four-corner polygon; a new size marks the shape for rebuilding.
 */
#include "engine/physics/BoxCollider2D.h"

namespace ff {

void BoxCollider2D::SetSize(Vec2 value) {
    boxSize = value;
    MarkShapeChanged();
}

void BoxCollider2D::AppendShapes(std::vector<detail::LocalShape>& shapes) const {
    // Size (2, 1) at offset (1, 0) spans (0, -0.5) to (2, 0.5).
    Vec2 half = boxSize * 0.5f, o = offset();
    detail::LocalShape box;
    box.points = {{o.x - half.x, o.y - half.y},
                  {o.x + half.x, o.y - half.y},
                  {o.x + half.x, o.y + half.y},
                  {o.x - half.x, o.y + half.y}};
    shapes.push_back(std::move(box));
}

}  // namespace ff
