#pragma once
// The interface in the frame loop: at the start of each frame it reads this frame's input, lays
// the canvases out and lets the event system send pointer events (before any Update); after the
// world is drawn it lays them out again and draws the screen canvases over it.
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace ff {

class UiSystem final : public EngineSystem, public RenderOverlay {
public:
    // Hooks the interface into the frame loop (again after every Engine::Init, which drops systems).
    static void Install();
    static void Uninstall();

    void OnInput() override;
    void DrawOverlay() override;
};

}  // namespace ff
