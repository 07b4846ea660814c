// The end panel's sums: star rewards already paid, a win's gold and gems, a loss's share and the
// coin count-down step.
#include <gtest/gtest.h>

#include "src/level/EndPanelPayout.h"

namespace ff {
namespace {

// Sets the five fields the sums use. The arguments run gold, gems, then the three stars, all plain
// ints, so a swapped pair would compile without complaint.
LevelReward Row(int gold, int gems, int star1, int star2, int star3) {
    LevelReward row;
    row.GoldReward = gold;
    row.GemsReward = gems;
    row.Star_1_reward = star1;
    row.Star_2_reward = star2;
    row.Star_3_reward = star3;
    return row;
}

// The stored best rate tells how many star rewards were paid: one from 0.33, two from 0.66, three
// from 0.99. No stored rate and a rate of 0 both mean that none was paid.
TEST(EndGamePayout, StarRewardsAlreadyPaidFollowTheStoredBestRate) {
    const struct {
        std::optional<float> best;
        int unlocked;
    } cases[] = {
        {std::nullopt, 0}, {0.1f, 0},  {0.33f, 1},  // 0.33f widens to a little above the double 0.33
        {0.43f, 1},        {0.66f, 2}, {0.76f, 2}, {0.99f, 3}, {1.0f, 3}, {0.0f, 0},
    };
    for (const auto& row : cases) {
        // The trace prints -1 for a level without a stored rate, which no real row uses.
        SCOPED_TRACE(row.best ? *row.best : -1.0f);
        EXPECT_EQ(EndPanelPayout::UnlockedRewards(row.best), row.unlocked);
    }
}

// A star pays when the rate reaches it and it lies above the unlocked count. Rate 0.76 with one
// unlocked gives 100 + 50 = 150 gold. Rate 1.0 with none unlocked gives 100 + 30 + 50 = 180 gold
// and 2 + 5 = 7 gems.
TEST(EndGamePayout, AWinPaysTheBaseAndTheStarsNotPaidBefore) {
    const LevelReward row = Row(100, 5, 30, 50, 2);
    const struct {
        const char* name;
        float rate;
        int unlocked;
        int gold;
        int gems;
    } cases[] = {
        {"first win, no star", 0.1f, 0, 100, 0},
        {"first win, one star", 0.43f, 0, 130, 0},
        {"first win, two stars", 0.76f, 0, 180, 0},
        {"first win, three stars", 1.0f, 0, 180, 7},
        {"won before with one star, now two", 0.76f, 1, 150, 0},
        {"won before with two stars, now three", 0.99f, 2, 100, 7},
        {"won before with three stars", 1.0f, 3, 100, 0},
        {"won before with two stars, now one", 0.43f, 2, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EndPanelPayout::WinGold(row, c.rate, c.unlocked), c.gold);
        EXPECT_EQ(EndPanelPayout::ThirdStarGems(row, c.rate, c.unlocked), c.gems);
    }
}

// The gold adds up to 4,000,000,001 and the gems to 4,000,000,000. Both exceed an int, so the
// result must stop at its largest value and not wrap to a negative payment.
TEST(EndGamePayout, TheSumsSaturateInsteadOfOverflowing) {
    const LevelReward row = Row(2'000'000'000, 2'000'000'000, 2'000'000'000, 1, 2'000'000'000);
    EXPECT_EQ(EndPanelPayout::WinGold(row, 1.0f, 0), 2'147'483'647);
    EXPECT_EQ(EndPanelPayout::ThirdStarGems(row, 1.0f, 0), 2'147'483'647);
}

// The stage index counts from 0, so it equals the number of stages cleared before the loss. A
// stage count of 0 cannot be divided by and pays 0, without the constant.
TEST(EndGamePayout, ALossPaysItsShareOfTheStagesPlayed) {
    const struct {
        int gold;
        float coefficient;
        int constant;
        int stageIndex;
        int stageCount;
        int paid;
    } cases[] = {
        {300, 0.5f, 10, 1, 3, 60},                            // floor(0.5 x (1/3 x 300)) + 10
        {170, 0.7f, 10, 2, 5, 57},                            // floor(0.7 x 68) + 10
        {300, 0.5f, 10, 0, 3, 10},                            // the first stage pays the constant
        {300, 0.5f, 10, 0, 0, 0},                             // a level with no stages pays nothing
        {300, 0.5f, 10, 2, 0, 0},  {65, 0.5f, 10, 1, 2, 26},  // floor(16.25) + 10
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stageIndex << " of " << c.stageCount);
        LoseReward rule;
        rule.LoseCoef = c.coefficient;
        rule.Const = c.constant;
        EXPECT_EQ(EndPanelPayout::LoseGold(Row(c.gold, 0, 0, 0, 0), rule, c.stageIndex, c.stageCount),
                  c.paid);
    }
}

// The step is the reward divided by 40, cut towards zero, and a result of 0 becomes 1 so that the
// count always moves. So 79 gives 1, 80 gives 2, -39 is cut to 0 and gives 1, and -80 gives -2.
TEST(EndGamePayout, TheCountDownTakesAFortiethOrOne) {
    const struct {
        int reward;
        int step;
    } cases[] = {{0, 1}, {1, 1}, {39, 1}, {40, 1}, {79, 1}, {80, 2}, {400, 10}, {-39, 1}, {-80, -2}};
    for (const auto& c : cases) EXPECT_EQ(EndPanelPayout::CoinStep(c.reward), c.step) << c.reward;
}

}  // namespace
}  // namespace ff
