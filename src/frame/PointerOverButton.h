#pragma once
// Receives the pointer entering and leaving its object and does nothing with either.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace ff {

class PointerOverButton : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}
};

}  // namespace ff
