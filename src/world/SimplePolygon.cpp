/*
 * Computes area and winding from one shoelace sum, whose sign gives the direction.
 */
#include "src/world/SimplePolygon.h"

namespace ff {

double SimplePolygon::SignedDoubleArea() const {
    double sum = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // The unit square (0,0), (1,0), (1,1), (0,1) sums to 2, so its area is 1; reversed, it
        // sums to -2.
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    }
    return sum;
}

double SimplePolygon::Area() const {
    return std::fabs(SignedDoubleArea()) * 0.5;
}

SimplePolygon::Winding SimplePolygon::GetWinding() const {
    double sum = SignedDoubleArea();
    if (sum < 0.0) return Winding::CLOCKWISE;
    if (sum > 0.0) return Winding::COUNTERCLOCKWISE;
    return Winding::NONE;
}

}  // namespace ff
