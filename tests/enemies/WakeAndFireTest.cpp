// When the foot enemies wake: the player's attacked event is heard from 0.5 s after start, the
// platform's respawn event wakes an enemy put back to sleep, and fire wakes everyone, once.
#include "src/enemies/GretchinArcher.h"
#include "src/projectiles/ParticleEmitterSetup.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

class WakeAndFireTest : public EnemyTest {
protected:
    // The base set-up must come first, since the ground and the player are made in the scene it
    // prepares. Both stand ready before any test places its archer.
    void SetUp() override {
        EnemyTest::SetUp();
        EnemyGround(-20, 20);
        player = MakePlayer({-15, 0});
    }
    TestPlayer player;
};

// The two raises at 0.3 s and 0.6 s lie on either side of the half second, so the same event is
// first ignored and then obeyed.
TEST_F(WakeAndFireTest, TheAttackIsHeardOnlyFromHalfASecondAfterStart) {
    auto* archer = PlaceEnemy<GretchinArcher>(EnemyTemplates::kArcher, {0, 0});
    Run(0.3);
    player.player->attackedCastleEvent.Raise();
    EXPECT_FALSE(archer->alertedNow()) << "too young to listen";
    Run(0.3);
    player.player->attackedCastleEvent.Raise();
    EXPECT_TRUE(archer->alertedNow());
    EXPECT_EQ(archer->state(), BowState::alertFromSleep) << "the archer slept";
}

TEST_F(WakeAndFireTest, ARevivedPlayerWakesAnEnemyPutBackToSleep) {
    auto* archer = PlaceEnemy<GretchinArcher>(EnemyTemplates::kArcher, {0, 0}, {{"idleType", 5}});
    Run(0.6);
    player.player->attackedCastleEvent.Raise();
    ASSERT_TRUE(archer->alertedNow());
    // ReAlert clears the alert, so the respawn event alone must account for the archer being awake
    // at the end.
    archer->ReAlert();
    EXPECT_FALSE(archer->alertedNow());
    player.platform->respawnPlayer.Raise();
    EXPECT_TRUE(archer->alertedNow());
}

// Fire wakes the others by raising the player's attacked event, which is counted here. The hits
// come at 0.2 s, when the archer is still too young to hear that event, and both fall in the same
// frame, so a count of 1 shows that the second is dropped.
TEST_F(WakeAndFireTest, TheFirstFireHitWakesEveryoneBurnsAndJumpsTheSecondDoesNothing) {
    ParticleEmitter* effects = BuildParticleEmitter();
    auto* archer = PlaceEnemy<GretchinArcher>(EnemyTemplates::kArcher, {0, 0}, {{"idleType", 5}});
    Run(0.2);
    int attacks = 0;
    Subscription heard = player.player->attackedCastleEvent.Subscribe([&] { ++attacks; });
    archer->BodyParticleHitChild(nullptr);
    archer->BodyParticleHitChild(nullptr);
    EXPECT_EQ(attacks, 1);
    Run(0.15);
    ASSERT_TRUE(effects->enemyBurn);
    EXPECT_GT(effects->enemyBurn->particleCount(), 0) << "burn particles rise from the body";
    // The jump is checked 0.55 s after the hit, later than the burn, which has to show after 0.15
    // s.
    Run(0.4);
    EXPECT_EQ(archer->state(), BowState::jump);
}

}  // namespace
}  // namespace ff
