/*
 * Edits the stored paths, marks the shape as changed after an edit, and turns the paths into local
 * shapes on request.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

namespace ff {

void PolygonCollider2D::SetPathCount(int count) {
    paths.resize(static_cast<size_t>(std::max(0, count)));
    MarkShapeChanged();
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
    // Handed out by reference for an index out of range, so it has to outlive the call.
    static const std::vector<Vec2> none;
    return index >= 0 && index < pathCount() ? paths[static_cast<size_t>(index)] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0) return;
    // Setting path 3 of a one-path collider leaves paths 1 and 2 empty; AppendShapes skips those.
    if (index >= pathCount()) paths.resize(static_cast<size_t>(index) + 1);
    paths[static_cast<size_t>(index)] = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    paths.assign(1, std::move(points));
    MarkShapeChanged();
}

void PolygonCollider2D::AppendShapes(std::vector<detail::LocalShape>& shapes) const {
    for (const auto& path : paths) {
        if (path.empty()) continue;
        detail::LocalShape polygon;
        for (Vec2 p : path) polygon.points.push_back(p + offset());
        shapes.push_back(std::move(polygon));
    }
}

}  // namespace ff
