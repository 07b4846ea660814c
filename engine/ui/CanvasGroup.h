#pragma once
// CanvasGroup: fades and gates a whole branch of the interface. Its values combine with the
// groups above it (alpha multiplies, the flags must all be on) unless ignoreParentGroups is set.
#include "engine/core/Component.h"

namespace ff {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;          // 0..1, multiplies every graphic below
    bool interactable = true;    // buttons below can be used
    bool blocksRaycasts = true;  // graphics below can be hit by pointers
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the enabled groups on an object and above it.
    static Effect On(const Component& component);
};

}  // namespace ff
