#pragma once
// The pure maths of interface layout, in canvas units (y up):
// - a rect transform's rectangle from its parent's rectangle, anchors, pivot, offsets and size;
// - where horizontal, vertical and grid layout groups put their children.
// Layout groups measure child positions from the container's left and top edges, as people
// describe them ("10 from the left, 20 from the top").
#include <vector>

#include "engine/core/Math.h"

namespace ff {

struct RectAnchoring {
    Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition;     // pivot from the anchor reference point
    Vec2 sizeDelta{100, 100};  // size beyond the distance between the anchors
    Vec2 pivot{0.5f, 0.5f};    // fraction of its own rectangle
};

struct RectPlacement {
    Rect rect;           // relative to the pivot (its own local frame)
    Vec2 pivotPosition;  // in the parent's local frame (whose origin is the parent's pivot)
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// What a child asks for on each axis (x, y) when its group controls its size.
struct LayoutChild {
    Vec2 currentSize;  // used where the group does not control the size
    Vec2 minSize;
    Vec2 preferredSize;
    Vec2 flexibleSize;  // shares of leftover space
};

// A child's cell: offsets from the container's left and top edges to the child's left and top
// edges, and its size; `sizeSet` says on which axes the group sets the size.
struct LayoutCell {
    Vec2 offset;
    Vec2 size;
    bool sizeSet[2] = {false, false};
};

struct LinearLayoutDef {
    bool vertical = false;
    LayoutPadding padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridLayoutDef {
    LayoutPadding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;  // at least 1
};

namespace LayoutMath {

RectPlacement PlaceRect(const Rect& parentRect, const RectAnchoring& anchoring);
// The anchoring that puts a child of a group into `cell`: anchors at the parent's top-left
// corner on the axes the cell covers; other fields kept.
void ApplyCell(const LayoutCell& cell, int axis, RectAnchoring& anchoring);

// 0, 0.5 or 1: where leftover space puts the children along an axis (x: left to right, y: top to bottom).
float AlignmentOnAxis(TextAnchor alignment, int axis);

std::vector<LayoutCell> LinearLayout(const LinearLayoutDef& def, Vec2 containerSize,
                                     const std::vector<LayoutChild>& children);
// The group's own min, preferred and flexible size (for a content size fitter or a parent group).
LayoutChild LinearLayoutSize(const LinearLayoutDef& def, const std::vector<LayoutChild>& children);

std::vector<LayoutCell> GridLayout(const GridLayoutDef& def, Vec2 containerSize, int childCount);
// A flexible grid fits as many columns as `containerWidth` holds.
LayoutChild GridLayoutSize(const GridLayoutDef& def, int childCount, float containerWidth);

}  // namespace LayoutMath

}  // namespace ff
