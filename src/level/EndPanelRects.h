#pragma once
// Placing the end panel's pieces: its buttons and groups are moved by setting both corner offsets
// of their rectangles to one offset.
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ff::EndPanelRects {

inline void Displace(RectTransform* rect, Vec2 offset) {
    if (!rect) return;
    rect->SetOffsetMin(offset);
    rect->SetOffsetMax(offset);
}

inline RectTransform* RectOf(const Ref<Button>& button) {
    return button ? button->GetComponent<RectTransform>() : nullptr;
}

}  // namespace ff::EndPanelRects
