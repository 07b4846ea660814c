/*
 * Measures a mesh's extent and checks that its triangle list can be drawn from its vertices.
 */
#include "engine/render/Mesh2D.h"

#include <algorithm>

namespace ff {

Rect Mesh2D::Bounds() const {
    if (vertices.empty()) return {};
    Vec2 lo = vertices.front(), hi = vertices.front();
    for (const Vec2& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Mesh2D::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    // Negative indices are rejected before the cast, which would make them huge. An empty list
    // passes.
    return std::all_of(triangles.begin(), triangles.end(),
                       [&](int i) { return i >= 0 && static_cast<size_t>(i) < vertices.size(); });
}

}  // namespace ff
