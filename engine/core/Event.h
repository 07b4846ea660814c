#pragma once
// Events with subscription tokens. Raising copies the listener list first, so listeners may
// subscribe or unsubscribe (themselves or others) while it runs; one removed meanwhile is skipped.
// A token ends its subscription when it is destroyed, so a component that keeps its tokens as
// members can never leave a dangling listener behind.
#include <functional>
#include <memory>
#include <vector>

namespace ff {

namespace detail {
struct ListenerSlot {
    bool active = true;
    virtual ~ListenerSlot() = default;
};
}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::ListenerSlot> slot_) : slot(std::move(slot_)) {}
    // Copying a component must not share its subscriptions: a copy starts empty.
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription& other) {
        if (this != &other) Unsubscribe();
        return *this;
    }
    Subscription(Subscription&& other) noexcept : slot(std::move(other.slot)) { other.slot.reset(); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            slot = std::move(other.slot);
            other.slot.reset();
        }
        return *this;
    }
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        if (auto s = slot.lock()) s->active = false;
        slot.reset();
    }
    bool IsActive() const {
        auto s = slot.lock();
        return s && s->active;
    }

private:
    std::weak_ptr<detail::ListenerSlot> slot;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // An event field copied with its component starts without listeners.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        Compact();
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slots.push_back(slot);
        return Subscription(slot);
    }

    void Raise(Args... args) {
        auto snapshot = slots;
        for (auto& slot : snapshot) {
            if (slot->active) slot->listener(args...);
        }
        Compact();
    }

    int ListenerCount() const {
        int count = 0;
        for (auto& slot : slots) count += slot->active ? 1 : 0;
        return count;
    }
    void Clear() {
        for (auto& slot : slots) slot->active = false;
        slots.clear();
    }

private:
    struct Slot : detail::ListenerSlot {
        Listener listener;
    };
    void Compact() {
        std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->active; });
    }
    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace ff
