#pragma once
// An orthographic 2D camera. Its object's position is the centre of the view; it draws into the
// letterboxed design viewport of the output (or a part of it, see rect). Screen points are
// output pixels from the bottom-left, as in Graphics.h.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/OrthographicView.h"

namespace ff {

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float orthographicSize = 18.0f;  // world units: half the visible height
    Color backgroundColor = Color::FromHex("#8fc3e8");
    bool clearBackground = true;  // fill its viewport with backgroundColor before drawing
    int cullingMask = -1;         // physics layers it draws
    float depth = 0.0f;           // cameras draw in increasing depth
    Rect rect{0, 0, 1, 1};        // normalised part of the design viewport

    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> AllCameras();

    OrthographicView View() const;
    float aspect() const { return View().aspect(); }
    Rect pixelRect() const { return View().viewport; }
    Vec2 WorldToScreenPoint(Vec2 world) const { return View().WorldToScreenPoint(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return View().ScreenToWorldPoint(screen); }
    Vec2 WorldToViewportPoint(Vec2 world) const { return View().WorldToViewportPoint(world); }
    Vec2 ViewportToWorldPoint(Vec2 viewportPoint) const { return View().ViewportToWorldPoint(viewportPoint); }
};

}  // namespace ff
