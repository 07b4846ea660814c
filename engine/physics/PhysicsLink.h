#pragma once
// The link from a physics component to its state inside the physics world. A copy starts
// unlinked: a copied component (Instantiate) builds its own state when it is enabled.

namespace ff::detail {

template <class T>
class PhysicsLink {
public:
    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }

    T* get() const { return state; }
    void set(T* value) { state = value; }
    T* operator->() const { return state; }
    explicit operator bool() const { return state != nullptr; }

private:
    T* state = nullptr;
};

}  // namespace ff::detail
