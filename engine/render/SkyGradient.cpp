/*
 * Fills the viewport with one four-corner gradient quad at the lowest order of its layer; its
 * bounds stay the default empty box, so culling skips it.
 */
#include "engine/render/SkyGradient.h"

#include <limits>

#include "engine/render/Graphics.h"

namespace ff {

SkyGradient::SkyGradient() {
    sortingLayerName = "Background";
    sortingOrder = std::numeric_limits<int>::min();
}

void SkyGradient::Render(const RenderContext& context) {
    const Rect& v = context.view.viewport;
    Graphics::FillQuad({{v.x, v.y}, {v.x + v.width, v.y}, {v.x + v.width, v.y + v.height}, {v.x, v.y + v.height}},
                       {horizon, horizon, zenith, zenith});
}

}  // namespace ff
