#pragma once
// One slot per interface for the part of the Level scene that answers it: the owner registers
// while it lives and keeps the token; the token's end (the owner's destruction) empties the slot.
// A caller finds the slot empty when that part is absent (menus, the shop, tests without it) and
// answers the absent way, as the level flow treats a missing single instance.
#include <functional>
#include <utility>

namespace ff {

// Ends a registration when it goes out of scope; a token that registered nothing is empty.
class ProviderToken {
public:
    ProviderToken() = default;
    explicit ProviderToken(std::function<void()> release_) : release(std::move(release_)) {}
    // Copying a component must not share its registration: a copy starts empty.
    ProviderToken(const ProviderToken&) {}
    ProviderToken& operator=(const ProviderToken& other) {
        if (this != &other) Reset();
        return *this;
    }
    ProviderToken(ProviderToken&& other) noexcept : release(std::exchange(other.release, nullptr)) {}
    ProviderToken& operator=(ProviderToken&& other) noexcept {
        if (this != &other) {
            Reset();
            release = std::exchange(other.release, nullptr);
        }
        return *this;
    }
    ~ProviderToken() { Reset(); }

    void Reset() {
        if (auto done = std::exchange(release, nullptr)) done();
    }
    bool IsActive() const { return static_cast<bool>(release); }

private:
    std::function<void()> release;
};

template <class T>
class Provider {
public:
    // The first provider keeps the slot while it lives: a stand-in registered before the scene is
    // built (tests of the level flow) is not replaced by the scene's own part.
    [[nodiscard]] static ProviderToken Register(T& provider) {
        if (Slot()) return {};
        Slot() = &provider;
        return ProviderToken([p = &provider] {
            if (Slot() == p) Slot() = nullptr;
        });
    }
    // Null while no part answers.
    static T* Current() { return Slot(); }
    // Forgets the provider whatever its token (tests, between runs).
    static void Reset() { Slot() = nullptr; }

private:
    static T*& Slot() {
        static T* slot = nullptr;
        return slot;
    }
};

}  // namespace ff
