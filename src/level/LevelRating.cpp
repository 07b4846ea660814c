/*
 * Adds a health share and a share per star into one clamped number, keeping no state.
 */
#include "src/level/LevelRating.h"

#include <algorithm>

namespace ff {

float LevelRating::Rate(const LevelRatingInput& input) {
    if (input.allStarsEarned) return 1.0f;
    float rate = 0.0f;
    if (!input.hasRespawned && input.initialHealth > 0) {
        rate = kHealthShare * static_cast<float>(std::max(0, input.healthPoints)) /
               static_cast<float>(input.initialHealth);
    }
    for (bool taken : input.starsTaken) rate += taken ? kStarShare : 0.0f;
    // Three stars and full health sum to 0.99 + 0.1 = 1.09, hence the cap.
    return std::min(rate, 1.0f);
}

}  // namespace ff
