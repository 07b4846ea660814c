#pragma once
// What a strike from the sky asks of the enemy shield bubbles: whether one covers a point, and
// where a strike coming down onto that point meets the bubble (the shields answer through
// ImpactHooks). A covered point that no bubble reports an edge for is its own edge.
#include <optional>

#include "engine/core/Math.h"

namespace ff {

class ShieldCover {
public:
    // The point where a strike falling onto `point` meets the bubble that covers it (the bubble's
    // top above the point); empty when no shield covers the point.
    static std::optional<Vec2> EdgeAbove(Vec2 point);
};

}  // namespace ff
