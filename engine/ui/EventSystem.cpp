/*
 * Hit-tests canvases and turns touches into pointer events, keeping one state record per finger id
 * between frames. For each touch, Process first finds what lies under it and sends exit and enter,
 * then handles a press, or else a possible drag start, the drag itself and the release. Handlers
 * are found on the hit object or through PointerEvents, and the targets chosen at the press stay
 * in the record, so later events reach them even when the pointer has moved elsewhere. Hit tests
 * are static and need no event system.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace ff {

namespace {

std::vector<EventSystem*>& systems() {
    static auto* list = new std::vector<EventSystem*>();
    return *list;
}

// Canvases from the top of the picture down: screen canvases over world ones.
std::vector<Canvas*> CanvasesTopFirst() {
    // Draw order runs bottom to top, so it is reversed for picking.
    std::vector<Canvas*> order = Canvas::ScreenCanvasesInDrawOrder();
    std::reverse(order.begin(), order.end());
    std::vector<Canvas*> world;
    for (Canvas* canvas : Canvas::All()) {
        // Screen canvases have no event camera, so this test drops them here as well as world
        // canvases that lack one. Without it, screen canvases would be listed twice.
        if (canvas->IsDestroyed() || !canvas->isActiveAndEnabled() || !canvas->eventCamera()) continue;
        world.push_back(canvas);
    }
    std::stable_sort(world.begin(), world.end(), [](Canvas* a, Canvas* b) {
        int la = SortingLayers::IndexOf(a->sortingLayerName),
            lb = SortingLayers::IndexOf(b->sortingLayerName);
        if (la != lb) return la > lb;
        return a->sortingOrder > b->sortingOrder;
    });
    order.insert(order.end(), world.begin(), world.end());
    return order;
}

// One enabled filter that refuses is enough to reject the hit; an object without filters accepts
// it.
bool FiltersAccept(GameObject& object, Vec2 screenPoint, Camera* camera) {
    for (const auto& component : object.AllComponents()) {
        if (component->IsDestroyed() || !component->enabled()) continue;
        auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
        if (filter && !filter->IsRaycastLocationValid(screenPoint, camera)) return false;
    }
    return true;
}

template <class Handler>
void SendTo(const Ref<GameObject>& target, PointerEventData& data,
            void (Handler::*method)(PointerEventData&)) {
    PointerEvents::Send<Handler>(target.Get(), [&](Handler& handler) { (handler.*method)(data); });
}

}  // namespace

EventSystem::EventSystem() {
    systems().push_back(this);
}
// The copy registers itself and takes the threshold, but starts with no pointer records, so
// presses in progress stay with the source.
EventSystem::EventSystem(const EventSystem& other)
    : Component(other), pixelDragThreshold(other.pixelDragThreshold) {
    systems().push_back(this);
}
EventSystem::~EventSystem() {
    std::erase(systems(), this);
}

EventSystem* EventSystem::current() {
    for (EventSystem* system : systems()) {
        if (!system->IsDestroyed() && system->isActiveAndEnabled()) return system;
    }
    return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastResult> results;
    for (Canvas* canvas : CanvasesTopFirst()) {
        Camera* camera = canvas->eventCamera();
        // Hits arrive in drawing order, bottom first, and are appended in reverse so the last one
        // drawn comes first.
        std::vector<RaycastResult> hits;
        canvas->VisitElements([&](const CanvasElement& element) {
            if (!element.blocksRaycasts) return;
            if (element.clipped && !element.clip.Contains(screenPoint)) return;
            // An object scaled to zero has no inverse mapping and no area to hit.
            if (element.localToScreen.Determinant() == 0.0f) return;
            Vec2 local = element.localToScreen.Inverse().Apply(screenPoint);
            GameObject* object = element.transform->gameObject();
            // An object gives at most one hit, from its first graphic that passes. A refusing
            // filter ends the test for the whole object, not just for that graphic.
            for (Graphic* graphic : object->GetComponents<Graphic>()) {
                if (!graphic->enabled() || !graphic->raycastTarget || !graphic->HitTest(local)) continue;
                if (!FiltersAccept(*object, screenPoint, camera)) return;
                hits.push_back({object, graphic, canvas, screenPoint});
                return;
            }
        });
        results.insert(results.end(), hits.rbegin(), hits.rend());
    }
    return results;
}

GameObject* EventSystem::ObjectAt(Vec2 screenPoint) {
    std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool EventSystem::IsScreenPointOverUI(Vec2 screenPoint) {
    return !RaycastAll(screenPoint).empty();
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == pointerId) return IsScreenPointOverUI(touch.position);
    }
    return false;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto found = pointers.find(pointerId);
    return found == pointers.end() ? nullptr : &found->second;
}

void EventSystem::Process() {
    // A record outlives its release and is dropped on the first call in which its touch is absent.
    std::erase_if(pointers, [](const auto& entry) {
        const auto& touches = Input::touches();
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == entry.first; });
    });
    for (const Touch& touch : Input::touches()) {
        PointerEventData& data = pointers[touch.fingerId];
        data.pointerId = touch.fingerId;
        data.position = touch.position;
        data.delta = touch.deltaPosition;
        std::vector<RaycastResult> hits = RaycastAll(touch.position);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        GameObject* over = data.pointerCurrentRaycast.gameObject.Get();

        // Exit goes out while pointerEnter still names the old object; enter goes out after it
        // names the new one.
        if (over != data.pointerEnter.Get()) {
            PointerEvents::SendUp<IPointerExitHandler>(
                data.pointerEnter.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            data.pointerEnter = over;
            PointerEvents::SendUp<IPointerEnterHandler>(
                over, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }

        if (touch.phase == TouchPhase::Began) {
            data.pressPosition = touch.position;
            data.pointerPressRaycast = data.pointerCurrentRaycast;
            data.rawPointerPress = over;
            data.dragging = false;
            data.eligibleForClick = true;
            GameObject* pressed = PointerEvents::SendUp<IPointerDownHandler>(
                over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            // When nothing handles the press itself, the object that would take a click is
            // remembered, so a click handler works without a press handler.
            data.pointerPress =
                pressed ? pressed : PointerEvents::FindHandlerObject<IPointerClickHandler>(over);
            GameObject* drag = PointerEvents::FindHandlerObject<IDragHandler>(over);
            // Falls back to an object that handles just the start of a drag.
            data.pointerDrag = drag ? drag : PointerEvents::FindHandlerObject<IBeginDragHandler>(over);
            // A new touch goes no further this frame; drag and release are handled from the next
            // call on.
            continue;
        }

        bool finished = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (!data.dragging && data.pointerDrag && !finished) {
            float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
            // Compares squared lengths to avoid a square root. With threshold 10, a move of (6, 8)
            // gives 36 + 64 = 100 and starts the drag. A negative threshold counts as zero.
            if ((touch.position - data.pressPosition).SqrLength() >= threshold * threshold) {
                data.dragging = true;
                data.eligibleForClick = false;
                SendTo(data.pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
                // A drag taken by another object, such as a parent of a button, ends the press
                // early with a pointer up. When one object has both roles it keeps the press until
                // release, but the click is already cancelled.
                if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
                    SendTo(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
                    data.pointerPress = nullptr;
                }
            }
        }
        // Also runs in the frame the drag began, so that frame's movement is not lost.
        if (data.dragging && data.pointerDrag && touch.deltaPosition != Vec2{})
            SendTo(data.pointerDrag, data, &IDragHandler::OnDrag);

        if (!finished) continue;
        if (data.pointerPress) {
            SendTo(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
            // Looked up from what is under the pointer now, so releasing elsewhere gives no click.
            // A canceled touch still sends pointer up and end drag, but no click.
            GameObject* clickTarget = PointerEvents::FindHandlerObject<IPointerClickHandler>(over);
            if (touch.phase == TouchPhase::Ended && data.eligibleForClick &&
                clickTarget == data.pointerPress.Get())
                SendTo(data.pointerPress, data, &IPointerClickHandler::OnPointerClick);
        }
        if (data.dragging && data.pointerDrag) SendTo(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.eligibleForClick = false;
        // A lifted finger no longer hovers, so exit is sent even when the pointer is still over
        // the object.
        PointerEvents::SendUp<IPointerExitHandler>(data.pointerEnter.Get(),
                                                   [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.pointerEnter = nullptr;
    }
}

}  // namespace ff
