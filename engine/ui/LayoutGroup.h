#pragma once
// Layout groups place the active children (with RectTransforms) of their object in the canvas's
// layout pass: first along x (SetLayoutHorizontal), then along y (SetLayoutVertical). A child
// whose size a group controls asks for it through an ILayoutElement on it (a text, a nested
// group); without one it asks for nothing (min, preferred and flexible size 0).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutMath.h"

namespace ff {

class RectTransform;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Min, preferred and flexible size in canvas units; currentSize is ignored.
    virtual LayoutChild GetLayoutSizes() const = 0;
};

class LayoutGroup : public Component, public ILayoutElement {
public:
    LayoutPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    // Active children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    Vec2 ContainerSize() const;
    // What each child asks for, with its size under its current anchoring in this group's rectangle.
    std::vector<LayoutChild> DescribeChildren(const std::vector<RectTransform*>& children) const;
    static void Apply(const std::vector<RectTransform*>& children, const std::vector<LayoutCell>& cells,
                      int axis);
};

// The min, preferred and flexible size of an object: its ILayoutElement components combined.
LayoutChild LayoutSizesOf(const RectTransform& rect);

}  // namespace ff
