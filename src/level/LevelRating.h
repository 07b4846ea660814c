#pragma once
// The win rating: 0 to 1 from the stars taken in this run and the health left. A level once won
// with all three stars in one run rates 1 on every later win.
#include <array>

namespace ff {

struct LevelRatingInput {
    bool allStarsEarned = false;  // the stored "Star{level}" flag
    std::array<bool, 3> starsTaken{};
    bool hasRespawned = false;  // the player was revived in this level: the health part is 0
    int healthPoints = 0;
    int initialHealth = 0;  // health at the level's first frame
};

class LevelRating {
public:
    static constexpr float kHealthShare = 0.1f;
    static constexpr float kStarShare = 0.33f;

    // min(1, 0.1 x health / initial health + 0.33 per star); an initial health of 0 or less
    // gives no health part.
    static float Rate(const LevelRatingInput& input);
};

}  // namespace ff
