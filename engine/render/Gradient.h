#pragma once
// Colour keys over a normalised time 0..1, blended linearly between keys.
#include <vector>

#include "engine/core/Math.h"

namespace ff {

struct GradientKey {
    float time = 0.0f;  // 0..1
    Color color;
};

struct Gradient {
    std::vector<GradientKey> keys;  // sorted by time; empty evaluates to white

    Color Evaluate(float t) const;
    static Gradient TwoColor(Color start, Color end) { return {{{0.0f, start}, {1.0f, end}}}; }
};

}  // namespace ff
