/*
 * Replaces a rectangle's size on each constrained axis with its minimum or preferred layout size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace ff {

void ContentSizeFitter::Fit(RectTransform& rect) const {
    // Both axes use sizes measured before either is changed, so the new width does not affect this
    // height.
    LayoutChild sizes = LayoutSizesOf(rect);
    if (horizontalFit != FitMode::Unconstrained)
        rect.SetSizeWithCurrentAnchors(
            0, horizontalFit == FitMode::MinSize ? sizes.minSize.x : sizes.preferredSize.x);
    if (verticalFit != FitMode::Unconstrained)
        rect.SetSizeWithCurrentAnchors(
            1, verticalFit == FitMode::MinSize ? sizes.minSize.y : sizes.preferredSize.y);
}

}  // namespace ff
