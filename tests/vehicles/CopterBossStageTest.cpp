// The helicopter as the boss of its stage: the player's first hit wakes it and opens the heart bar
// with its health, engine bursts take hearts one window at a time, and its death empties the bar,
// closes it and ends the level in a win. Screenshots of it mid-fight, mouth open and gun out.
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/vehicles/BossHealthUI.h"
#include "tests/vehicles/CopterBossFixture.h"
#include "tests/vehicles/HeavyEnemyScreenshots.h"

namespace ff {
namespace {

class CopterBossStageTest : public test::CopterBossFixture {};

TEST_F(CopterBossStageTest, EngineBurstsEmptyTheHeartBarAndWinTheLevel) {
    ASSERT_NE(LoadCopter(), nullptr);
    BossHealthUI* bar = BossHealthUI::Instance();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(LevelProgression::Instance()->IsBossStage());
    EXPECT_FALSE(bar->IsSetUp()) << "the bar waits for the helicopter to wake";

    ExplodeAt(MouthPoint());
    ASSERT_TRUE(bar->IsSetUp()) << "a burst on the shut mouth costs nothing but wakes it";
    EXPECT_EQ(bar->HeartCount(), 3) << "set up with its health at the alert";
    Engine::RunForSeconds(1.5);
    EXPECT_EQ(bar->RemainingHp(), 3);

    for (int hit = 0; hit < 3; ++hit) {
        ASSERT_TRUE(RunUntil(1.5, [this] { return boss->windowOpen(); }));
        ExplodeAt(boss->EnginePoint());
        ExplodeAt(boss->EnginePoint());
    }
    ASSERT_TRUE(boss->isDead);
    Engine::RunForSeconds(0.5);
    EXPECT_EQ(bar->RemainingHp(), 0);
    ExpectTheBarClosesAndTheLevelIsWon(*bar);
}

class CopterBossScreenshotTest : public test::HeavyEnemyScreenshots<test::CopterBossFixture> {};

// After one engine hit: the ball just fired from the open mouth, and two of three hearts on the
// HUD; then the wreck falling apart.
TEST_F(CopterBossScreenshotTest, TheHelicopterMidFightThenItsWreck) {
    ASSERT_NE(LoadCopter(), nullptr);
    ExplodeAt(boss->EnginePoint());
    ASSERT_TRUE(RunUntil(12.0, [] { return !GameObject::FindObjectsOfType<EnemyCannonBallController>().empty(); }));
    Engine::RunForSeconds(0.15);
    Capture("copter_boss_mid_fight.png");
    EXPECT_EQ(BossHealthUI::Instance()->RemainingHp(), 2);

    for (int hit = 0; hit < 2; ++hit) {
        boss->DamageEnemy({}, {}, false, false, DamageKind::Nuke);
        Engine::RunForSeconds(CopterBoss::kDamageWindow + 0.1);
    }
    Capture("copter_boss_wreck.png");
}

}  // namespace
}  // namespace ff
