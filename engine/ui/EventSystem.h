#pragma once
// EventSystem: turns this frame's touches (the mouse is touch 0) into pointer events on the
// interface. It hit-tests the canvases from the top: screen canvases by descending sorting
// order, then world canvases; inside a canvas the graphic drawn last comes first. A graphic
// counts when it is a raycast target, active and enabled, under no canvas group that stops
// raycasts, inside its masks, and passes its HitTest and its object's raycast filters.
//
// A press sends down to the object under the pointer; moving pixelDragThreshold pixels from the
// press starts a drag (begin drag, then drag on every move, end drag at the release); the release
// sends up to the pressed object and a click when no drag began and the release is over it.
// One event system per scene; without one, nothing receives pointer events (hit tests still work).
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace ff {

class Camera;

// Lets a component refuse hits on its object's graphic (a sprite-shaped hit area).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // eventCamera is null for screen canvases.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, Camera* eventCamera) = 0;
};

class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;  // screen pixels

    EventSystem();
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    // The first enabled event system, or null.
    static EventSystem* current();

    // Everything a pointer at this screen point hits, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    // The topmost interface object at the point, or null.
    static GameObject* ObjectAt(Vec2 screenPoint);
    static bool IsScreenPointOverUI(Vec2 screenPoint);
    // True when touch `pointerId` (0: the mouse or first finger) exists this frame and is over an element.
    static bool IsPointerOverUI(int pointerId = 0);

    // One frame of pointer events from Input (the interface system calls it at the start of a frame).
    void Process();
    // The pointer's state between its press and release, or null.
    const PointerEventData* PointerData(int pointerId) const;

private:
    std::map<int, PointerEventData> pointers;
};

}  // namespace ff
