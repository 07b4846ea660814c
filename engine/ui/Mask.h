#pragma once
// Mask: clips the drawing and the pointer hits of its object's children to its rectangle (an
// axis-aligned box on the screen). Its own graphic is drawn when showMaskGraphic is set.
#include "engine/core/Component.h"

namespace ff {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace ff
