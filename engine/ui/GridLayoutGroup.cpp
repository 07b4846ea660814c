/*
 * Copies the group's settings into a plain GridLayoutDef and lets LayoutMath compute the cells;
 * both passes compute the whole grid, and Apply writes back one axis.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace ff {

GridLayoutDef GridLayoutGroup::Def() const {
    GridLayoutDef def;
    def.padding = padding;
    def.cellSize = cellSize;
    def.spacing = spacing;
    def.startCorner = startCorner;
    def.startAxis = startAxis;
    def.childAlignment = childAlignment;
    def.constraint = constraint;
    def.constraintCount = constraintCount;
    return def;
}

void GridLayoutGroup::Arrange(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    Apply(children, LayoutMath::GridLayout(Def(), ContainerSize(), static_cast<int>(children.size())), axis);
}

// A flexible grid counts its rows from the container's present width, so the reported height
// follows that width.
LayoutChild GridLayoutGroup::GetLayoutSizes() const {
    return LayoutMath::GridLayoutSize(Def(), static_cast<int>(LayoutChildren().size()), ContainerSize().x);
}

}  // namespace ff
