#pragma once
// The listener list of the observable values: listeners are added and removed by swapping in a
// new list (compare and exchange), so that may happen from several threads; raising runs over
// the list as it was when the raise began. A listener ends when its token is reset or destroyed,
// and a token outliving its list does nothing.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ff {

class ListenerToken {
public:
    ListenerToken() = default;
    explicit ListenerToken(std::function<void()> remove) : remove(std::move(remove)) {}
    ListenerToken(ListenerToken&& other) noexcept : remove(std::exchange(other.remove, nullptr)) {}
    ListenerToken& operator=(ListenerToken&& other) noexcept {
        if (this != &other) {
            Reset();
            remove = std::exchange(other.remove, nullptr);
        }
        return *this;
    }
    ListenerToken(const ListenerToken&) = delete;
    ListenerToken& operator=(const ListenerToken&) = delete;
    ~ListenerToken() { Reset(); }

    void Reset() {
        if (auto call = std::exchange(remove, nullptr)) call();
    }
    bool Active() const { return static_cast<bool>(remove); }

private:
    std::function<void()> remove;
};

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    // A copy starts without listeners: they listened to the original.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }

    [[nodiscard]] ListenerToken Add(Listener listener) {
        const uint64_t id = core->nextId.fetch_add(1);
        core->Update([&](Entries& entries) { entries.emplace_back(id, listener); });
        return ListenerToken([weak = std::weak_ptr<Core>(core), id] {
            if (auto alive = weak.lock()) {
                alive->Update([id](Entries& entries) {
                    std::erase_if(entries, [id](auto& e) { return e.first == id; });
                });
            }
        });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = core->entries.load();
        for (const auto& entry : *snapshot) entry.second(args...);
    }

    bool Empty() const { return core->entries.load()->empty(); }

private:
    using Entries = std::vector<std::pair<uint64_t, Listener>>;

    struct Core {
        std::atomic<std::shared_ptr<const Entries>> entries{std::make_shared<const Entries>()};
        std::atomic<uint64_t> nextId{1};

        template <class Change>
        void Update(Change change) {
            std::shared_ptr<const Entries> current = entries.load();
            std::shared_ptr<const Entries> next;
            do {
                auto copy = std::make_shared<Entries>(*current);
                change(*copy);
                next = std::move(copy);
            } while (!entries.compare_exchange_weak(current, next));
        }
    };

    std::shared_ptr<Core> core = std::make_shared<Core>();
};

}  // namespace ff
