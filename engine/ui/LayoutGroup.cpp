#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ff {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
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
        Rect placed = LayoutMath::PlaceRect(container, child->Anchoring()).rect;
        sizes.currentSize = {placed.width, placed.height};
        described.push_back(sizes);
    }
    return described;
}

void LayoutGroup::Apply(const std::vector<RectTransform*>& children, const std::vector<LayoutCell>& cells,
                        int axis) {
    for (size_t i = 0; i < children.size() && i < cells.size(); ++i) {
        LayoutMath::ApplyCell(cells[i], axis, children[i]->MutableAnchoring());
    }
}

LayoutChild LayoutSizesOf(const Component& component) {
    LayoutChild sizes;
    for (const auto& other : component.gameObject()->AllComponents()) {
        auto* element = dynamic_cast<const ILayoutElement*>(other.get());
        if (!element || other->IsDestroyed() || !other->enabled()) continue;
        LayoutChild own = element->GetLayoutSizes();
        sizes.minSize = {std::max(sizes.minSize.x, own.minSize.x), std::max(sizes.minSize.y, own.minSize.y)};
        sizes.preferredSize = {std::max(sizes.preferredSize.x, own.preferredSize.x),
                               std::max(sizes.preferredSize.y, own.preferredSize.y)};
        sizes.flexibleSize = {std::max(sizes.flexibleSize.x, own.flexibleSize.x),
                              std::max(sizes.flexibleSize.y, own.flexibleSize.y)};
    }
    return sizes;
}

LinearLayoutDef HorizontalOrVerticalLayoutGroup::Def() const {
    LinearLayoutDef def;
    def.vertical = IsVertical();
    def.padding = padding;
    def.spacing = spacing;
    def.childAlignment = childAlignment;
    def.childControlWidth = childControlWidth;
    def.childControlHeight = childControlHeight;
    def.childForceExpandWidth = childForceExpandWidth;
    def.childForceExpandHeight = childForceExpandHeight;
    return def;
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    Apply(children, LayoutMath::LinearLayout(Def(), ContainerSize(), DescribeChildren(children)), axis);
}

LayoutChild HorizontalOrVerticalLayoutGroup::GetLayoutSizes() const {
    return LayoutMath::LinearLayoutSize(Def(), DescribeChildren(LayoutChildren()));
}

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

LayoutChild GridLayoutGroup::GetLayoutSizes() const {
    return LayoutMath::GridLayoutSize(Def(), static_cast<int>(LayoutChildren().size()), ContainerSize().x);
}

void ContentSizeFitter::Fit(RectTransform& rect) const {
    LayoutChild sizes = LayoutSizesOf(rect);
    if (horizontalFit != FitMode::Unconstrained)
        rect.SetSizeWithCurrentAnchors(
            0, horizontalFit == FitMode::MinSize ? sizes.minSize.x : sizes.preferredSize.x);
    if (verticalFit != FitMode::Unconstrained)
        rect.SetSizeWithCurrentAnchors(
            1, verticalFit == FitMode::MinSize ? sizes.minSize.y : sizes.preferredSize.y);
}

}  // namespace ff
