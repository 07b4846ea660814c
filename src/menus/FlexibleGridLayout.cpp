#include "src/menus/FlexibleGridLayout.h"

#include <algorithm>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace ff {

namespace {
// The share of one cell along an axis of that length; a count below 1 counts as 1, so scene data
// that leaves it at 0 gives one full-length cell instead of a division by zero.
float Share(float length, float margin, float gap, int count) {
    const int n = std::max(1, count);
    return (length - margin - gap * static_cast<float>(n - 1)) / static_cast<float>(n);
}
}  // namespace

void FlexibleGridLayout::FitCells() {
    if (childAspectRation == 0.0f) return;
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const float width = own->rect().width;
    const float height = own->rect().height;
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            cellSize.x = Share(width, padding.horizontal(), spacing.x, constraintCount);
            cellSize.y = cellSize.x / childAspectRation;
            break;
        case GridConstraint::FixedRowCount:
            cellSize.y = Share(height, padding.vertical(), spacing.y, constraintCount);
            cellSize.x = childAspectRation * cellSize.y;
            break;
        case GridConstraint::Flexible:
            cellSize.x = Share(width, padding.horizontal(), spacing.x, fixedColumns);
            cellSize.y = Share(height, padding.vertical(), spacing.y, fixedRows);
            break;
    }
}

void FlexibleGridLayout::SetLayoutHorizontal() {
    FitCells();
    GridLayoutGroup::SetLayoutHorizontal();
    PassDone(horizontalDone);
}

void FlexibleGridLayout::SetLayoutVertical() {
    FitCells();
    GridLayoutGroup::SetLayoutVertical();
    PassDone(verticalDone);
}

void FlexibleGridLayout::PassDone(bool& pass) {
    pass = true;
    if (!deactivateOnceSet || !horizontalDone || !verticalDone) return;
    if (auto* fitter = GetComponent<ContentSizeFitter>()) fitter->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace ff
