/*
 * Checks shared enemy rules without a level: a fake enemy reports one death however often it is
 * hit, signed angles follow the chosen turning sense, and a drawn trajectory bends under gravity.
 */
#include "src/enemies/EnemyController.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

class EnemyContractTest : public test::EngineTest {};

TEST_F(EnemyContractTest, FakeEnemyDiesOnceFromAnyKind) {
    for (DamageKind kind : {DamageKind::Regular, DamageKind::NoPlayerDmg, DamageKind::Nuke}) {
        auto* enemy = GameObject::Create("Cage")->AddComponent<FakeEnemyController>();
        int deaths = 0;
        Subscription counted = enemy->enemyDied.Subscribe([&] { ++deaths; });
        enemy->DamageEnemy({1, 1}, {}, false, true, kind);
        enemy->DamageEnemy({1, 1}, {}, false, false, kind);  // a second hit in the same step
        EXPECT_TRUE(enemy->isDead);
        EXPECT_EQ(deaths, 1);
    }
}

// The flag only flips the sign: a vector a quarter turn counterclockwise from the reference gives
// 90 with it clear and -90 with it set.
TEST(AimMathTest, SignedAngleTable) {
    struct Case {
        bool clockwise;
        Vec2 vector;
        Vec2 reference;
        float expected;
    };
    const Case cases[] = {
        {true, {1, 0}, {1, 0}, 0.0f},     {true, {0, 1}, {1, 0}, -90.0f}, {false, {0, 1}, {1, 0}, 90.0f},
        {false, {-1, 0}, {1, 0}, 180.0f}, {true, {1, -1}, {1, 0}, 45.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AimMath::SignedAngle(c.clockwise, c.vector, c.reference), c.expected, 1e-3f)
            << c.vector.x << "," << c.vector.y;
    }
}

TEST(EnemyTrajectoryTest, StepsFallUnderGravity) {
    std::vector<Vec2> points = EnemyController::DrawTrajectory({0, 0}, {10, 0}, 1.0f, 50, 0.02f);
    ASSERT_EQ(points.size(), 50u);
    EXPECT_NEAR(points.back().x, 10.0f, 1e-3f);
    // Speed changes before position in a step, so the falls add up as 1 + 2 + ... + 50 = 1275
    // parts of 9.81 x 0.0004, about 5.0 units.
    EXPECT_NEAR(points.back().y, -9.81f * 0.02f * 0.02f * (50 * 51 / 2.0f), 1e-3f);
}

}  // namespace
}  // namespace ff
