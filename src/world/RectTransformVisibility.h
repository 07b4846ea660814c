#pragma once
// Whether an interface rectangle is on screen as a camera sees it: how many of its corners fall
// on the screen (with a 5 pixel margin), and, when none does, whether the rectangle still covers
// part of the screen. Screen points have their origin at the bottom-left.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace ff {

class RectTransformVisibility {
public:
    static constexpr float kScreenMargin = 5.0f;  // pixels

    // (0, 0) to the output's size plus the margin.
    static Rect ScreenRect();
    // Corners inside the screen; with none inside, 1 when the corners' bounds overlap the screen
    // (a rectangle larger than the screen), else 0.
    static int VisibleCornerCount(const std::array<Vec2, 4>& screenCorners, const Rect& screen);
    static int VisibleCornerCount(const RectTransform& rect, const Camera& camera);
    static bool IsVisibleFrom(const RectTransform& rect, const Camera& camera);
    static bool IsFullyVisibleFrom(const RectTransform& rect, const Camera& camera);
    // The two rectangles' world corners overlap, whichever way round their corners run.
    static bool Overlaps(const RectTransform& a, const RectTransform& b);
};

}  // namespace ff
