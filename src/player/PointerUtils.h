#pragma once
// Pointer tests shared by the aiming, the steerable rockets and the swipes: they tell touches on
// the interface apart from touches on the battlefield. Screen points are output pixels.
#include "engine/core/Math.h"

namespace ff {

class PointerUtils {
public:
    // The first touch began this frame over an interface element.
    static bool IsTouchOverUI();
    // The first touch, in any phase, is over an interface element.
    static bool IsAnyTouchOverUI();
    static bool IsScreenPointOverUI(Vec2 screenPoint);
    static bool IsScreenPointFree(Vec2 screenPoint) { return !IsScreenPointOverUI(screenPoint); }
};

}  // namespace ff
