/*
 * Turns the settings and the active children's sizes into LayoutMath input and writes the
 * resulting cells back one axis at a time; rows and columns share this code and differ only in
 * IsVertical().
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace ff {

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

// Children are described afresh on both passes, so the y pass sees the anchoring the x pass wrote.
void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    Apply(children, LayoutMath::LinearLayout(Def(), ContainerSize(), DescribeChildren(children)), axis);
}

LayoutChild HorizontalOrVerticalLayoutGroup::GetLayoutSizes() const {
    return LayoutMath::LinearLayoutSize(Def(), DescribeChildren(LayoutChildren()));
}

}  // namespace ff
