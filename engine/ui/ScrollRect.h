#pragma once
// ScrollRect: a scroll view. Dragging it moves `content` inside `viewport` (its own rectangle by
// default) along the allowed axes; released with inertia, the content glides on and slows down by
// decelerationRate per second. Clamped movement keeps the content covering the viewport.
// Normalised positions run from 0 (content's left or bottom edge at the viewport's) to 1 (its
// right or top edge at the viewport's). It runs on real time, so it scrolls while paused.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace ff {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: its own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    Vec2 velocity;                    // content's units per second
    Event<Vec2> onValueChanged;       // the normalised position after a move

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool dragging = false;

    struct Bounds {
        Vec2 contentMin, contentSize, viewMin, viewSize;
    };
    bool GetBounds(Bounds& bounds) const;
    // Moves the content by `delta` (its parent's units); returns the part of the move that was made.
    Vec2 Move(Vec2 delta);
    Vec2 ScreenToContentParent(Vec2 screenDelta) const;
};

}  // namespace ff
