/*
 * Converts between world, screen and viewport coordinates with one scale for both axes, derived
 * from the viewport's height. Viewport conversions go through screen space.
 */
#include "engine/render/OrthographicView.h"

namespace ff {

float OrthographicView::PixelsPerUnit() const {
    // With the defaults, 720 / (2 * 18) gives 20 pixels per unit.
    return orthographicSize > 0 ? viewport.height / (2.0f * orthographicSize) : 0.0f;
}

Rect OrthographicView::WorldBounds() const {
    float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    return {position.x - halfWidth, position.y - halfHeight, halfWidth * 2, halfHeight * 2};
}

Vec2 OrthographicView::WorldToScreenPoint(Vec2 world) const {
    float ppu = PixelsPerUnit();
    Vec2 center = viewport.Center();
    return {center.x + (world.x - position.x) * ppu, center.y + (world.y - position.y) * ppu};
}

Vec2 OrthographicView::ScreenToWorldPoint(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    // With no scale to divide by, any screen point maps to the view's centre.
    if (ppu <= 0) return position;
    Vec2 center = viewport.Center();
    return {position.x + (screen.x - center.x) / ppu, position.y + (screen.y - center.y) / ppu};
}

Vec2 OrthographicView::WorldToViewportPoint(Vec2 world) const {
    Vec2 screen = WorldToScreenPoint(world);
    if (viewport.width <= 0 || viewport.height <= 0) return {};
    return {(screen.x - viewport.x) / viewport.width, (screen.y - viewport.y) / viewport.height};
}

Vec2 OrthographicView::ViewportToWorldPoint(Vec2 p) const {
    return ScreenToWorldPoint({viewport.x + p.x * viewport.width, viewport.y + p.y * viewport.height});
}

Rect OrthographicView::Letterbox(float outputWidth, float outputHeight, float aspect) {
    // Written as !(aspect > 0) so that NaN is rejected too.
    if (outputWidth <= 0 || outputHeight <= 0 || !(aspect > 0)) return {0, 0, 0, 0};
    // A 1920 x 1080 output with aspect 4:3 is too wide: the width becomes 1440, with bars of 240
    // on each side.
    if (outputWidth / outputHeight > aspect) {
        float width = outputHeight * aspect;
        return {(outputWidth - width) * 0.5f, 0, width, outputHeight};
    }
    float height = outputWidth / aspect;
    return {0, (outputHeight - height) * 0.5f, outputWidth, height};
}

}  // namespace ff
