/*
 * Computes rectangles from anchors and cells for linear and grid groups, without touching any
 * object. LinearLayout runs LinearAxis once per axis, which either fits children one by one across
 * the group or shares the length out along it; GridLayout counts columns and rows first and then
 * places equal cells. The size functions answer what a group would ask of its own parent. Cell
 * offsets run right and down from the top left corner, and ApplyCell turns them into y-up
 * anchoring.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace ff {

namespace LayoutMath {

namespace {

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float PaddingOn(const LayoutPadding& padding, int axis) {
    return axis == 0 ? padding.horizontal() : padding.vertical();
}

// Offsets are measured from the left and top edges, so these paddings come first.
float LeadingPadding(const LayoutPadding& padding, int axis) {
    return axis == 0 ? padding.left : padding.top;
}

// Offset from the leading edge that centres `required` (without padding) by the alignment.
float StartOffset(const LayoutPadding& padding, TextAnchor alignment, Vec2 container, int axis,
                  float required) {
    // With container 200, padding 10 on both sides and 100 required, the surplus is 80, and
    // centring starts at 10 + 40 = 50. A negative surplus moves centred or end-aligned content out
    // past the leading padding.
    float surplus = Axis(container, axis) - (required + PaddingOn(padding, axis));
    return LeadingPadding(padding, axis) + surplus * AlignmentOnAxis(alignment, axis);
}

struct AxisSizes {
    float min = 0, preferred = 0, flexible = 0;
};

AxisSizes ChildSizes(const LayoutChild& child, int axis, bool controlSize, bool forceExpand) {
    AxisSizes sizes;
    if (!controlSize) {
        // An uncontrolled child has equal min and preferred size, so squeezing cannot change its
        // share.
        sizes.min = sizes.preferred = Axis(child.currentSize, axis);
    } else {
        sizes.min = Axis(child.minSize, axis);
        sizes.preferred = std::max(sizes.min, Axis(child.preferredSize, axis));
        sizes.flexible = Axis(child.flexibleSize, axis);
    }
    // Forced expansion also applies to uncontrolled children: their slot grows, and place() aligns
    // them within it.
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

bool ControlsSize(const LinearLayoutDef& def, int axis) {
    return axis == 0 ? def.childControlWidth : def.childControlHeight;
}
bool ForcesExpand(const LinearLayoutDef& def, int axis) {
    return axis == 0 ? def.childForceExpandWidth : def.childForceExpandHeight;
}

AxisSizes LinearTotals(const LinearLayoutDef& def, const std::vector<LayoutChild>& children, int axis) {
    float padding = PaddingOn(def.padding, axis);
    // True when the axis is not the one children are stacked on: the height of a row or the width
    // of a column.
    bool across = def.vertical != (axis == 1);
    // Starting from the padding makes an empty group report just its padding.
    AxisSizes total{padding, padding, 0};
    for (const LayoutChild& child : children) {
        AxisSizes sizes = ChildSizes(child, axis, ControlsSize(def, axis), ForcesExpand(def, axis));
        if (across) {
            total.min = std::max(sizes.min + padding, total.min);
            total.preferred = std::max(sizes.preferred + padding, total.preferred);
            total.flexible = std::max(sizes.flexible, total.flexible);
        } else {
            total.min += sizes.min + def.spacing;
            total.preferred += sizes.preferred + def.spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added a gap after every child; the last one goes. Three children of 50 with spacing
    // 10 take 150 + 30 - 10 = 170, plus padding.
    if (!across && !children.empty()) {
        total.min -= def.spacing;
        total.preferred -= def.spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LinearAxis(const LinearLayoutDef& def, Vec2 container, const std::vector<LayoutChild>& children,
                int axis, std::vector<LayoutCell>& cells) {
    float size = Axis(container, axis);
    bool control = ControlsSize(def, axis);
    float alignment = AlignmentOnAxis(def.childAlignment, axis);
    // childSize is the slot given to the child. A controlled child fills it; another keeps its
    // size and is aligned inside: a 40 wide child centred in a slot of 100 moves by 30.
    auto place = [&](LayoutCell& cell, const LayoutChild& child, float position, float childSize) {
        if (control) {
            Axis(cell.offset, axis) = position;
            Axis(cell.size, axis) = childSize;
            cell.sizeSet[axis] = true;
        } else {
            float current = Axis(child.currentSize, axis);
            Axis(cell.offset, axis) = position + (childSize - current) * alignment;
            Axis(cell.size, axis) = current;
        }
    };
    if (def.vertical != (axis == 1)) {
        float inner = size - PaddingOn(def.padding, axis);
        for (size_t i = 0; i < children.size(); ++i) {
            AxisSizes sizes = ChildSizes(children[i], axis, control, ForcesExpand(def, axis));
            // Across the group a child takes the inner size, but not less than its min, nor more
            // than its preferred size unless it is flexible. With inner 80, min 20 and preferred
            // 50 it gets 50, or 80 if flexible. The inner max keeps the upper bound from falling
            // below the lower one, which std::clamp requires.
            float required = std::clamp(inner, sizes.min,
                                        std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
            place(cells[i], children[i],
                  StartOffset(def.padding, def.childAlignment, container, axis, required), required);
        }
        return;
    }
    AxisSizes total = LinearTotals(def, children, axis);
    float position = LeadingPadding(def.padding, axis);
    float perFlexible = 0.0f;
    float surplus = size - total.preferred;
    // Space beyond the preferred total goes to flexible children by their shares; if there are
    // none, the whole block is moved by the alignment instead.
    if (surplus > 0) {
        if (total.flexible == 0)
            position = StartOffset(def.padding, def.childAlignment, container, axis,
                                   total.preferred - PaddingOn(def.padding, axis));
        else
            perFlexible = surplus / total.flexible;
    }
    // How far the container reaches from the min total to the preferred total: 150 between 100 and
    // 200 gives 0.5, so children get sizes halfway between their own two. Below the min total it
    // is 0, and the children overflow at min size. Equal totals mean min and preferred agree for
    // the children too, so 0 fits and avoids dividing by zero.
    float minToPreferred = total.min != total.preferred
                               ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min))
                               : 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        AxisSizes sizes = ChildSizes(children[i], axis, control, ForcesExpand(def, axis));
        // With 300 available and two children of preferred 100 and flexible 1 and 3, the surplus
        // of 100 gives 25 per share, so they get 125 and 175.
        float childSize =
            Mathf::LerpUnclamped(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * perFlexible;
        place(cells[i], children[i], position, childSize);
        position += childSize + def.spacing;
    }
}

int CeilDiv(int a, int b) {
    // Rounds up for counts of 0 or more: 7 children in threes need (7 + 2) / 3 = 3 lines.
    return b <= 0 ? a : (a + b - 1) / b;
}

int FlexibleCount(float container, float padding, float cell, float spacing, int childCount) {
    // Cells that take up no room would divide by zero or less, so all of them go on one line.
    if (cell + spacing <= 0.0f) return std::max(1, childCount);
    // n cells need only n - 1 gaps, so one spacing is added to the room before dividing: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell
    // that just fits, and at least one is returned however narrow the container.
    return std::max(1, Mathf::FloorToInt((container - padding + spacing + 0.001f) / (cell + spacing)));
}

}  // namespace

RectPlacement PlaceRect(const Rect& parentRect, const RectAnchoring& a) {
    Vec2 parentMin{parentRect.x, parentRect.y};
    Vec2 parentSize{parentRect.width, parentRect.height};
    Vec2 anchorMin = parentMin + Vec2::Scale(parentSize, a.anchorMin);
    Vec2 anchorMax = parentMin + Vec2::Scale(parentSize, a.anchorMax);
    // With separated anchors the size follows the parent: a parent 200 wide, anchors at 0 and 1
    // and sizeDelta -20 give 180. With equal anchors, sizeDelta is the size itself.
    Vec2 size = anchorMax - anchorMin + a.sizeDelta;
    Vec2 reference = anchorMin + Vec2::Scale(anchorMax - anchorMin, a.pivot);
    RectPlacement placement;
    placement.pivotPosition = reference + a.anchoredPosition;
    placement.rect = {-size.x * a.pivot.x, -size.y * a.pivot.y, size.x, size.y};
    return placement;
}

void ApplyCell(const LayoutCell& cell, int axis, RectAnchoring& a) {
    // Anchors are fractions with y up, so the top edge is 1.
    float edge = axis == 0 ? 0.0f : 1.0f;
    Axis(a.anchorMin, axis) = edge;
    Axis(a.anchorMax, axis) = edge;
    float size = Axis(cell.size, axis);
    // On an axis the group does not control, sizeDelta is kept; cell.size then holds the current
    // size, still needed to find the pivot.
    if (cell.sizeSet[axis]) Axis(a.sizeDelta, axis) = size;
    if (axis == 0)
        a.anchoredPosition.x = cell.offset.x + size * a.pivot.x;
    else
        a.anchoredPosition.y = -cell.offset.y - size * (1.0f - a.pivot.y);
}

float AlignmentOnAxis(TextAnchor alignment, int axis) {
    int index = static_cast<int>(alignment);
    // Relies on TextAnchor listing three columns for each of three rows: MiddleRight is 5, giving
    // 1 along x and 0.5 along y.
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

std::vector<LayoutCell> LinearLayout(const LinearLayoutDef& def, Vec2 containerSize,
                                     const std::vector<LayoutChild>& children) {
    // Sized up front, because LinearAxis writes cells by index and fills one axis per call.
    std::vector<LayoutCell> cells(children.size());
    LinearAxis(def, containerSize, children, 0, cells);
    LinearAxis(def, containerSize, children, 1, cells);
    return cells;
}

LayoutChild LinearLayoutSize(const LinearLayoutDef& def, const std::vector<LayoutChild>& children) {
    AxisSizes x = LinearTotals(def, children, 0), y = LinearTotals(def, children, 1);
    LayoutChild size;
    size.minSize = {x.min, y.min};
    size.preferredSize = {x.preferred, y.preferred};
    size.flexibleSize = {x.flexible, y.flexible};
    size.currentSize = size.preferredSize;
    return size;
}

std::vector<LayoutCell> GridLayout(const GridLayoutDef& def, Vec2 container, int childCount) {
    std::vector<LayoutCell> cells(std::max(0, childCount));
    if (childCount <= 0) return cells;
    int constraint = std::max(1, def.constraintCount);
    int countX = 1, countY = 1;
    if (def.constraint == GridConstraint::FixedColumnCount) {
        countX = constraint;
        countY = std::max(1, CeilDiv(childCount, countX));
    } else if (def.constraint == GridConstraint::FixedRowCount) {
        countY = constraint;
        countX = std::max(1, CeilDiv(childCount, countY));
    } else {
        // A flexible grid fits its columns and rows to the container independently.
        countX =
            FlexibleCount(container.x, def.padding.horizontal(), def.cellSize.x, def.spacing.x, childCount);
        countY =
            FlexibleCount(container.y, def.padding.vertical(), def.cellSize.y, def.spacing.y, childCount);
    }
    bool horizontal = def.startAxis == GridAxis::Horizontal;
    // How many cells are filled along the start axis before wrapping to the next line.
    int perMainAxis = horizontal ? countX : countY;
    int actualX, actualY;
    // Only lines in use count towards the aligned block: room for 5 columns with 3 children gives
    // 3, so centring ignores the unused ones. childCount is above 0 here, which keeps the clamp
    // bounds in order.
    if (horizontal) {
        actualX = std::clamp(countX, 1, childCount);
        actualY = std::clamp(countY, 1, CeilDiv(childCount, perMainAxis));
    } else {
        actualY = std::clamp(countY, 1, childCount);
        actualX = std::clamp(countX, 1, CeilDiv(childCount, perMainAxis));
    }
    Vec2 required{actualX * def.cellSize.x + (actualX - 1) * def.spacing.x,
                  actualY * def.cellSize.y + (actualY - 1) * def.spacing.y};
    Vec2 start{StartOffset(def.padding, def.childAlignment, container, 0, required.x),
               StartOffset(def.padding, def.childAlignment, container, 1, required.y)};
    // Relies on GridCorner's order: odd values are right corners, 2 and 3 are lower ones.
    int corner = static_cast<int>(def.startCorner);
    for (int i = 0; i < childCount; ++i) {
        // Three per row puts child 4 in column 1, row 1. A right corner then mirrors the column:
        // of 3 columns, 0 becomes 2.
        int column = horizontal ? i % perMainAxis : i / perMainAxis;
        int row = horizontal ? i / perMainAxis : i % perMainAxis;
        if (corner % 2 == 1) column = actualX - 1 - column;
        if (corner / 2 == 1) row = actualY - 1 - row;
        LayoutCell& cell = cells[i];
        cell.offset = {start.x + (def.cellSize.x + def.spacing.x) * column,
                       start.y + (def.cellSize.y + def.spacing.y) * row};
        cell.size = def.cellSize;
        // The grid sets both sizes, whatever the children ask for.
        cell.sizeSet[0] = cell.sizeSet[1] = true;
    }
    return cells;
}

LayoutChild GridLayoutSize(const GridLayoutDef& def, int childCount, float containerWidth) {
    int constraint = std::max(1, def.constraintCount);
    int n = std::max(0, childCount);
    int minColumns = 1, preferredColumns = 1, rows = 1;
    if (def.constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraint;
        rows = CeilDiv(n, constraint);
    } else if (def.constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraint);
        rows = constraint;
    } else {
        // A flexible grid prefers a nearly square shape, so 7 children ask for 3 columns, while
        // its min is a single column. Its rows come from the columns that fit containerWidth.
        preferredColumns = std::max(1, Mathf::CeilToInt(std::sqrt(static_cast<float>(n))));
        int fit = FlexibleCount(containerWidth, def.padding.horizontal(), def.cellSize.x, def.spacing.x, n);
        rows = CeilDiv(n, fit);
    }
    auto extent = [](float padding, float cell, float spacing, int count) {
        // Takes off the gap after the last cell: 3 cells of 100 with spacing 10 need 330 - 10 =
        // 320, plus padding.
        return padding + (cell + spacing) * count - spacing;
    };
    LayoutChild size;
    size.minSize = {extent(def.padding.horizontal(), def.cellSize.x, def.spacing.x, minColumns),
                    extent(def.padding.vertical(), def.cellSize.y, def.spacing.y, rows)};
    // Min and preferred size differ only in width, since both use the same row count.
    size.preferredSize = {extent(def.padding.horizontal(), def.cellSize.x, def.spacing.x, preferredColumns),
                          size.minSize.y};
    size.currentSize = size.preferredSize;
    return size;
}

}  // namespace LayoutMath

}  // namespace ff
