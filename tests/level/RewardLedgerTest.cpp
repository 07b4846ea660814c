// A run's accounts: the reward table's payout for each way a level ends, and a short run from a
// fresh save through the real game whose wallet and star total end where the table says.
#include <gtest/gtest.h>

#include "src/level/LevelProgression.h"
#include "src/level/RewardLedger.h"
#include "src/progress/CatalogueLoader.h"
#include "src/progress/GameSession.h"
#include "tests/support/GameRunFixture.h"

namespace ff::test {
namespace {

// Checks the money and stars a level pays, first against a small table built by hand and then in a
// run through the real game. RewardLedger::Payout gives the amount for one outcome; a ledger adds
// such amounts up between BeginLevel, which takes the wallet before a level, and EndLevel, which
// takes it afterwards. Rows are indexed by level number, so the table has two and leaves row 0 at
// its defaults.
RewardsManager OneLevelTable() {
    RewardsManager table;
    table.levelRewards.resize(2);
    LevelReward& row = table.levelRewards[1];
    row.GoldReward = 100;
    row.GemsReward = 4;
    row.Star_1_reward = 20;
    row.Star_2_reward = 30;
    row.Star_3_reward = 2;
    table.loseLevelReward = {0.5f, 10};
    return table;
}

TEST(RewardLedger, EachEndOfALevelPaysWhatTheTableGivesIt) {
    // An outcome lists level, won, lost, rate, stages passed and stages in all; an empty
    // bestBefore means the level was not won before. A first win with three stars pays 100 + 20 +
    // 30 = 150 gold and 4 + 2 = 6 gems, while one star pays 100 + 20 = 120 gold and no gems. A
    // loss pays the fixed 10 plus half the level's gold scaled by the stages passed: 10 + 100 *
    // 0.5 * 1/2 = 35.
    const struct {
        const char* what;
        LevelOutcome outcome;
        std::optional<float> bestBefore;
        Wallet paid;
    } cases[] = {
        {"a first win with three stars", {1, true, false, 1.0f, 2, 2}, std::nullopt, {150, 6}},
        {"a first win with one star", {1, true, false, 0.4f, 2, 2}, std::nullopt, {120, 0}},
        {"a first win with no star", {1, true, false, 0.1f, 2, 2}, std::nullopt, {100, 0}},
        {"a better replay pays the stars still owed", {1, true, false, 1.0f, 2, 2}, 0.4f, {130, 6}},
        {"a replay once every star is paid", {1, true, false, 1.0f, 2, 2}, 1.0f, {100, 0}},
        {"a loss in the second of two stages", {1, false, true, 0.0f, 1, 2}, std::nullopt, {35, 0}},
        {"a loss in the first stage", {1, false, true, 0.0f, 0, 2}, std::nullopt, {10, 0}},
        {"a level left unfinished", {1, false, false, 0.0f, 1, 2}, std::nullopt, {0, 0}},
    };
    const RewardsManager table = OneLevelTable();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(RewardLedger::Payout(table, row.outcome, row.bestBefore), row.paid);
    }
}

TEST(RewardLedger, MoneyFromOutsideTheLevelsAndTheStarsOfTheBestWinsAddUp) {
    RewardLedger ledger(OneLevelTable(), {50, 1}, 2);
    // The ledger opened with 50 gold and the level begins with 80, so the difference of 30 is
    // booked as money from outside.
    ledger.BeginLevel(1, {80, 1}, std::nullopt);  // a chest paid 30 gold on the way
    ledger.EndLevel({1, true, false, 0.4f, 2, 2}, {200, 1});
    ledger.BeginLevel(1, {200, 1}, 0.4f);
    // Going from one star to three pays 100 + 30 gold and 6 gems, which takes the wallet from
    // {200, 1} to {330, 7}.
    ledger.EndLevel({1, true, false, 1.0f, 2, 2}, {330, 7});
    EXPECT_EQ(ledger.Outside(), (Wallet{30, 0}));
    EXPECT_EQ(ledger.PredictedWallet(), (Wallet{330, 7}));
    EXPECT_EQ(ledger.PredictedStars(), 2 + 3) << "the better win counts, not both";
}

class RunRewardsTest : public GameRunFixture {};

// Level 1, level 1 again, then levels 2 and 3: the replay pays only what the first win left unpaid
// (level 1, the tutorial's one shot, is always won with three stars).
TEST_F(RunRewardsTest, AShortRunFromAFreshSaveEndsWithTheWalletAndStarsTheTablePredicts) {
    ASSERT_TRUE(player.ReachMenu());
    // Opened at the menu, before any level is played, so its starting wallet and stars hold
    // nothing this run has earned.
    RewardLedger ledger(CatalogueLoader::LoadRewards(RewardLedger::TableFileOfPlayer()), Wallet::OfPlayer(),
                        PlayerProgress::Instance()->StarsAmount());
    // Each exit is taken after a win, so the levels played are 1, 1, 2 and 3; the last exit only
    // leaves the panel.
    for (const EndPanelExit exit :
         {EndPanelExit::Restart, EndPanelExit::NextLevel, EndPanelExit::NextLevel, EndPanelExit::NextLevel}) {
        ASSERT_TRUE(player.ReachLevel());
        const int level = GameSession::CurrentLevel;
        SCOPED_TRACE(level);
        // The stored rate has to be read before playing, because a win may replace it and hide
        // which stars were still owed.
        ledger.BeginLevel(level, Wallet::OfPlayer(), RewardLedger::StoredBestRate(level));
        const int stages = LevelProgression::Instance()->StageCount();
        const LevelRun run = player.PlayLevel(7, 600.0);
        ASSERT_TRUE(run.won);
        // The condition never holds, so the full 3 seconds run and the wallet read next includes
        // the payout.
        ScriptedPlayer::RunUntil([] { return false; }, 3.0);  // the payout
        ledger.EndLevel({level, run.won, run.lost, run.rate, run.stagesPassed, stages}, Wallet::OfPlayer());
        EXPECT_EQ(ledger.Entries().back().paid, ledger.Entries().back().predicted)
            << "paid " << ledger.Entries().back().paid.Describe() << ", the table "
            << ledger.Entries().back().predicted.Describe();
        ASSERT_TRUE(player.LeaveEndPanel(exit));
    }
    ASSERT_TRUE(player.ReachMenu());
    ASSERT_EQ(ledger.Entries().size(), 4u);
    EXPECT_EQ(ledger.Entries()[0].outcome.level, 1);
    EXPECT_EQ(ledger.Entries()[1].outcome.level, 1);
    EXPECT_EQ(ledger.Entries()[3].outcome.level, 3);
    EXPECT_GT(ledger.Entries()[0].paid.gems, 0) << "level 1's first win pays its third star";
    EXPECT_EQ(ledger.Entries()[1].paid.gems, 0) << "and its replay does not";
    // Compared once more back at the menu, so money paid after the last EndLevel would show up as
    // a difference.
    EXPECT_EQ(Wallet::OfPlayer(), ledger.PredictedWallet())
        << Wallet::OfPlayer().Describe() << " against " << ledger.PredictedWallet().Describe();
    EXPECT_EQ(PlayerProgress::Instance()->StarsAmount(), ledger.PredictedStars());
}

}  // namespace
}  // namespace ff::test
