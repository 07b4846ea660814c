#pragma once
// RectTransform: the layout record of an interface object, a component beside its Transform.
// The canvas's layout pass turns anchors, pivot, anchored position and size into a rectangle in
// the object's local frame (origin at the pivot, canvas units, y up) and moves the Transform's
// local position to the pivot. The Transform keeps rotation and scale for tweens; moving the
// Transform (a tween of its position) moves the anchored position with it, as if set here.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiLookups.h"
#include "engine/ui/LayoutMath.h"

namespace ff {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchoring.anchorMin; }
    Vec2 anchorMax() const { return anchoring.anchorMax; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return anchoring.sizeDelta; }
    Vec2 pivot() const { return anchoring.pivot; }
    void SetAnchorMin(Vec2 value) { anchoring.anchorMin = value; }
    void SetAnchorMax(Vec2 value) { anchoring.anchorMax = value; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value) { anchoring.sizeDelta = value; }
    void SetPivot(Vec2 value) { anchoring.pivot = value; }
    // Edges relative to the anchors: lower-left corner from anchorMin, upper-right from anchorMax.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Sets the size on one axis (0 = width, 1 = height) as seen with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle of the last layout pass, relative to the pivot.
    Rect rect() const { return localRect; }
    // Corners in world space (the canvas's units for a screen canvas): bottom-left, bottom-right,
    // top-right, top-left.
    void GetWorldCorners(Vec2 (&corners)[4]) const;

    const RectAnchoring& Anchoring() const { return anchoring; }
    RectAnchoring& MutableAnchoring() { return anchoring; }

    // Layout pass: place this rectangle inside its parent's rectangle (parent-local frame).
    void Place(const Rect& parentRect);
    // A canvas root: its rectangle is given, its Transform is left alone.
    void SetRootRect(Rect rect);
    // Whether a layout pass has placed it.
    bool IsPlaced() const { return placed; }
    // The layout pass's lookups on this object, refreshed when the scene's structure changed.
    const UiLookups& Lookups() const {
        lookups.Refresh(*this);
        return lookups;
    }

    // The layout pass skips hidden branches, so an object shown again is fitted and placed in its
    // parent's rectangle at once, as the pass would have kept it.
    void OnEnable() override;

private:
    RectAnchoring anchoring;
    Rect localRect{-50, -50, 100, 100};
    Vec2 writtenPosition;
    bool placed = false;
    mutable UiLookups lookups;

    void AbsorbTransformMove();
};

class GameObject;
class Transform;
// An interface object: a GameObject with a RectTransform, under `parent` when given.
RectTransform* CreateUIObject(const std::string& name, Transform* parent = nullptr);

}  // namespace ff
