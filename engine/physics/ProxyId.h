#pragma once
// Names a physics proxy by its slot in a pool and the slot's generation, as Box2D 3's b2BodyId
// does. The generation changes whenever the slot is freed, so an id kept past its proxy's end
// reads as invalid instead of reaching whatever took the slot next.
#include <cstdint>

namespace ff::detail {

template <class Proxy>
struct ProxyId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no proxy; live slots start at 1

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(ProxyId, ProxyId) = default;

    // Packed into the physics library's user data, which is one pointer-sized integer.
    uintptr_t Packed() const { return (static_cast<uintptr_t>(generation) << 32) | index; }
    static ProxyId FromPacked(uintptr_t packed) {
        return {static_cast<uint32_t>(packed & 0xffffffffu), static_cast<uint32_t>(packed >> 32)};
    }
    static_assert(sizeof(uintptr_t) >= 8, "user data must hold an index and a generation");
};

struct BodyProxy;
struct ColliderProxy;
struct JointProxy;
using BodyId = ProxyId<BodyProxy>;
using ColliderId = ProxyId<ColliderProxy>;
using JointId = ProxyId<JointProxy>;

}  // namespace ff::detail
