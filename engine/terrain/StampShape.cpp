/*
 * Builds stamp shapes as square alpha pictures of a disc whose rim wobbles with the angle. The
 * shared shapes are each generated on first use and then live until the program ends, so pointers
 * to them stay valid.
 */
#include "engine/terrain/StampShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace ff {

StampShape::StampShape(int width, int height, std::vector<uint8_t> alpha) {
    // Bad sizes leave the shape empty, and Coverage then answers 0 everywhere.
    if (width <= 0 || height <= 0 || alpha.size() != static_cast<size_t>(width) * height) return;
    w = width;
    h = height;
    data = std::move(alpha);
}

StampShape StampShape::RoughDisc(int resolution, float roughness, uint32_t seed) {
    int n = std::max(resolution, 2);
    // A few sines of whole periods keep the rim closed and the shape the same for a given seed.
    float phase[3];
    uint32_t state = seed * 2654435761u + 1u;
    for (float& p : phase) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the fraction stays below 1 and the phase within
        // one turn.
        p = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f * kPi;
    }
    std::vector<uint8_t> alpha(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
            float angle = std::atan2(dy, dx);
            // The amplitudes add up to 0.5, which keeps the noise within 0 to 1.
            float noise = 0.5f + 0.2f * std::sin(5.0f * angle + phase[0]) +
                          0.15f * std::sin(9.0f * angle + phase[1]) +
                          0.15f * std::sin(14.0f * angle + phase[2]);
            // A roughness of 0.18 puts the rim between 0.41 and 0.5.
            float rim = 0.5f * (1.0f - roughness * Mathf::Clamp01(noise));
            // One texel of soft edge: coverage falls from 1 to 0 across the rim.
            float coverage = Mathf::Clamp01((rim - std::sqrt(dx * dx + dy * dy)) * n + 0.5f);
            alpha[static_cast<size_t>(y) * n + x] = static_cast<uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return StampShape(n, n, std::move(alpha));
}

const StampShape& StampShape::Crater() {
    static const StampShape shape = RoughDisc(64, 0.18f, 7);
    return shape;
}

const StampShape& StampShape::Hole() {
    // Zero roughness cancels the noise, so the seed has no effect.
    static const StampShape shape = RoughDisc(64, 0.0f, 0);
    return shape;
}

const StampShape& StampShape::DigStep() {
    static const StampShape shape = RoughDisc(32, 0.08f, 3);
    return shape;
}

}  // namespace ff
