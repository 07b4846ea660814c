#include "src/frame/TriangleMath.h"

namespace ff {

bool TriangleMath::PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // s and t are p's barycentric weights of b and c, scaled by twice the signed area.
    float s = a.y * c.x - a.x * c.y + (c.y - a.y) * p.x + (a.x - c.x) * p.y;
    float t = a.x * b.y - a.y * b.x + (a.y - b.y) * p.x + (b.x - a.x) * p.y;
    float area = -b.y * c.x + a.y * (c.x - b.x) + a.x * (b.y - c.y) + b.x * c.y;
    if (area == 0.0f) return false;
    // Clockwise corners give a negative area and weights; flipping all three keeps edges inside.
    if (area < 0.0f) {
        s = -s;
        t = -t;
        area = -area;
    }
    return s >= 0.0f && t >= 0.0f && s + t <= area;
}

}  // namespace ff
