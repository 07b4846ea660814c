/*
 * Tells whether a UI rectangle shows on screen by counting its corners inside the output area. The
 * camera overload projects the world corners and passes them to the array overload; a count above
 * 0 means visible and 4 means fully visible. Overlaps compares world bounds and needs no camera.
 */
#include "src/world/RectTransformVisibility.h"

#include <algorithm>

#include "engine/render/Graphics.h"

namespace ff {

namespace {
// The bounds of the points, so corners that run either way give the same rectangle.
template <size_t N>
Rect BoundsOf(const Vec2 (&points)[N]) {
    Vec2 low = points[0], high = points[0];
    for (Vec2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons mean that a shared edge is no overlap: spans 0 to 2 and 2 to 4 fail at 2
    // < 2.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Contains(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}
}  // namespace

Rect RectTransformVisibility::ScreenRect() {
    return {0.0f, 0.0f, static_cast<float>(Graphics::OutputWidth()) + kScreenMargin,
            static_cast<float>(Graphics::OutputHeight()) + kScreenMargin};
}

int RectTransformVisibility::VisibleCornerCount(const std::array<Vec2, 4>& screenCorners,
                                                const Rect& screen) {
    const int inside = static_cast<int>(std::count_if(screenCorners.begin(), screenCorners.end(),
                                                      [&](Vec2 p) { return Contains(screen, p); }));
    if (inside > 0) return inside;
    // A rectangle larger than the screen can cover it with no corner inside. It then counts as 1,
    // enough for IsVisibleFrom but not for IsFullyVisibleFrom: corners at -100 and 5000 on both
    // axes give 1 on a 1920 by 1080 output.
    const Vec2 corners[4] = {screenCorners[0], screenCorners[1], screenCorners[2], screenCorners[3]};
    return Overlap(BoundsOf(corners), screen) ? 1 : 0;
}

int RectTransformVisibility::VisibleCornerCount(const RectTransform& rect, const Camera& camera) {
    Vec2 world[4];
    rect.GetWorldCorners(world);
    std::array<Vec2, 4> screen;
    for (size_t i = 0; i < 4; ++i) screen[i] = camera.WorldToScreenPoint(world[i]);
    return VisibleCornerCount(screen, ScreenRect());
}

bool RectTransformVisibility::IsVisibleFrom(const RectTransform& rect, const Camera& camera) {
    return VisibleCornerCount(rect, camera) > 0;
}

bool RectTransformVisibility::IsFullyVisibleFrom(const RectTransform& rect, const Camera& camera) {
    return VisibleCornerCount(rect, camera) == 4;
}

bool RectTransformVisibility::Overlaps(const RectTransform& a, const RectTransform& b) {
    Vec2 cornersA[4], cornersB[4];
    a.GetWorldCorners(cornersA);
    b.GetWorldCorners(cornersB);
    return Overlap(BoundsOf(cornersA), BoundsOf(cornersB));
}

}  // namespace ff
