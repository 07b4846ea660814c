#include "src/projectiles/ShieldCover.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "src/projectiles/ImpactLinks.h"

namespace ff {

std::optional<Vec2> ShieldCover::EdgeAbove(Vec2 point) {
    for (CircleCollider2D* circle : GameObject::FindObjectsOfType<CircleCollider2D>()) {
        if (!circle->CompareTag(kShieldTag) || !circle->isActiveAndEnabled()) continue;
        const Transform* place = circle->transform();
        const Vec2 centre = place->TransformPoint(circle->offset());
        const Vec2 scale = place->lossyScale();
        const float radius = circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        const float dx = point.x - centre.x;
        if ((point - centre).Length() >= radius) continue;
        return Vec2{point.x, centre.y + std::sqrt(std::max(radius * radius - dx * dx, 0.0f))};
    }
    if (ImpactLinks::IsShielded(point)) return point;
    return std::nullopt;
}

}  // namespace ff
