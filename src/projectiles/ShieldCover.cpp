/*
 * Asks the shield hook for a bubble's edge first, then falls back to a plain cover test that
 * yields the point itself.
 */
#include "src/projectiles/ShieldCover.h"

#include "src/projectiles/ImpactHooks.h"
#include "src/projectiles/ImpactLinks.h"

namespace ff {

std::optional<Vec2> ShieldCover::EdgeAbove(Vec2 point) {
    const ImpactHooks& hooks = ImpactHooks::Get();
    if (hooks.shieldEdgeAbove) {
        if (std::optional<Vec2> edge = hooks.shieldEdgeAbove(point)) return edge;
    }
    if (ImpactLinks::IsShielded(point)) return point;
    return std::nullopt;
}

}  // namespace ff
