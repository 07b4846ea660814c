/*
 * Keeps a value clamped to 0..1 and, given a handle, anchors it there.
 */
#include "src/level/MarkerSlider.h"

namespace ff {

void MarkerSlider::SetValue(float value) {
    sliderValue = Mathf::Clamp01(value);
    if (!handle) return;
    handle->SetAnchors({sliderValue, 0.5f}, {sliderValue, 0.5f});
    handle->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace ff
