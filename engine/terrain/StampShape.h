#pragma once
// The shape a stamp cuts or heals: a small alpha picture stretched over the stamp's rectangle.
// Coverage 1 removes (or restores) a texel fully, 0 leaves it alone.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

class StampShape {
public:
    StampShape() = default;
    // `alpha` holds width * height values, rows from the bottom.
    StampShape(int width, int height, std::vector<uint8_t> alpha);

    int width() const { return w; }
    int height() const { return h; }
    bool empty() const { return w == 0 || h == 0; }

    // Bilinear coverage in [0, 1] at (u, v) of the unit square, (0, 0) bottom-left; 0 outside it.
    // Inline: a stamp asks for it at every texel it covers.
    float Coverage(float u, float v) const;

    // The shared shapes of the game's stamps, made once: a crater with a ragged rim, a clean round
    // hole (holes in metal), and the round step a digging projectile cuts at each dig.
    static const StampShape& Crater();
    static const StampShape& Hole();
    static const StampShape& DigStep();

    // A disc filling the unit square whose rim radius (0.5 = touching the sides) varies with the
    // angle as 0.5 * (1 - roughness * noise), noise in [0, 1]; `resolution` texels across.
    static StampShape RoughDisc(int resolution, float roughness, uint32_t seed);

private:
    int w = 0;
    int h = 0;
    std::vector<uint8_t> data;
};

inline float StampShape::Coverage(float u, float v) const {
    if (empty() || !(u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f)) return 0.0f;
    // Texel centres sit at (i + 0.5) / w; beyond the outermost centres the edge texels extend.
    float fx = Mathf::Clamp(u * w - 0.5f, 0.0f, static_cast<float>(w - 1));
    float fy = Mathf::Clamp(v * h - 0.5f, 0.0f, static_cast<float>(h - 1));
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    float tx = fx - x0, ty = fy - y0;
    const uint8_t* bottom = data.data() + static_cast<size_t>(y0) * w;
    const uint8_t* top = data.data() + static_cast<size_t>(y1) * w;
    float low = bottom[x0] + (bottom[x1] - bottom[x0]) * tx;
    float high = top[x0] + (top[x1] - top[x0]) * tx;
    return (low + (high - low) * ty) * (1.0f / 255.0f);
}

}  // namespace ff
