// The rocket car as the boss of its stage: its first engine hit wakes it and opens the heart bar
// with its health, each later engine hit takes a heart, and its death empties the bar, closes it
// and ends the level in a win. Screenshots of the car mid-fight with the bar on the HUD.
#include "src/projectiles/EnemyRocket.h"
#include "src/vehicles/BossHealthUI.h"
#include "tests/vehicles/ArmoredCarFixture.h"
#include "tests/vehicles/HeavyEnemyScreenshots.h"

namespace ff {
namespace {

class ArmoredCarBossTest : public test::ArmoredCarFixture {};

TEST_F(ArmoredCarBossTest, TheHeartBarCountsTheEngineHitsDownToTheWin) {
    ASSERT_NE(LoadCar(), nullptr);
    BossHealthUI* bar = BossHealthUI::Instance();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(LevelProgression::Instance()->IsBossStage());
    EXPECT_FALSE(bar->IsSetUp()) << "the bar waits for the car to wake";

    ExplodeAt(car->EnginePoint());
    ASSERT_TRUE(bar->IsSetUp());
    EXPECT_EQ(bar->HeartCount(), 3) << "three points are three whole hearts";
    Engine::RunForSeconds(1.5);
    EXPECT_EQ(bar->RemainingHp(), 2) << "the hit that woke the car took the first heart";

    ExplodeAt(car->transform()->position() + Vec2{-2.5f, 1.5f});
    Engine::RunForSeconds(0.5);
    EXPECT_EQ(bar->RemainingHp(), 2) << "the armour takes no heart";
    ExplodeAt(car->EnginePoint());
    Engine::RunForSeconds(1.1);
    EXPECT_EQ(bar->RemainingHp(), 1);
    ExplodeAt(car->EnginePoint());
    EXPECT_TRUE(car->isDead);
    Engine::RunForSeconds(0.5);
    EXPECT_EQ(bar->RemainingHp(), 0);
    ExpectTheBarClosesAndTheLevelIsWon(*bar);
}

class ArmoredCarScreenshotTest : public test::HeavyEnemyScreenshots<test::ArmoredCarFixture> {};

// After one engine hit: a rocket in the air over the patrol ground, the launcher tilted and two of
// three hearts on the HUD; then the wreck a moment after the explosion.
TEST_F(ArmoredCarScreenshotTest, TheCarMidFightWithItsHeartBarThenItsWreck) {
    ASSERT_NE(LoadCar(), nullptr);
    ExplodeAt(car->EnginePoint());
    ASSERT_TRUE(RunUntil(20.0, [] { return !GameObject::FindObjectsOfType<EnemyRocket>().empty(); }));
    Engine::RunForSeconds(0.3);
    Capture("armored_car_mid_fight.png");
    EXPECT_EQ(BossHealthUI::Instance()->RemainingHp(), 2);

    for (int hit = 0; hit < 2; ++hit) {
        car->DamageEnemy({}, {}, false, false, DamageKind::Nuke);
        Engine::RunForSeconds(ArmoredCar::kRearmDelay + 0.1);
    }
    Engine::RunForSeconds(ArmoredCar::kExplodeDelay - 1.1 + 0.25);
    Capture("armored_car_wreck.png");
}

}  // namespace
}  // namespace ff
