/*
 * Combines the enabled groups from an object upwards into one effect, starting from full alpha
 * with both flags on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace ff {

CanvasGroup::Effect CanvasGroup::On(const Component& component) {
    Effect effect;
    for (Transform* t = component.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            effect.alpha *= Mathf::Clamp01(group->alpha);
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            // Remembered rather than acted on at once, so the object's remaining groups still
            // count before the climb ends.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return effect;
}

}  // namespace ff
