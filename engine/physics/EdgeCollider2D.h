#pragma once
#include "engine/physics/Collider2D.h"

namespace ff {

// A line through points. Near-coincident neighbours are merged before the shape is built.
// By default each segment is two-sided. As a smooth chain, bodies slide over the joints without
// catching, but the line only holds bodies on its right-hand side, looking along the points: the
// outside of a counter-clockwise loop; a floor must run from right to left.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return linePoints; }
    void SetPoints(std::vector<Vec2> points);
    bool loop() const { return isLoop; }  // joins the last point to the first
    void SetLoop(bool value);
    bool smoothChain() const { return isSmoothChain; }
    void SetSmoothChain(bool value);

    void AppendShapes(std::vector<detail::LocalShape>& shapes) const override;

private:
    std::vector<Vec2> linePoints{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    bool isLoop = false;
    bool isSmoothChain = false;
};

}  // namespace ff
