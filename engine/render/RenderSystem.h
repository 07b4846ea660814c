#pragma once
// Draws every frame after LateUpdate: for each camera (by depth) its background, then every
// active renderer its culling mask selects, back to front; then the overlays (the interface
// canvas) in their order; then any screenshot requested; then the frame is shown.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"

namespace ff {

// Screen-space drawing after the world (canvases). Draw with the Graphics calls.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual void DrawOverlay() = 0;
};

class RenderSystem final : public EngineSystem {
public:
    // Starts the device when it is not running yet and hooks the system into the frame loop
    // (again after every Engine::Init, which drops systems). False when no device could start.
    static bool Install(const GraphicsDef& def = {});
    static void Uninstall();

    // Overlays draw in increasing order; equal orders in the order they were added.
    static void AddOverlay(RenderOverlay* overlay, int order = 0);
    static void RemoveOverlay(RenderOverlay* overlay);

    // Saves the next drawn frame (before it is shown) as a PNG.
    static void RequestScreenshot(const std::string& path);
    // Saves the frame drawn last; headless only (a window's shown frame cannot be read back).
    static bool SaveLastFrame(const std::string& path);
    // Whether the last requested screenshot was written.
    static bool LastScreenshotSaved();

    // Draws one frame now (the frame loop calls this through OnRender).
    static void RenderFrame();
    static int renderersDrawn();

    void OnRender() override;
    void OnSceneUnloaded() override;
};

}  // namespace ff
