/*
 * Two picks that keep no state of their own: the caller stores the miss count and the shot index
 * between shots.
 */
#include "src/enemies/AimPick.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"

namespace ff {

int AimPick::DrawMissShots(int minMissShots, int maxMissShots) {
    const int low = std::min(minMissShots, maxMissShots);
    const int high = std::max(minMissShots, maxMissShots);
    // Range leaves out its upper int bound, and high + 1 would overflow here, so the draw is made
    // one lower and shifted back up.
    if (high == std::numeric_limits<int>::max()) return Random::Range(low - 1, high) + 1;
    return Random::Range(low, high + 1);
}

float AimPick::Next(int& shotIndex, int missShots, float minMissAngle, float maxMissAngle, float minAimAngle,
                    float maxAimAngle) {
    const bool miss = shotIndex <= missShots;
    // Stops at the maximum, as an overflow could bring the misses back.
    if (shotIndex < std::numeric_limits<int>::max()) shotIndex += 1;
    return miss ? Random::Range(minMissAngle, maxMissAngle) : Random::Range(minAimAngle, maxAimAngle);
}

}  // namespace ff
