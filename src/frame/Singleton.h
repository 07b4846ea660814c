#pragma once
// Base of components reached through one static Instance per scene. The first instance registers
// itself; a later one on another object destroys its whole object. The registration ends with its
// owner, so it never survives a scene change on its own.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

template <class T>
class Singleton : public Component {
public:
    static T* Instance() { return registered.Get(); }
    static bool IsInitialized() { return Instance() != nullptr; }

protected:
    // Creation step; subclasses that add their own work call it first.
    void Awake() override {
        T* current = Instance();
        if (current && current->gameObject() != gameObject()) {
            Destroy(gameObject());
            return;
        }
        registered = static_cast<T*>(this);
    }
    // Destruction step; a duplicate leaves the registration alone.
    void OnDestroy() override {
        if (registered.Get() == static_cast<T*>(this)) registered.Reset();
    }

private:
    static inline Ref<T> registered;
};

}  // namespace ff
