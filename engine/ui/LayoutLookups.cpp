/*
 * Rebuilds an object's cached component and child pointers when the registry's structure version
 * has moved on, and otherwise returns at once. The pointers are not owned.
 */
#include "engine/ui/LayoutLookups.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace ff {

void LayoutLookups::Refresh(const RectTransform& rect) {
    const uint64_t now = ObjectRegistry::StructureVersion();
    if (version == now) return;
    version = now;
    groups.clear();
    elements.clear();
    children.clear();
    fitter = nullptr;
    GameObject* object = rect.gameObject();
    for (const auto& component : object->AllComponents()) {
        if (component->IsDestroyed()) continue;
        // A layout group is also an ILayoutElement, so it lands in both lists.
        if (auto* group = dynamic_cast<LayoutGroup*>(component.get())) groups.push_back(group);
        if (auto* element = dynamic_cast<const ILayoutElement*>(component.get()))
            elements.push_back({component.get(), element});
        // The first fitter found wins.
        if (!fitter) fitter = dynamic_cast<ContentSizeFitter*>(component.get());
    }
    // Direct children only, inactive ones included; users of the list filter them.
    for (Transform* child : object->transform()->children()) {
        if (auto* childRect = child->GetComponent<RectTransform>()) children.push_back(childRect);
    }
}

}  // namespace ff
