#pragma once
// A sky behind everything a camera draws: its whole viewport shaded from the horizon colour at
// the bottom to the zenith colour at the top. It stays put on the screen as the camera moves.
#include "engine/render/Renderer.h"

namespace ff {

class SkyGradient : public Renderer {
public:
    Color horizon = Color::FromHex("#d4ecf7");
    Color zenith = Color::FromHex("#5fa6dc");

    SkyGradient();

    void Render(const RenderContext& context) override;
};

}  // namespace ff
