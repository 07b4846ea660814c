/*
 * Turns drags and leftover speed into moves of the content's Transform, measured against the
 * viewport. Drags and glides both go through Move, which applies the allowed axes and the clamping
 * and reports the step really made; OnDrag derives the velocity from that step, and LateUpdate
 * spends it once the drag has ended. Positions are read afresh from the Transforms by GetBounds on
 * each call, so no scroll position is stored that could go stale.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ff {

namespace {
constexpr float kStopSpeed = 1.0f;  // units per second below which a glide ends
}

// Expresses both rectangles in the frame of the content's parent, where the content's local
// position lives, so their differences can be added to that position directly. Returns false,
// leaving the bounds unusable, when the content, the view or the content's parent is absent.
bool ScrollRect::GetBounds(Bounds& bounds) const {
    RectTransform* moved = content.Get();
    RectTransform* view = viewport ? viewport.Get() : GetComponent<RectTransform>();
    if (!moved || !view || !moved->transform()->parent()) return false;
    Transform* frame = moved->transform()->parent();
    Rect c = moved->rect();
    Vec2 pivot = moved->transform()->localPosition();
    Vec2 scale = moved->transform()->localScale();
    bounds.contentMin = pivot + Vec2::Scale({c.x, c.y}, scale);
    bounds.contentSize = Vec2::Scale({c.width, c.height}, {std::fabs(scale.x), std::fabs(scale.y)});
    Rect v = view->rect();
    Affine2 viewToFrame = frame->worldToLocal() * view->transform()->localToWorld();
    Vec2 a = viewToFrame.Apply({v.x, v.y}), b = viewToFrame.Apply({v.x + v.width, v.y + v.height});
    // The mapped corners can swap order when a scale between the two frames is negative, hence the
    // minimum and the absolute size.
    bounds.viewMin = {std::min(a.x, b.x), std::min(a.y, b.y)};
    bounds.viewSize = {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return true;
}

Vec2 ScrollRect::Move(Vec2 delta) {
    Bounds b;
    if (!GetBounds(b)) return {};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (movementType == MovementType::Clamped) {
        // Content larger than the view may move until an edge meets the view's; smaller content stays put.
        auto clampAxis = [](float d, float contentMin, float contentSize, float viewMin, float viewSize) {
            // For a view from 0 to 100 and content 300 long, contentMin may run from -200 to 0; at
            // -190 a step of -30 is cut to -10.
            float lowest = std::min(viewMin + viewSize - contentSize, viewMin);
            float highest = std::max(viewMin + viewSize - contentSize, viewMin);
            if (contentSize <= viewSize) lowest = highest = contentMin;
            return Mathf::Clamp(contentMin + d, lowest, highest) - contentMin;
        };
        delta = {clampAxis(delta.x, b.contentMin.x, b.contentSize.x, b.viewMin.x, b.viewSize.x),
                 clampAxis(delta.y, b.contentMin.y, b.contentSize.y, b.viewMin.y, b.viewSize.y)};
    }
    if (delta == Vec2{}) return delta;
    Transform* moved = content->transform();
    moved->SetLocalPosition(moved->localPosition() + delta);
    // Raised after the Transform has moved, so listeners get the new position; a step of zero
    // returns above without an event.
    onValueChanged.Raise(normalizedPosition());
    return delta;
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {};
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        float range = contentSize - viewSize;
        // With content 300 long, a view of 100 starting at 0 and contentMin at -50, the result is
        // 50 / 200 = 0.25. Content that fits the view has no range to divide by and reads 0.
        return range > 0.0f ? (viewMin - contentMin) / range : 0.0f;
    };
    return {axis(b.contentMin.x, b.contentSize.x, b.viewMin.x, b.viewSize.x),
            axis(b.contentMin.y, b.contentSize.y, b.viewMin.y, b.viewSize.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    Bounds b;
    if (!GetBounds(b) || !content) return;
    auto target = [](float value, float contentMin, float contentSize, float viewMin, float viewSize) {
        float range = contentSize - viewSize;
        // The inverse of normalizedPosition, as a step from the present place: 0.25 over a range
        // of 200 wants contentMin at -50. The value is not limited to 0..1 here, and neither the
        // allowed axes nor movementType is consulted.
        return range > 0.0f ? (viewMin - value * range) - contentMin : 0.0f;
    };
    Vec2 delta{target(value.x, b.contentMin.x, b.contentSize.x, b.viewMin.x, b.viewSize.x),
               target(value.y, b.contentMin.y, b.contentSize.y, b.viewMin.y, b.viewSize.y)};
    if (delta == Vec2{}) return;
    Transform* moved = content->transform();
    moved->SetLocalPosition(moved->localPosition() + delta);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({normalizedPosition().x, value});
}

Vec2 ScrollRect::ScreenToContentParent(Vec2 screenDelta) const {
    Canvas* canvas = GetComponentInParent<Canvas>();
    Affine2 worldToScreen;
    if (!content || !canvas || !canvas->WorldToScreen(worldToScreen)) return {};
    Affine2 frameToScreen = worldToScreen * content->transform()->parent()->localToWorld();
    // A frame scaled to nothing on the screen has no inverse, so the drag gives no movement.
    if (frameToScreen.Determinant() == 0.0f) return {};
    return frameToScreen.Inverse().ApplyVector(screenDelta);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging = true;
    velocity = {};
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging) return;
    Vec2 moved = Move(ScreenToContentParent(data.delta));
    float dt = Time::unscaledDeltaTime();
    // Uses the step made, not the one asked for, so pushing against an edge brings the speed down.
    // The blend evens out jerky frames: 0.02 s takes a fifth of the new speed, 0.1 s or more takes
    // all of it.
    if (dt > 0.0f) velocity = Vec2::Lerp(velocity, moved / dt, Mathf::Clamp01(dt * 10.0f));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollRect::OnDisable() {
    dragging = false;
    // PointerEvents::Send passes over disabled components, so an end of drag might not arrive;
    // clearing both here keeps a re-enabled view from staying in a drag or resuming an old glide.
    velocity = {};
}

void ScrollRect::LateUpdate() {
    if (dragging) return;
    if (!inertia) {
        velocity = {};
        return;
    }
    float dt = Time::unscaledDeltaTime();
    if (velocity.Length() < kStopSpeed || dt <= 0.0f) {
        velocity = {};
        return;
    }
    // The power makes the slowdown independent of the frame rate: two steps of 0.5 s each keep
    // about 0.367 of the speed, together the same 0.135 as one step of a second.
    velocity *= std::pow(decelerationRate, dt);
    Vec2 wanted = velocity * dt;
    Vec2 made = Move(wanted);
    // An axis cut short by an edge or switched off loses its speed while the other glides on. The
    // 0.999 absorbs rounding in Move: of 10 wanted, 9.995 made goes on and 4 made stops.
    if (std::fabs(made.x) < std::fabs(wanted.x) * 0.999f) velocity.x = 0;
    if (std::fabs(made.y) < std::fabs(wanted.y) * 0.999f) velocity.y = 0;
}

}  // namespace ff
