/*
 * Gathers the children a layout group places, describes their sizes for LayoutMath and writes the
 * computed cells into their anchoring. Cells match children by index, so one list from
 * LayoutChildren must serve both the computing and the Apply call.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ff {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return children;
    for (RectTransform* child : own->Lookups().children) {
        // Inactive and destroyed children get no cell, so the others close up.
        if (child->gameObject()->activeSelf() && !child->IsDestroyed()) children.push_back(child);
    }
    return children;
}

Vec2 LayoutGroup::ContainerSize() const {
    RectTransform* own = GetComponent<RectTransform>();
    return own ? Vec2{own->rect().width, own->rect().height} : Vec2{};
}

std::vector<LayoutChild> LayoutGroup::DescribeChildren(const std::vector<RectTransform*>& children) const {
    RectTransform* own = GetComponent<RectTransform>();
    Rect container = own ? own->rect() : Rect{};
    std::vector<LayoutChild> described;
    for (RectTransform* child : children) {
        LayoutChild sizes = LayoutSizesOf(*child);
        // The size the child has now, which the layout keeps on axes the group does not control.
        Rect placed = LayoutMath::PlaceRect(container, child->Anchoring()).rect;
        sizes.currentSize = {placed.width, placed.height};
        described.push_back(sizes);
    }
    return described;
}

void LayoutGroup::Apply(const std::vector<RectTransform*>& children, const std::vector<LayoutCell>& cells,
                        int axis) {
    // Stops at the shorter list, so a child without a cell keeps its anchoring.
    for (size_t i = 0; i < children.size() && i < cells.size(); ++i) {
        LayoutMath::ApplyCell(cells[i], axis, children[i]->MutableAnchoring());
    }
}

LayoutChild LayoutSizesOf(const RectTransform& rect) {
    LayoutChild sizes;
    // Takes the largest value of each field separately: minimum widths of 30 and 50 give 50. A
    // nested group answers by measuring its own children, so this call can walk down the tree.
    for (const UiLookups::Element& entry : rect.Lookups().elements) {
        if (entry.component->IsDestroyed() || !entry.component->enabled()) continue;
        LayoutChild own = entry.element->GetLayoutSizes();
        sizes.minSize = {std::max(sizes.minSize.x, own.minSize.x), std::max(sizes.minSize.y, own.minSize.y)};
        sizes.preferredSize = {std::max(sizes.preferredSize.x, own.preferredSize.x),
                               std::max(sizes.preferredSize.y, own.preferredSize.y)};
        sizes.flexibleSize = {std::max(sizes.flexibleSize.x, own.flexibleSize.x),
                              std::max(sizes.flexibleSize.y, own.flexibleSize.y)};
    }
    return sizes;
}

}  // namespace ff
