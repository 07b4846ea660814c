// The game's last level ends on the robot giant's stage: entered the way the stages lead, the
// giant is its boss, and the first rocket that reaches it opens the heart bar (pictured as
// level_100_boss_stage.png).
#include <gtest/gtest.h>

#include "src/level/LevelProgression.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/GameSession.h"
#include "src/vehicles/BossHealthUI.h"
#include "src/vehicles/RobotBoss.h"
#include "tests/support/GameRunFixture.h"
#include "tests/support/ScreenshotFixture.h"

namespace ff::test {
namespace {

constexpr int kFinale = 100;
constexpr int kGiantHearts = 3;

bool GunnerReady() {
    PlayerController* gunner = PlayerDynamicHolder::Gunner();
    return gunner && gunner->Gate().IsReady();
}

RobotBoss* GiantOfTheStage() {
    for (EnemyController* enemy : LevelProgression::Instance()->GetCurrentStageEnemies()) {
        if (auto* robot = dynamic_cast<RobotBoss*>(enemy)) return robot;
    }
    return nullptr;
}

class FinaleTest : public WithScreenshots<GameRunFixture> {};

TEST_F(FinaleTest, TheLastLevelEndsOnTheRobotGiantsStageWithItsHeartBar) {
    ReachMapHavingPassed(kFinale - 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(player.ReachLevel());
    ASSERT_EQ(GameSession::CurrentLevel, kFinale);
    LevelProgression* progression = LevelProgression::Instance();
    ASSERT_NE(progression, nullptr);
    EXPECT_EQ(GiantOfTheStage(), nullptr) << "the giant waits for the last stage";
    // Stage by stage, as the next-stage button leads (the debug panel's way past the forts).
    for (int stage = 1; stage < progression->StageCount(); ++stage) {
        progression->PassStage(stage);
        ScriptedPlayer::RunUntil([] { return false; }, 0.5);  // the jump begins
        ASSERT_TRUE(ScriptedPlayer::RunUntil(GunnerReady, 10.0)) << stage;
    }
    EXPECT_TRUE(progression->IsBossStage());
    Ref<RobotBoss> giant(GiantOfTheStage());
    ASSERT_TRUE(giant);

    ScriptedAimer aimer;
    ASSERT_TRUE(aimer.FireAt(giant->CenterPoint()));
    ASSERT_TRUE(ScriptedPlayer::RunUntil(
        [] { return BossHealthUI::Instance() && BossHealthUI::Instance()->IsSetUp(); }, 10.0));
    EXPECT_EQ(BossHealthUI::Instance()->HeartCount(), kGiantHearts);
    ScriptedPlayer::RunUntil([] { return false; }, 1.0);
    EXPECT_TRUE(Shot("level_100_boss_stage.png"));
}

}  // namespace
}  // namespace ff::test
