#pragma once
// The maths of a 2D orthographic camera: which world rectangle is seen, and where it lands on
// the screen (screen space as in Graphics.h: output pixels, origin bottom-left).
#include "engine/core/Math.h"

namespace ff {

struct OrthographicView {
    Vec2 position;                   // world units: the centre of the view
    float orthographicSize = 18.0f;  // world units: half the visible height
    Rect viewport{0, 0, 1280, 720};  // screen pixels the view is drawn into

    float aspect() const { return viewport.height > 0 ? viewport.width / viewport.height : 1.0f; }
    // Screen pixels per world unit (0 for an empty viewport or size).
    float PixelsPerUnit() const;
    Rect WorldBounds() const;

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    // Viewport coordinates: (0, 0) at the viewport's bottom-left, (1, 1) at its top-right.
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewportPoint) const;

    // The largest rectangle of `aspect` centred in an output of the given size (letterboxing).
    static Rect Letterbox(float outputWidth, float outputHeight, float aspect);
};

}  // namespace ff
