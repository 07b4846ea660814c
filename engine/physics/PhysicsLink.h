#pragma once
// The link from a physics component to its proxy inside the physics world: the proxy's id, which
// the world resolves (an id whose proxy is gone resolves to nothing). A copy starts unlinked: a
// copied component (Instantiate) gets its own proxy when it is enabled.
#include "engine/physics/ProxyId.h"

namespace ff::detail {

template <class Proxy>
struct PhysicsLink {
    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }

    ProxyId<Proxy> id;
};

}  // namespace ff::detail
