/*
 * Keeps the world's effector list matched to the enabled effectors by adding and erasing a raw
 * pointer.
 */
#include "engine/physics/PointEffector2D.h"

#include <algorithm>

#include "engine/physics/WorldState.h"

namespace ff {

void PointEffector2D::OnEnable() {
    detail::WorldState& state = detail::World();
    state.EnsureRegistered();
    state.effectors.push_back(this);
}

void PointEffector2D::OnDisable() {
    std::erase(detail::World().effectors, this);
}

}  // namespace ff
