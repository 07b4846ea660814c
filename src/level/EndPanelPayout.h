#pragma once
// The sums the end panel pays, apart from its animations: which star rewards a level has already
// paid, the gold and gems of a win, the share of a loss and the step of the coin count-down.
// Every payout is computed here from the reward row, never read back from a text on screen.
#include <optional>

#include "src/progress/RewardRecords.h"

namespace ff {

class EndPanelPayout {
public:
    // Rates (compared in double precision) above which 3, 2 and 1 star rewards count as paid.
    static constexpr double kThreeStarsPaid = 0.99;
    static constexpr double kTwoStarsPaid = 0.66;
    static constexpr double kOneStarPaid = 0.33;
    // Rates from which a run lights (and pays) the first, second and third star.
    static constexpr float kFirstStar = 0.33f;
    static constexpr float kSecondStar = 0.66f;
    static constexpr float kThirdStar = 0.99f;
    static constexpr int kCoinSteps = 40;

    // 0 to 3: the star rewards a level's stored best rate has already earned; none gives 0.
    static int UnlockedRewards(std::optional<float> bestRate);
    // GoldReward plus the first and second star's gold when this rate reaches them and they
    // were not paid before (saturating).
    static int WinGold(const LevelReward& row, float rate, int unlockedRewards);
    // The gems the third star pays: Star_3_reward + GemsReward, or 0 when this rate does not
    // reach it or it was paid before.
    static int ThirdStarGems(const LevelReward& row, float rate, int unlockedRewards);
    // floor(LoseCoef x (stageIndex / stageCount x GoldReward)) + Const in single precision; a
    // level with no stages pays 0.
    static int LoseGold(const LevelReward& row, const LoseReward& rule, int stageIndex, int stageCount);
    // The amount taken off per tick when a shown reward counts down: reward / 40, at least 1.
    static int CoinStep(int reward);
};

}  // namespace ff
