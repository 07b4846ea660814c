// The game as it ships, headless, from its own boot on a fresh save and through its own scenes:
// a new player's way into the tutorial level, its win and payout, what the save keeps over a
// restart, and a death's revive offer and lose panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/enemies/EnemyTemplates.h"
#include "src/level/EndPanelPayout.h"
#include "src/level/LevelLoader.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/services/ConsentSettings.h"
#include "tests/support/GameRunFixture.h"

namespace ff::test {
namespace {

// Adds nothing to GameRunFixture but a name to group these tests under; both drive the game
// through the fixture's player.
class FirstRunTest : public GameRunFixture {};

TEST_F(FirstRunTest, ANewPlayerWinsTheTutorialIsPaidRowOneAndFindsLevelTwoAfterARestart) {
    ASSERT_TRUE(player.ReachLevel());
    // The whole list is compared, so an extra, missing or repeated scene fails just as a wrong
    // order does.
    EXPECT_EQ(scenes, (std::vector<std::string>{"StartScene", "GDPRScene", "InitScene", "Intro", "Level"}));
    EXPECT_TRUE(ConsentSettings::IsGiven(PreferenceKeys::visiblToggleAnalytics))
        << "the question was answered";
    EXPECT_EQ(GameSession::CurrentLevel, 1);
    EXPECT_EQ(LevelLoader::Instance()->currentLevelName, "1");
    EXPECT_TRUE(Gunner()->Aiming().IsTutorialAiming()) << "level 1 is the tutorial";
    EXPECT_TRUE(Templates::Has(EnemyTemplates::kSword)) << "the swordsman can throw its sword";

    PlayerProgress* progress = PlayerProgress::Instance();
    // Row and gold are read before the battle because the payout is checked as a difference: 50
    // gold before and 80 after would mean 30 paid, whatever a fresh save starts with.
    const LevelReward row = progress->RewardsManager().LevelRewardFor(1);
    const int64_t goldBefore = progress->Gold();
    const LevelRun run = player.PlayLevel(2, 600.0);
    ASSERT_TRUE(run.won) << "shots " << run.shots;
    ASSERT_TRUE(Panel()->ResultShown() && Panel()->IsWin()) << "a win shows the end panel";
    ASSERT_TRUE(player.LeaveEndPanel(EndPanelExit::NextLevel));
    // The expected gold follows the rate this run earned, so the check holds however well the
    // scripted player did.
    const int64_t paid = EndPanelPayout::WinGold(row, run.rate, 0);
    EXPECT_EQ(progress->Gold() - goldBefore, paid);
    EXPECT_EQ(progress->NumberPassedLevels(), 1);

    // From here on the progress is asked for through Instance() again, as the pointer above was
    // taken before the restart; goldBefore is a plain number and stays usable.
    RestartGame();
    ASSERT_TRUE(player.ReachMenu());
    EXPECT_EQ(PlayerProgress::Instance()->Gold() - goldBefore, paid) << "the save keeps the payout";
    EXPECT_EQ(PlayerProgress::Instance()->NumberPassedLevels(), 1);
    ASSERT_TRUE(player.ReachLevel());
    EXPECT_EQ(GameSession::CurrentLevel, 2);
    EXPECT_EQ(LevelLoader::Instance()->currentLevelName, "2");
    const LevelRun second = player.PlayLevel(3, 600.0);
    EXPECT_TRUE(second.won) << "the same player goes on, its shots counted from 0: " << second.shots;
}

TEST_F(FirstRunTest, ADeathOffersARevivalOnceThenTheLosePanelAndEachLeadsOn) {
    ASSERT_TRUE(player.ReachLevel());
    Gunner()->Health().Die(false, Gunner()->transform()->position());
    ASSERT_TRUE(Within(10.0, [] { return Usable(Panel()->buttons().reviveBtn); })) << "the revive offer";
    Engine::RunForSeconds(0.7);
    ScriptedAimer::Tap(*Panel()->buttons().reviveBtn);
    ASSERT_TRUE(Within(20.0, [] { return Usable(Panel()->buttons().revivePopup->okBtn); }))
        << "the advertisement ran";
    ScriptedAimer::Tap(*Panel()->buttons().revivePopup->okBtn);
    // The condition is tested again and again while scenes may change, so Gunner() has to be
    // checked for null before its health and gate are read.
    ASSERT_TRUE(Within(20.0, [] { return Gunner() && !Gunner()->Health().IsDead() && Gunner()->Gate().IsReady(); }))
        << "the revival leads back into the battle";

    // A second death in the same level has to go straight to the result: the wait is for
    // ResultShown, and the phase is then checked not to be the revive offer.
    Gunner()->Health().Die(false, Gunner()->transform()->position());
    ASSERT_TRUE(Within(10.0, [] { return Panel()->ResultShown(); }));
    EXPECT_FALSE(Panel()->IsWin());
    EXPECT_NE(Panel()->phase(), EndGamePanel::Phase::ReviveOffer) << "once per level";
    ASSERT_TRUE(player.LeaveEndPanel(EndPanelExit::Restart));
    ASSERT_TRUE(player.ReachLevel()) << "the lose panel's restart leads into the level again";
    // A loss does not move the player on, so the restart has to lead into level 1 again and not
    // level 2.
    EXPECT_EQ(GameSession::CurrentLevel, 1);
}

}  // namespace
}  // namespace ff::test
