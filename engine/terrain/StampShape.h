#pragma once
// The shape a stamp cuts or heals: a small alpha picture stretched over the stamp's rectangle.
// Coverage 1 removes (or restores) a texel fully, 0 leaves it alone.
#include <cstdint>
#include <vector>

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

}  // namespace ff
