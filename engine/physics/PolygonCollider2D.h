#pragma once
#include "engine/physics/Collider2D.h"

namespace ff {

// One or more closed paths, each a solid polygon (a path inside another does not cut a hole).
// Concave paths and paths over 8 points are split into convex pieces; a path that crosses itself
// or has no area is left out with a log line.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths.size()); }
    void SetPathCount(int count);
    const std::vector<Vec2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vec2> points);  // grows the path count when needed
    // Path 0 alone.
    const std::vector<Vec2>& points() const { return GetPath(0); }
    void SetPoints(std::vector<Vec2> points);

    void AppendShapes(std::vector<detail::LocalShape>& shapes) const override;

private:
    std::vector<std::vector<Vec2>> paths;
};

}  // namespace ff
