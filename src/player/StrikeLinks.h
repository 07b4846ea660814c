#pragma once
// What every strike of the skills (planes, target choosers, the storm) asks of the level around
// it: the player's shooting given back, the camera's skill zoom-out that a strike waits on, and
// the view's corners in world units.
#include <functional>

#include "engine/core/Math.h"

namespace ff {

class StrikeLinks {
public:
    // The active player may shoot again; nothing happens without a platform or an active player.
    static void RestoreShooting();
    // The camera's skill zoom-out; without a level camera the zoom-out is refused, and onStart and
    // onComplete run at once so that the strike still comes.
    static void ZoomOutForStrike(float delay, float distance, std::function<void()> onStart,
                                 std::function<void()> onComplete);
    // The world point of a point of the main camera's view (0..1 on each axis, from the bottom
    // left); the point itself without a camera.
    static Vec2 ViewToWorld(Vec2 viewPoint);
    // The world x of the pointer (touch 0).
    static float PointerWorldX();
    // The level camera's stage size, else the main camera's size.
    static float StageCameraSize();
};

}  // namespace ff
