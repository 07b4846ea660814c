#pragma once
// A grid of equal cells filled row by row (or column by column) from a start corner.
#include "engine/ui/LayoutGroup.h"

namespace ff {

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }
    LayoutChild GetLayoutSizes() const override;

private:
    GridLayoutDef Def() const;
    void Arrange(int axis);
};

}  // namespace ff
