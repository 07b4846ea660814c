#pragma once
// The level map's rate-us panel as the map lays it out: a dimming overlay, the panel with its
// question and two buttons, and the gunner's silhouette beside it; hidden until opened.
#include "engine/core/Transform.h"
#include "src/menus/RateUsController.h"

namespace ff {

class RateUsLayout {
public:
    static constexpr const char* kYesButtonName = "RateYesBtn";
    static constexpr const char* kCancelButtonName = "RateCancelBtn";

    static RateUsController* Build(Transform* canvas);
};

}  // namespace ff
