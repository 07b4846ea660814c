// The robot giant as the boss of its stage: the first blast wakes it and opens the heart bar
// with its health, every later blast takes a half heart, its death empties and closes the bar and
// ends the level in a win. Screenshots of the robot walking at the player behind its shield, and
// of it sparking without it, with the bar on the HUD.
#include <gtest/gtest.h>

#include "src/vehicles/BossHealthUI.h"
#include "tests/vehicles/HeavyEnemyScreenshots.h"
#include "tests/vehicles/RobotBossFixture.h"

namespace ff {
namespace {

class RobotBossStageTest : public test::RobotBossFixture {};

TEST_F(RobotBossStageTest, BlastsEmptyTheHeartBarAndWinTheLevel) {
    ASSERT_NE(LoadRobot(), nullptr);
    BossHealthUI* bar = BossHealthUI::Instance();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(LevelProgression::Instance()->IsBossStage());
    EXPECT_FALSE(bar->IsSetUp()) << "the bar waits for the robot to wake";

    ExplodeOnRobot();
    EXPECT_FALSE(robot->hasShield()) << "the first blast breaks the shield";
    ASSERT_TRUE(bar->IsSetUp());
    EXPECT_EQ(bar->HeartCount(), 3) << "six points are three hearts of two halves";
    ASSERT_TRUE(RunUntil(2.0, [bar] { return bar->RemainingHp() == kHealth - 1; }));

    for (int left = kHealth - 2; left >= 1; --left) {
        Engine::RunForSeconds(0.3);
        ExplodeOnRobot();
        EXPECT_EQ(robot->health, left);
        EXPECT_TRUE(RunUntil(1.0, [bar, left] { return bar->RemainingHp() == left; })) << left;
    }
    Engine::RunForSeconds(0.3);
    ExplodeOnRobot();
    EXPECT_TRUE(robot->isDead);
    Engine::RunForSeconds(0.5);
    EXPECT_EQ(bar->RemainingHp(), 1) << "the killing blow takes no half of its own: the bar empties";
    for (const BossHeart& heart : bar->Hearts()) {
        EXPECT_FALSE(heart.hasLeftHalf);
        EXPECT_FALSE(heart.hasRightHalf);
    }
    ExpectTheBarClosesAndTheLevelIsWon(*bar);
}

class RobotBossScreenshotTest : public test::HeavyEnemyScreenshots<test::RobotBossFixture> {};

TEST_F(RobotBossScreenshotTest, TheRobotOnItsStageWithAndWithoutItsShieldThenItsBurst) {
    ASSERT_NE(LoadRobot(), nullptr);
    Capture("robot_asleep.png");
    robot->Alert();
    ASSERT_TRUE(RunUntil(4.0, [this] { return robot->WalksNow(); }));
    Engine::RunForSeconds(1.0);
    Capture("robot_walking.png");
    ExplodeOnRobot();
    Engine::RunForSeconds(0.4);
    Capture("robot_shield_broken.png");
    for (int hit = 0; hit < kHealth - 1; ++hit) {
        Engine::RunForSeconds(0.2);
        Hit();
    }
    ASSERT_TRUE(robot->isDead);
    Engine::RunForSeconds(RobotBoss::kExplodeDelay + 0.25);
    Capture("robot_burst.png");
}

}  // namespace
}  // namespace ff
