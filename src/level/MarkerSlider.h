#pragma once
// A marker that runs along its object's rectangle: value 0 puts the handle at the left edge, 1 at
// the right. The stage bar's sword marker is one.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ff {

class MarkerSlider : public Component {
public:
    Ref<RectTransform> handle;  // a child; its anchors follow the value

    float value() const { return sliderValue; }
    void SetValue(float value);  // clamped to 0..1

private:
    float sliderValue = 0.0f;
};

}  // namespace ff
