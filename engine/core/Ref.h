#pragma once
// Ref<T>: a weak handle that reads null once its object is destroyed. Hold these (never raw
// pointers) for anything that may be destroyed while you keep it past the current call.
#include <cstddef>
#include <memory>

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"

namespace ff {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    Ref(const Ref& other) : anchor(other.anchor), pointer(other.pointer) { NoteForRemap(); }
    template <class U>
    Ref(const Ref<U>& other) { Assign(other.Get()); }
    Ref& operator=(const Ref& other) {
        anchor = other.anchor;
        pointer = other.pointer;
        return *this;
    }
    Ref& operator=(T* object) {
        Assign(object);
        return *this;
    }
    ~Ref() { CloneContext::Forget(this); }

    T* Get() const { return anchor && anchor->alive ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        anchor.reset();
        pointer = nullptr;
    }

private:
    template <class U>
    friend class Ref;

    void Assign(T* object) {
        pointer = object;
        anchor = object ? static_cast<const Object*>(object)->Anchor() : nullptr;
    }
    void NoteForRemap() {
        if (!pointer || !CloneContext::Active()) return;
        CloneContext::Note(this, static_cast<Object*>(pointer), [this](Object* copy) {
            Assign(dynamic_cast<T*>(copy));
        });
    }

    std::shared_ptr<ObjectAnchor> anchor;
    T* pointer = nullptr;
};

}  // namespace ff
