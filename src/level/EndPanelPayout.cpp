/*
 * Turns rates and reward rows into amounts without keeping any state, summing in wider types and
 * saturating on the way back to int.
 */
#include "src/level/EndPanelPayout.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace ff {

int EndPanelPayout::UnlockedRewards(std::optional<float> bestRate) {
    if (!bestRate) return 0;
    // 0.33f, 0.66f and 0.99f widen to slightly more than the double limits, so a best rate stored
    // exactly at a star's threshold counts as paid.
    const double rate = static_cast<double>(*bestRate);
    if (rate > kThreeStarsPaid) return 3;
    if (rate > kTwoStarsPaid) return 2;
    if (rate > kOneStarPaid) return 1;
    return 0;
}

int EndPanelPayout::WinGold(const LevelReward& row, float rate, int unlockedRewards) {
    int64_t gold = row.GoldReward;
    if (rate >= kFirstStar && unlockedRewards == 0) gold += row.Star_1_reward;
    // With one star paid before, a rate of 0.7 adds only the second star's gold.
    if (rate >= kSecondStar && unlockedRewards <= 1) gold += row.Star_2_reward;
    return Mathf::SaturatingToInt(static_cast<double>(gold));
}

int EndPanelPayout::ThirdStarGems(const LevelReward& row, float rate, int unlockedRewards) {
    if (rate < kThirdStar || unlockedRewards > 2) return 0;
    return Mathf::SaturatingToInt(static_cast<double>(int64_t{row.Star_3_reward} + row.GemsReward));
}

int EndPanelPayout::LoseGold(const LevelReward& row, const LoseReward& rule, int stageIndex, int stageCount) {
    if (stageCount <= 0) return 0;
    const float share = static_cast<float>(stageIndex) / static_cast<float>(stageCount);
    // Stage 1 of 4, 100 gold, coefficient 0.5 and Const 5: 12.5 floors to 12, which pays 17.
    const float bracket = rule.LoseCoef * (share * static_cast<float>(row.GoldReward));
    const double gold = std::floor(static_cast<double>(bracket)) + static_cast<double>(rule.Const);
    return Mathf::SaturatingToInt(gold);
}

int EndPanelPayout::CoinStep(int reward) {
    // 130 gives 3; 39 would divide to 0, so it gives 1.
    if (reward >= kCoinSteps || reward <= -kCoinSteps) return reward / kCoinSteps;
    return 1;
}

}  // namespace ff
