// The robot giant in its test level: the shield takes the first hit and each later one a point,
// hits inside 0.1 s of an accepted one count once, an electric hit stops it for 1 s and that
// stop always ends, fire costs a point and the shield, losing the shield picks the pose it goes
// on in, the player's death stops it, and a placement without its tuning is refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/level/LevelValidator.h"
#include "src/player/PlayerController.h"
#include "tests/vehicles/RobotBossFixture.h"
#include "tests/vehicles/PlacementRefusal.h"

namespace ff {
namespace {

class RobotBossTest : public test::RobotBossFixture {};

// The seven hits are spaced past the damage lock, so each one is judged by itself. Losing the
// shield does not save the point: the first hit takes health from 6 to 5 and the shield with it.
TEST_F(RobotBossTest, TheShieldTakesTheFirstHitAndFiveMoreKill) {
    ASSERT_NE(LoadRobot(), nullptr);
    EXPECT_EQ(robot->startHealth(), kHealth);
    struct Step {
        int health;
        bool shield;
        bool dead;
    };
    // One row per hit, holding the state expected after it. Only the sixth row, at health 0, is
    // dead.
    const Step after[] = {{5, false, false}, {4, false, false}, {3, false, false},
                          {2, false, false}, {1, false, false}, {0, false, true}};
    for (const Step& step : after) {
        Hit();
        // Without this wait the next hit would fall inside the lock, be ignored, and leave health
        // one above its row.
        Engine::RunForSeconds(RobotBoss::kDamageLock + 0.05);
        EXPECT_EQ(robot->health, step.health);
        EXPECT_EQ(robot->hasShield(), step.shield);
        EXPECT_EQ(robot->isDead, step.dead) << "at health " << step.health;
    }
    // The lock has run out by now, so only being dead can refuse this hit. A seventh point would
    // leave health at -1.
    Hit();
    EXPECT_EQ(robot->health, 0) << "the dead take no hits";
}

struct LockCase {
    double gap;  // s between two hits
    int health;
};

class RobotBossLockTest : public test::RobotBossFixture, public ::testing::WithParamInterface<LockCase> {};

// Health is read straight after the second hit with no time run, so the test also relies on damage
// being taken within the call.
TEST_P(RobotBossLockTest, HitsInsideTheLockCountOnce) {
    ASSERT_NE(LoadRobot(), nullptr);
    Hit();
    Engine::RunForSeconds(GetParam().gap);
    Hit();
    EXPECT_EQ(robot->health, GetParam().health);
}

// A gap of 0.05 s is inside the lock, so 6 drops to 5 only. A sixtieth of a second past the lock
// both hits count and 4 is left.
INSTANTIATE_TEST_SUITE_P(Gaps, RobotBossLockTest,
                         ::testing::Values(LockCase{0.05, 5}, LockCase{RobotBoss::kDamageLock + 1.0 / 60.0, 4}));

// A way to bring the robot into a pose, and the two states it may be in once the shield is gone. A
// pose with a single outcome names the same state twice.
struct PoseCase {
    const char* name;
    std::function<void(RobotBoss&)> before;
    RobotState either;
    RobotState orElse;
};

class RobotBossPoseTest : public test::RobotBossFixture, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(RobotBossPoseTest, LosingTheShieldKeepsItsPoseFamily) {
    ASSERT_NE(LoadRobot(), nullptr);
    // The shield is still up here, since loading the robot deals no hit, so the hit below is the
    // one that breaks it.
    GetParam().before(*robot);
    Hit();
    // Either state passes, so the test does not depend on which of the two the robot picks. No
    // time runs after the hit: the new pose must be chosen inside it.
    EXPECT_TRUE(robot->state() == GetParam().either || robot->state() == GetParam().orElse)
        << static_cast<int>(robot->state());
}

// The asleep case leaves the robot untouched, so the hit itself has to bring it to an alert pose
// without the shield.
INSTANTIATE_TEST_SUITE_P(
    Poses, RobotBossPoseTest,
    ::testing::Values(PoseCase{"asleep", [](RobotBoss&) {}, RobotState::alertNoShield1, RobotState::alertNoShield2},
                      PoseCase{"attacking",
                               [](RobotBoss& robot) {
                                   robot.Alert();
                                   robot.AttackPlayer();
                               },
                               RobotState::attackNoShield1, RobotState::attackNoShield2},
                      PoseCase{"walking",
                               [](RobotBoss& robot) {
                                   robot.Alert();
                                   robot.Walk();
                               },
                               RobotState::walkNoShield, RobotState::walkNoShield}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

TEST_F(RobotBossTest, AfterLosingTheShieldItStandsThenWalksOn) {
    ASSERT_NE(LoadRobot(), nullptr);
    robot->Alert();
    robot->Walk();
    // At 1.5 units/s half a second is about 0.75 units, from 12 to roughly 11.25. The limit of
    // 11.7 leaves room for a slow start.
    Engine::RunForSeconds(0.5);
    EXPECT_LT(HolderX(), 12.0f - 0.3f) << "it walks left toward the player";
    Hit();
    const float stoppedAt = HolderX();
    Engine::RunForSeconds(RobotBoss::kShieldLostPause - 0.1);
    EXPECT_NEAR(HolderX(), stoppedAt, 0.05f) << "it stands after losing the shield";
    // The first 0.1 s uses up the rest of the pause. The remaining 0.5 s of walking covers about
    // 0.75 units, well over the 0.3 asked for.
    Engine::RunForSeconds(0.6);
    EXPECT_LT(HolderX(), stoppedAt - 0.3f) << "then walks on";
}

// The second hit, if there is one, comes 0.5 s after the first shock.
struct StunCase {
    const char* name;
    bool secondHit;
    bool secondElectric;
    double stunEndsAfter;  // s after the first shock
};

class RobotBossStunTest : public test::RobotBossFixture, public ::testing::WithParamInterface<StunCase> {};

// An electric hit stops the walk and the animation for 1 s; a second hit inside that second,
// plain or electric, never leaves it stopped for good.
TEST_P(RobotBossStunTest, TheStunAlwaysEnds) {
    const StunCase& c = GetParam();
    ASSERT_NE(LoadRobot(), nullptr);
    // Taking the shield first lets the shock meet an unshielded robot. Health goes from 6 to 5
    // here and to 4 with the shock.
    Hit();  // the shield
    robot->Walk();
    // The robot stands for a while after losing its shield, so the walk can be checked only when
    // that pause is over.
    Engine::RunForSeconds(RobotBoss::kShieldLostPause + 0.1);
    ASSERT_TRUE(robot->WalksNow());
    Animator* animator = robot->GetComponent<Animator>();
    Hit(true);
    EXPECT_EQ(robot->health, kHealth - 2) << "the shock costs a point";
    EXPECT_TRUE(robot->stunned());
    EXPECT_EQ(animator->speed(), 0.0f);
    const float frozenAt = HolderX();
    // Half a second is well past the 0.1 s damage lock, so the second hit is accepted and really
    // can disturb the running stun.
    Engine::RunForSeconds(0.5);
    if (c.secondHit) Hit(c.secondElectric);
    // Stops 0.1 s before the expected end: at 0.9 s for a stun of 1.0, at 1.4 s for one of 1.5.
    Engine::RunForSeconds(c.stunEndsAfter - 0.5 - 0.1);
    EXPECT_TRUE(robot->stunned());
    EXPECT_NEAR(HolderX(), frozenAt, 0.01f) << "no walking while stunned";
    // Crosses the expected end by 0.1 s, which pins it to a span of 0.2 s.
    Engine::RunForSeconds(0.2);
    EXPECT_FALSE(robot->stunned());
    EXPECT_EQ(animator->speed(), 1.0f);
    Engine::RunForSeconds(0.5);
    EXPECT_LT(HolderX(), frozenAt - 0.3f) << "it walks again";
}

// A plain hit leaves the end at 1.0 s. Another shock at 0.5 s starts a full second of its own, so
// the stun ends at 1.5 s.
INSTANTIATE_TEST_SUITE_P(Hits, RobotBossStunTest,
                         ::testing::Values(StunCase{"alone", false, false, 1.0},
                                           StunCase{"thenAPlainHit", true, false, 1.0},
                                           StunCase{"thenAnotherShock", true, true, 1.5}),
                         [](const ::testing::TestParamInfo<StunCase>& info) { return std::string(info.param.name); });

TEST_F(RobotBossTest, FireCostsAPointAtOnceAndTheShieldLater) {
    ASSERT_NE(LoadRobot(), nullptr);
    robot->BodyParticleHitChild(nullptr);
    EXPECT_EQ(robot->health, kHealth - 1);
    EXPECT_TRUE(robot->hasShield());
    EXPECT_TRUE(robot->alertedNow()) << "the fire wakes it";
    robot->BodyParticleHitChild(nullptr);
    EXPECT_EQ(robot->health, kHealth - 1) << "one fire at a time";
    // The shield's loss costs a second point when the delay is over: 6, then 5 at once, then 4.
    Engine::RunForSeconds(RobotBoss::kFireShieldDelay + 0.1);
    EXPECT_FALSE(robot->hasShield());
    EXPECT_EQ(robot->health, kHealth - 2);
}

TEST_F(RobotBossTest, FireOnARobotThatDiesBeforeItsShieldBreaksTakesNoFurtherPoint) {
    ASSERT_NE(LoadRobot(), nullptr);
    robot->BodyParticleHitChild(nullptr);
    // Takes all 5 points left while the fire's shield break is still pending.
    robot->ReceiveDamage(robot->health);
    ASSERT_TRUE(robot->isDead);
    // Runs past the moment the shield break was due. If it still took its point, health would be
    // -1.
    Engine::RunForSeconds(RobotBoss::kFireShieldDelay + 0.1);
    EXPECT_EQ(robot->health, 0);
}

// Woken, it walks the whole way to the player's stand and its blows land, alternating its two
// strikes while the player stands.
TEST_F(RobotBossTest, ItWalksUpToThePlayerAndItsSwordBlowsLand) {
    ASSERT_NE(LoadRobot(), nullptr);
    PlayerController* player = Player();
    ASSERT_NE(player, nullptr);
    // Read before the robot wakes, so the first blow is measured from the untouched value.
    const int fullHealth = player->Health().HealthPoints();
    robot->Alert();
    // The way from x = 12 to the player at -28 is 40 units at most, about 27 s at 1.5 units/s, so
    // 60 s is ample.
    ASSERT_TRUE(RunUntil(60.0, [this] {
        return robot->state() == RobotState::attack1 || robot->state() == RobotState::attack2;
    }));
    const RobotState firstStrike = robot->state();
    ASSERT_TRUE(RunUntil(3.0, [&] { return player->Health().HealthPoints() < fullHealth; }));
    // The exact difference shows that the wait ended on the first blow, before another could land.
    EXPECT_EQ(player->Health().HealthPoints(), fullHealth - robot->playerDamageMain);
    EXPECT_NE(robot->state(), firstStrike) << "the next blow is the other strike";
}

TEST_F(RobotBossTest, ThePlayersDeathStopsItInItsVictoryPose) {
    ASSERT_NE(LoadRobot(), nullptr);
    robot->Alert();
    robot->Walk();
    Engine::RunForSeconds(0.3);
    PlayerController* player = Player();
    ASSERT_NE(player, nullptr);
    // Far more than the player's health, so one call kills. The robot hears of it because
    // LoadRobot ran past its subscribe delay.
    player->Health().ReceiveDamage(100000, player->transform()->position(), false);
    Engine::RunFrames(2);
    EXPECT_EQ(robot->state(), RobotState::victory);
    const float at = HolderX();
    Engine::RunForSeconds(1.0);
    EXPECT_NEAR(HolderX(), at, 0.01f);
}

// Dies, powers down and bursts: the pieces fly free and the robot is gone 10 s after death.
TEST_F(RobotBossTest, ItPowersDownThenBurstsApart) {
    ASSERT_NE(LoadRobot(), nullptr);
    robot->Alert();
    // Set by hand so that the shield's own point is the last one, the case where health reaches 0
    // without a death.
    robot->health = 1;
    robot->DestroyShield(DamageKind::Regular);
    ASSERT_EQ(robot->health, 0) << "the shield's point is taken";
    EXPECT_FALSE(robot->isDead) << "losing the shield never kills";
    Engine::RunForSeconds(RobotBoss::kDamageLock);
    // Health is already 0, so this hit kills by being accepted, not by bringing health down to 0.
    robot->ReceiveDamage(1);
    ASSERT_TRUE(robot->isDead);
    Animator* animator = robot->GetComponent<Animator>();
    Engine::RunForSeconds(RobotBoss::kPowerDown / 2);
    EXPECT_NEAR(animator->speed(), 0.5f, 0.05f) << "the power fades linearly";
    EXPECT_FALSE(robot->exploded());
    // Together with the half power-down above, this comes to 0.1 s after the explode delay,
    // counted from death.
    Engine::RunForSeconds(RobotBoss::kExplodeDelay - RobotBoss::kPowerDown / 2 + 0.1);
    ASSERT_TRUE(robot->exploded());
    EXPECT_FALSE(robot->body->enabled());
    for (const Ref<Rigidbody2D>& piece : robot->allRBs) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->bodyType(), RigidbodyType2D::Dynamic);
        EXPECT_EQ(piece->transform()->parent(), nullptr);
    }
    // The 0.1 s left over from the last wait carries this just past the remove delay. The Ref
    // turns false once the robot is destroyed.
    Engine::RunForSeconds(RobotBoss::kRemoveDelay - RobotBoss::kExplodeDelay);
    EXPECT_FALSE(robot);
}

// The tuning is raw JSON put into the placement as it is, and the other text must appear in the
// refusal.
struct Placement {
    const char* tuning;
    const char* mentions;
};

// Uses no level fixture, because a refused placement never becomes a robot and only the reading of
// it is tested.
class RobotBossPlacementTest : public ::testing::TestWithParam<Placement> {};

TEST_P(RobotBossPlacementTest, WithoutItsTuningIsRefusedWhenTheLevelLoads) {
    test::ExpectRefusedOnce(test::ReadPlacement(test::OneEnemy(
                                "RobotBoss", R"("position": [12, -10], "tuning": )" + std::string(GetParam().tuning))),
                            GetParam().mentions);
}

// Each row leaves out one field or both. With both gone, a single refusal has to name the two
// together.
INSTANTIATE_TEST_SUITE_P(Tuning, RobotBossPlacementTest,
                         ::testing::Values(Placement{R"({"speed": 1.5})", "\"health\""},
                                           Placement{R"({"health": 6})", "\"speed\""},
                                           Placement{R"({})", "\"health\" and \"speed\""}));

TEST(RobotBossPlacement, TheValidatorPassesTheTestLevel) {
    std::vector<std::string> problems;
    for (const LevelIssue& issue : LevelValidator::CheckFolder("tests/vehicles/fixtures/robot"))
        problems.push_back(issue.Describe());
    // Comparing with an empty list, rather than asking for its size, prints every problem found
    // when the test fails.
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace ff
