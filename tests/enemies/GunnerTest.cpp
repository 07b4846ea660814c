// The musket gunner headless: it sleeps through everything until the player's first hit, then
// sweeps its barrel onto the spot above the player and its balls reach and hurt the player; a
// miss chance of 0 keeps them short or long. Its wooden shield takes the first hit whole and the
// next one kills; an electric hit kills through the shield.
#include "src/enemies/Gunner.h"
#include "src/enemies/InfantryTemplates.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

// Runs a single gunner at the origin against a player 22 units to its left. The first two tests
// set the hit chances to 100 or 0, which removes luck from the result, then raise the player's
// attackedCastleEvent and follow the gunner from waking through aiming to the effect on the
// player's health. The other two call DamageEnemy directly to test the shield, where the time
// between hits matters as much as their number.
class GunnerTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        EnemyGround(-40, 20);
        player = MakePlayer({-22, 0});
        player.player->Health().SetHealthPoints(1000);
    }
    Gunner* Place(std::map<std::string, float> tuning) {
        auto* gunner = PlaceEnemy<Gunner>(InfantryTemplates::kGunner, {0, 0}, std::move(tuning));
        EXPECT_NE(gunner, nullptr);
        return gunner;
    }
    // Counts the balls present in the scene at this moment, not the shots fired so far.
    static int BallsFlying() {
        return static_cast<int>(GameObject::FindObjectsOfType<EnemyCannonBallController>().size());
    }
    // Frames until the condition holds (at most seconds of game time).
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    TestPlayer player;
};

TEST_F(GunnerTest, SleepsUntilTheFirstHitThenItsBallsReachThePlayer) {
    // All three chances are set, so every shot that draws on one of them is meant to hit.
    Gunner* gunner = Place({{"hitProbability1", 100}, {"hitProbability2", 100}, {"hitProbability3", 100}});
    Run(5.0);
    EXPECT_EQ(gunner->state(), GunnerState::sleeping);
    EXPECT_EQ(BallsFlying(), 0);
    EXPECT_EQ(player.player->Health().HealthPoints(), 1000);

    player.player->attackedCastleEvent.Raise();
    // No frame has passed since the event, so the state must change within the call.
    EXPECT_EQ(gunner->state(), GunnerState::alertFromSleep);
    ASSERT_TRUE(RunUntil([&] { return gunner->isLocked(); }, 12.0f)) << "the sweep lines up with the player";
    EXPECT_EQ(gunner->state(), GunnerState::shoot);
    EXPECT_LE(gunner->shotSpeed(), 45.0f + 2.0f);
    ASSERT_TRUE(RunUntil([&] { return player.player->Health().HealthPoints() < 1000; }, 6.0f))
        << "the first ball hurts the player";
    // The loss must equal one ball's damage, so a ball that touches both body and head may count
    // only once.
    EXPECT_EQ(player.player->Health().HealthPoints(), 1000 - gunner->playerDamageMain);
    // Health must fall below the level left by the first ball, which takes a second hit.
    ASSERT_TRUE(RunUntil(
        [&] { return player.player->Health().HealthPoints() < 1000 - gunner->playerDamageMain; }, 15.0f))
        << "and it reloads and shoots again";
    // The number stands at 3 once two shots are fired, so it runs one ahead of the balls.
    EXPECT_GE(gunner->shotNumber(), 3);
}

TEST_F(GunnerTest, ShotsMeantToMissLeaveThePlayerUnhurt) {
    Gunner* gunner = Place({{"hitProbability1", 0}, {"hitProbability2", 0}, {"hitProbability3", 0}});
    Run(0.6);
    player.player->attackedCastleEvent.Raise();
    ASSERT_TRUE(RunUntil([&] { return gunner->shotNumber() >= 3; }, 30.0f)) << "two shots fired";
    // The last ball may still be in the air, so it gets 3 seconds to land before the health is
    // read.
    Run(3.0);
    EXPECT_EQ(player.player->Health().HealthPoints(), 1000);
}

TEST_F(GunnerTest, TheShieldTakesTheFirstHitWholeAndTheNextKills) {
    Gunner* gunner = Place({{"hasProtection", 1}, {"isSleeping", 0}});
    Run(0.6);
    player.player->attackedCastleEvent.Raise();
    ASSERT_TRUE(RunUntil([&] { return gunner->state() == GunnerState::squatIdle; }, 3.0f))
        << "it crouches behind the shield";
    int deaths = 0;
    // The handler refers to the local counter, which is declared first and so outlives the
    // subscription.
    Subscription died = gunner->enemyDied.Subscribe([&] { ++deaths; });
    gunner->DamageEnemy({0, 1}, {-3, 1}, false, false, DamageKind::Regular);
    EXPECT_FALSE(gunner->isDead);
    // The protection is lost within the call, while the shield objects disappear on the next
    // frame.
    EXPECT_FALSE(gunner->hasProtection);
    // No time has passed since the first hit, so this one is ignored even though the protection is
    // already gone.
    gunner->DamageEnemy({0, 1}, {-3, 1}, false, false, DamageKind::Regular);
    EXPECT_FALSE(gunner->isDead) << "a second hit within 0.1 s counts as the same";
    Frames(1);
    EXPECT_FALSE(gunner->shield) << "the whole shield is gone";
    EXPECT_FALSE(gunner->shield_part_1);
    EXPECT_FALSE(gunner->shield_part_2);
    // Together with the frame above, about 0.17 seconds have passed since the first hit, which is
    // beyond the 0.1 seconds in which hits count as one.
    Run(0.15);
    gunner->DamageEnemy({0, 1}, {-3, 1}, false, false, DamageKind::Regular);
    EXPECT_TRUE(gunner->isDead);
    // Three hits must announce one death: the first two leave the gunner alive.
    EXPECT_EQ(deaths, 1);
}

TEST_F(GunnerTest, AnElectricHitKillsAProtectedGunner) {
    Gunner* gunner = Place({{"hasProtection", 1}});
    Run(0.2);
    // The fourth argument marks the hit as electric. The shield test passes false there, and its
    // first hit costs the shield instead of the gunner's life.
    gunner->DamageEnemy({}, {}, false, true, DamageKind::Regular);
    EXPECT_TRUE(gunner->isDead);
}

}  // namespace
}  // namespace ff
