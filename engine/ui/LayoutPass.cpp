/*
 * Walks a branch depth first, so a parent's rectangle is settled before its children are placed
 * against it, and keeps the step for a single object apart for RectTransform::OnEnable.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace ff {

namespace {

void ArrangeChildren(const RectTransform& node) {
    const UiLookups& lookups = node.Lookups();
    for (LayoutGroup* group : lookups.groups) {
        if (!group->enabled()) continue;
        group->SetLayoutHorizontal();
        group->SetLayoutVertical();
    }
}

void FitAndPlace(RectTransform& rect, const Rect& parentRect) {
    ContentSizeFitter* fitter = rect.Lookups().fitter;
    // Fit comes before Place, which turns the current anchoring into the rectangle; the other way
    // round, a newly fitted size would reach the rectangle one pass late.
    if (fitter && fitter->enabled()) fitter->Fit(rect);
    rect.Place(parentRect);
}

}  // namespace

void LayoutPass::Branch(RectTransform& node) {
    ArrangeChildren(node);
    const UiLookups& lookups = node.Lookups();
    // By index: the list is refilled in place should the scene's structure change meanwhile.
    for (size_t i = 0; i < lookups.children.size(); ++i) {
        RectTransform* child = lookups.children[i];
        if (child->IsDestroyed()) continue;
        // A hidden child that no pass has placed still goes through once, since CatchUp does
        // nothing for an unplaced object.
        if (!child->gameObject()->activeSelf() && child->IsPlaced()) continue;
        FitAndPlace(*child, node.rect());
        Branch(*child);
    }
}

void LayoutPass::CatchUp(RectTransform& rect) {
    Transform* parent = rect.transform()->parent();
    if (!rect.IsPlaced() || !parent) return;
    auto* parentRect = parent->GetComponent<RectTransform>();
    if (!parentRect) return;
    FitAndPlace(rect, parentRect->rect());
    ArrangeChildren(rect);
}

}  // namespace ff
