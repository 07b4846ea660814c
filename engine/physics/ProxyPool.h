#pragma once
// Contiguous storage for the physics world's proxies, with a free list of slots. Proxies are
// named by ProxyId; Get answers null for an id whose proxy is gone. The storage moves when the
// pool grows, so a Proxy* is good only until the next Create: anything kept longer is an id.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/ProxyId.h"

namespace ff::detail {

template <class Proxy>
class ProxyPool {
public:
    using Id = ProxyId<Proxy>;

    // A default-constructed proxy in a free slot (or a new one); its `self` names it.
    Proxy& Create() {
        uint32_t index = freeHead;
        if (index == kNoSlot) {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        } else {
            freeHead = slots[index].nextFree;
        }
        Slot& slot = slots[index];
        slot.live = true;
        slot.orderIndex = static_cast<uint32_t>(order.size());
        order.push_back(index);
        slot.proxy.self = {index, slot.generation};
        return slot.proxy;
    }

    void Destroy(Id id) {
        if (!Get(id)) return;
        Slot& slot = slots[id.index];
        // The last proxy in visiting order takes the leaving one's place.
        uint32_t at = slot.orderIndex;
        order[at] = order.back();
        slots[order[at]].orderIndex = at;
        order.pop_back();
        slot.proxy = Proxy{};
        slot.live = false;
        if (++slot.generation == 0) slot.generation = 1;
        slot.nextFree = freeHead;
        freeHead = id.index;
    }

    Proxy* Get(Id id) {
        if (id.index >= slots.size()) return nullptr;
        Slot& slot = slots[id.index];
        return slot.live && slot.generation == id.generation ? &slot.proxy : nullptr;
    }
    const Proxy* Get(Id id) const { return const_cast<ProxyPool*>(this)->Get(id); }

    // Visits the live proxies in the order they were made, except that each one leaving hands
    // its turn to the last one. The steps depend on this order (it decides the order in which
    // the library meets new contacts), so it must not change. The visit must neither create nor
    // destroy proxies in this pool.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (uint32_t index : order) visit(slots[index].proxy);
    }

    bool empty() const { return order.empty(); }
    size_t size() const { return order.size(); }

private:
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    struct Slot {
        Proxy proxy;
        uint32_t generation = 1;
        uint32_t nextFree = kNoSlot;  // while free
        uint32_t orderIndex = 0;      // while live: position in `order`
        bool live = false;
    };

    std::vector<Slot> slots;
    std::vector<uint32_t> order;  // slots of the live proxies, in visiting order
    uint32_t freeHead = kNoSlot;
};

}  // namespace ff::detail
