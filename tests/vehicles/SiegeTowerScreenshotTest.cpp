// Screenshots of the siege tower on its boss stage: rolling at the player with the heart bar up,
// its hammer coming down on the player, its top coming down once the middle posts are shot away, and the
// wreck after the engine's burst.
#include <gtest/gtest.h>

#include "tests/vehicles/HeavyEnemyScreenshots.h"
#include "tests/vehicles/SiegeTowerFixture.h"

namespace ff {
namespace {

class SiegeTowerScreenshotTest : public test::HeavyEnemyScreenshots<test::SiegeTowerFixture> {};

TEST_F(SiegeTowerScreenshotTest, RollingCollapsingAndTheWreck) {
    ASSERT_NE(LoadTower(), nullptr);
    Capture("siege_tower_cold.png");
    tower->Alert();
    ASSERT_TRUE(RunUntil(2.0, [this] { return tower->wheelsMoving; }));
    Engine::RunForSeconds(2.0);
    Capture("siege_tower_rolling.png");
    ASSERT_TRUE(RunUntil(20.0, [this] { return tower->hammer() == HammerState::attackPlayer; }));
    ASSERT_TRUE(RunUntil(2.0, [this] { return tower->HammerTime() >= 0.4f; }));
    Capture("siege_tower_crushing.png");
    Destroy(Piece(5)->gameObject());
    Destroy(Piece(6)->gameObject());
    Engine::RunForSeconds(0.5);
    Capture("siege_tower_collapsing.png");
    for (int hit = 0; hit < kHp; ++hit) {
        tower->ReceiveDamage(1, {}, true);
        Engine::RunForSeconds(SiegeTower::kDamageWindow + 0.05);
    }
    ASSERT_TRUE(RunUntil(SiegeTower::kExplodeDelay + 0.5, [this] { return tower->engineExploded(); }));
    Engine::RunForSeconds(2.5);
    Capture("siege_tower_wreck.png");
}

}  // namespace
}  // namespace ff
