#pragma once
// A closed ring of points (the last joins the first): its signed area and winding.
#include <vector>

#include "engine/core/Math.h"

namespace ff {

class SimplePolygon {
public:
    enum class Winding { NONE = 0, CLOCKWISE = 1, COUNTERCLOCKWISE = 2 };

    explicit SimplePolygon(std::vector<Vec2> points_) : points(std::move(points_)) {}

    // Sum over the ring of x_i * y_(i+1) - y_i * x_(i+1): positive when counter-clockwise.
    double SignedDoubleArea() const;
    double Area() const;
    Winding GetWinding() const;

    const std::vector<Vec2>& Points() const { return points; }

private:
    std::vector<Vec2> points;
};

}  // namespace ff
