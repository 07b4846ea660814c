#pragma once
// Sets the interface's drag threshold from a physical length, so a drag starts after the same
// distance on every screen density.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace ff {

class PhysicalDragThreshold : public Component {
public:
    static constexpr float cmPerInch = 2.54f;
    // Dots per inch of the screen as the platform reports it; 0 while it cannot tell. With no
    // density known the event system keeps its own pixel threshold.
    static inline float screenDpi = 0.0f;

    float dragThresholdCM = 0.5f;  // centimetres
    Ref<EventSystem> eventSystem;  // the one on this object when empty

    void Start() override;

    // Pixels for the length at the density, cut toward 0 and at least 1; nothing for an unknown
    // (0, negative or not finite) density.
    static std::optional<int> ThresholdPixels(float centimetres, float dpi);
};

}  // namespace ff
