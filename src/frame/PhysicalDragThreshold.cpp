/*
 * Converts a length to whole pixels and, once in Start, stores the result in the event system.
 */
#include "src/frame/PhysicalDragThreshold.h"

#include <algorithm>
#include <cmath>

namespace ff {

// 0.5 cm at 160 dpi is 31.49 pixels, cut to 31.
std::optional<int> PhysicalDragThreshold::ThresholdPixels(float centimetres, float dpi) {
    if (!std::isfinite(dpi) || dpi <= 0.0f || !std::isfinite(centimetres)) return std::nullopt;
    // A threshold of 0 would turn every tap into a drag.
    return std::max(1, Mathf::SaturatingToInt(std::trunc(double(centimetres) * dpi / cmPerInch)));
}

void PhysicalDragThreshold::Start() {
    if (!eventSystem) eventSystem = GetComponent<EventSystem>();
    if (!eventSystem) return;
    if (std::optional<int> pixels = ThresholdPixels(dragThresholdCM, screenDpi))
        eventSystem->pixelDragThreshold = *pixels;
}

}  // namespace ff
