/*
 * Caches, per interface object, the components and child rectangles that layout needs, so a frame
 * with no structural change costs two version comparisons instead of a search. The pointers are
 * not owned and hold only for the versions they were gathered at, so they are reached through
 * RectTransform::Lookups, which calls Refresh first.
 */
#include "engine/ui/UiLookups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace ff {

namespace {
// The first component of that kind, as GetComponent finds it.
template <class T>
void KeepFirst(T*& slot, Component* component) {
    if (!slot) slot = dynamic_cast<T*>(component);
}
// Every component of that kind, as GetComponents finds them.
template <class T>
void KeepAll(std::vector<T*>& list, Component* component) {
    if (auto* match = dynamic_cast<T*>(component)) list.push_back(match);
}
}  // namespace

void UiLookups::Refresh(const RectTransform& rect) {
    GameObject* object = rect.gameObject();
    const uint64_t componentsNow = object->componentsVersion();
    const uint64_t childrenNow = object->transform()->childrenVersion();
    if (componentsVersion == componentsNow && childrenVersion == childrenNow) return;
    componentsVersion = componentsNow;
    childrenVersion = childrenNow;
    // Cleared and refilled in place, so a reference a caller already holds sees the new lists;
    // iterators into them do not survive.
    groups.clear();
    fitter = nullptr;
    elements.clear();
    children.clear();
    canvas = nullptr;
    canvasGroups.clear();
    mask = nullptr;
    graphics.clear();
    for (const auto& owned : object->AllComponents()) {
        Component* component = owned.get();
        // Only destroyed components are left out. Disabled ones stay, so users test enabled()
        // themselves, as LayoutPass does.
        if (component->IsDestroyed()) continue;
        KeepAll(groups, component);
        // ILayoutElement is a separate interface beside Component, so both pointers are kept; a
        // Text lands here and in graphics.
        if (auto* element = dynamic_cast<const ILayoutElement*>(component)) elements.push_back({component, element});
        KeepFirst(fitter, component);
        KeepFirst(canvas, component);
        KeepAll(canvasGroups, component);
        KeepFirst(mask, component);
        KeepAll(graphics, component);
    }
    for (Transform* child : object->transform()->children()) {
        // A child without a RectTransform is left out, and LayoutPass::Branch then never enters
        // the objects below it.
        if (auto* childRect = child->GetComponent<RectTransform>()) children.push_back(childRect);
    }
}

}  // namespace ff
