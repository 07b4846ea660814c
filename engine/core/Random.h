#pragma once
// The one seedable random generator. Ranges accept their bounds in either order.
#include <cstdint>

#include "engine/core/Math.h"

namespace ff {

class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform in [min(a,b), max(a,b)].
    static float Range(float a, float b);
    // Uniform integer in [min(a,b), max(a,b)); equal bounds give that bound.
    static int Range(int a, int b);
    static float value();  // [0, 1]
    static Vec2 insideUnitCircle();
    static bool Chance(float probability);
};

}  // namespace ff
