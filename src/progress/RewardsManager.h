#pragma once
// The reward tables of the meta game. Two exist: one where projectiles cost ammunition and one
// where they are free.
#include <cstddef>
#include <vector>

#include "src/progress/RewardRecords.h"

namespace ff {

class RewardsManager {
public:
    // Sizes the menus are built for.
    static constexpr size_t kSupplyRewardCount = 7;
    static constexpr size_t kDailyRewardCount = 6;
    static constexpr size_t kBeginnerChestCount = 5;
    static constexpr size_t kMinLevelChestCount = 4;
    static constexpr int kMaxChestAmmoRewards = 3;  // ammunition grants one chest can hold

    std::vector<LevelReward> levelRewards;
    LoseReward loseLevelReward;
    std::vector<AdReward> supplyRewards;
    std::vector<AdReward> dailyRewards;
    ChestRewards weeklyChest;
    std::vector<ChestRewards> beginnerChests2;
    std::vector<CoinsOptions> coinOptions;
    std::vector<LevelChest> levelChests;

    // The row of a level; a level past the end of the table uses the last row, and a table
    // without rows (or a level below 0) pays nothing.
    LevelReward LevelRewardFor(int levelNumber) const {
        if (levelRewards.empty() || levelNumber < 0) return LevelReward{};
        const size_t row = static_cast<size_t>(levelNumber);
        return row < levelRewards.size() ? levelRewards[row] : levelRewards.back();
    }
};

}  // namespace ff
