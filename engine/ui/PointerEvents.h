#pragma once
// Pointer events of the interface. A component receives one by implementing its handler; the
// event system sends each event to the first object, from the one under the pointer up through
// its parents, that has an active and enabled handler for it. Game code that forwards a drag to
// another object (a skill slot handing its drag to a target chooser) calls Send on it.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

class Canvas;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vec2 screenPosition;
};

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;                    // screen pixels
    Vec2 delta;                       // since the last frame
    Vec2 pressPosition;               // where the press began
    Ref<GameObject> pointerEnter;     // the object under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

namespace PointerEvents {

// The first object from `start` up its parents with an active, enabled Handler; null when none.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* object = start; object;) {
        for (const auto& component : object->AllComponents()) {
            if (!component->IsDestroyed() && component->isActiveAndEnabled() &&
                dynamic_cast<Handler*>(component.get()))
                return object;
        }
        Transform* parent = object->transform()->parent();
        object = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls `call` on every active, enabled Handler of `object` itself; false when it has none.
template <class Handler>
bool Send(GameObject* object, const std::function<void(Handler&)>& call) {
    if (!object) return false;
    std::vector<Handler*> handlers;
    for (const auto& component : object->AllComponents()) {
        if (component->IsDestroyed() || !component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.push_back(handler);
    }
    for (Handler* handler : handlers) call(*handler);
    return !handlers.empty();
}

// Sends to the first handler object up from `start`; returns that object (null when none).
template <class Handler>
GameObject* SendUp(GameObject* start, const std::function<void(Handler&)>& call) {
    GameObject* target = FindHandlerObject<Handler>(start);
    if (target) Send<Handler>(target, call);
    return target;
}

}  // namespace PointerEvents

}  // namespace ff
