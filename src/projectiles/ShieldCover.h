#pragma once
// What a strike from the sky asks of the enemy shield bubbles: whether one covers a point, and
// where a strike coming down onto that point meets the bubble. A shield bubble is an active
// object tagged "EnemyShield" carrying a circle collider whose world circle is the bubble; the
// level's shield tests (ImpactLinks) also count as cover, with the point itself as the edge.
#include <optional>

#include "engine/core/Math.h"

namespace ff {

class ShieldCover {
public:
    static constexpr const char* kShieldTag = "EnemyShield";

    // The point where a strike falling onto `point` meets the bubble that covers it (the bubble's
    // top above the point); empty when no shield covers the point.
    static std::optional<Vec2> EdgeAbove(Vec2 point);
};

}  // namespace ff
