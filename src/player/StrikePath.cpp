#include "src/player/StrikePath.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace ff {

bool StrikePath::HitsObstacle(Vec2 point, const StrikePathDef& def) {
    // Every collider at the point is looked at: which one the physics engine names first must not
    // decide whether a fan hides the ground behind it.
    const std::vector<Collider2D*> found =
        def.probeRadius > 0.0f ? Physics2D::OverlapCircleAll(point, def.probeRadius, def.layerMask)
                               : Physics2D::OverlapPointAll(point, def.layerMask);
    return std::any_of(found.begin(), found.end(), [&](const Collider2D* collider) {
        return std::none_of(def.ignoredTags.begin(), def.ignoredTags.end(),
                            [&](const std::string& tag) { return collider->CompareTag(tag); });
    });
}

std::vector<Vec2> StrikePath::Simulate(const StrikePathDef& def) {
    const int limit = std::max(def.maxPoints, 1);
    Vec2 step = def.velocity * def.stepSeconds;
    const Vec2 gravityStep =
        Physics2D::settings().gravity * (def.gravityScale * def.stepSeconds * def.stepSeconds);
    Vec2 point = def.start;
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(limit));
    for (int i = 0; i < limit; ++i) {
        step = step + gravityStep;
        point = point + step;
        points.push_back(point);
        if (HitsObstacle(point, def)) break;
    }
    return points;
}

}  // namespace ff
