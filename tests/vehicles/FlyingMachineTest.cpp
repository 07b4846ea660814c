// The flying machine on its real test stage: the alert lifts it off its holder to the middle of
// its fly area; a volley is two balls sharing one hit roll, each with its own speed offset; the
// first hit tears off the back gun (one blast, smoke, one-ball volleys after), the second wrecks
// it; fire brings it down 4.2 s after it caught and hides it at 7 s; a back gun lost or a wreck
// in the gap between the shots fires no back ball; the player's death stops its cycle and the
// revival resumes it at shot 1. The level reader refuses placements it could not fly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "src/level/LevelValidator.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/PlayerHealth.h"
#include "tests/vehicles/FlyingMachineFixture.h"
#include "tests/vehicles/HeavyEnemyScreenshots.h"
#include "tests/vehicles/PlacementRefusal.h"

namespace ff {
namespace {

class FlyingMachineTest : public test::FlyingMachineFixture {
protected:
    // Alerts it and runs until it hangs at the middle of its area, just arrived.
    void FlyToTheCentre() {
        Alert();
        ASSERT_TRUE(RunWatching(4.0, [this] { return machine->flying() && !machine->hopping(); }));
    }
    bool OffsetIsAMiss(const Ball& ball) const {
        const float offset = ball.speed - ball.launchSpeed;
        return std::fabs(offset - machine->aim.shortMissOffset) < 0.01f ||
               std::fabs(offset - machine->aim.longMissOffset) < 0.01f;
    }
    bool OffsetIsAHit(const Ball& ball) const {
        return std::fabs(ball.speed - ball.launchSpeed) <= machine->aim.hitSpread + 0.01f;
    }
    static void KillPlayer() {
        PlayerController* player = Player();
        ASSERT_NE(player, nullptr);
        player->Health().ReceiveDamage(player->Health().HealthPoints(), player->transform()->position(),
                                       false);
        Engine::RunFrames(2);
    }
};

TEST_F(FlyingMachineTest, TheAlertLiftsItOffItsHolderToTheMiddleOfItsAreaAndItsBallsReachThePlayer) {
    ASSERT_NE(LoadMachine(), nullptr);
    PlayerController* player = Player();
    player->Health().SetHealthPoints(1000);
    const Vec2 start = BodyPosition();
    Engine::RunForSeconds(1.0);
    EXPECT_FALSE(machine->flyingHolder->physicsRemoved) << "it waits on its holder until the alert";
    EXPECT_EQ(machine->shotsFired(), 0);

    Alert();
    EXPECT_TRUE(machine->flyingHolder->physicsRemoved);
    Engine::RunForSeconds(FlyingMachine::kRiseTime + 0.05);
    EXPECT_NEAR(BodyPosition().y, start.y + FlyingMachine::kRiseHeight, 0.1f);
    EXPECT_NEAR(BodyPosition().x, start.x, 0.1f);
    ASSERT_TRUE(RunWatching(FlyArea::kToCentreTime + 0.1, [this] { return !machine->hopping(); }));
    EXPECT_LT(Vec2::Distance(BodyPosition(), machine->flyArea.centre()), 0.1f);

    ASSERT_TRUE(RunWatching(20.0, [&] { return machine->hopsStarted() == 2; }));
    EXPECT_EQ(machine->shotsFired(), 4) << "two volleys of two before the second hop";
    EXPECT_TRUE(RunWatching(4.0, [this] { return !machine->hopping(); }));
    EXPECT_TRUE(machine->flyArea.Contains(BodyPosition())) << BodyPosition().x << ", " << BodyPosition().y;
    EXPECT_LT(player->Health().HealthPoints(), 1000) << "volleys meant to hit reach the player";
    EXPECT_FALSE(machine->isDead);
}

// Knocked off before the alert it rises at once; the alert that follows only wakes it: one rise,
// one cycle.
TEST_F(FlyingMachineTest, AHolderKnockedAboutLaunchesItAndALaterAlertStartsNoSecondCycle) {
    ASSERT_NE(LoadMachine(), nullptr);
    Player()->Health().SetHealthPoints(1000);
    const float startY = BodyPosition().y;
    machine->flyingHolder->rb->SetVelocity({0.0f, 6.0f});  // thrown up by a blast below
    Engine::RunFrames(1);
    ASSERT_TRUE(machine->flying());
    EXPECT_FALSE(machine->alertedNow());
    Engine::RunForSeconds(0.5);
    Alert();
    ASSERT_TRUE(machine->alertedNow());
    ASSERT_TRUE(RunWatching(3.0, [this] { return !machine->hopping(); }));
    EXPECT_LT(Vec2::Distance(BodyPosition(), machine->flyArea.centre()), 0.1f);
    EXPECT_GT(BodyPosition().y, startY + FlyingMachine::kRiseHeight);
    ASSERT_TRUE(RunWatching(20.0, [this] { return machine->hopsStarted() == 2; }));
    EXPECT_EQ(machine->shotsFired(), 4) << "a second cycle would have fired more";
    EXPECT_EQ(balls.size(), 4u);
}

// Hit chance 0 for the first volley and 100 for the second: one roll a volley, so both balls of
// the first miss and both of the second hit, each by its own draw.
TEST_F(FlyingMachineTest, BothBallsOfAVolleyShareOneHitRollButDrawTheirOwnOffsets) {
    ASSERT_NE(LoadMachine(), nullptr);
    machine->aim.hitProbabilities = {0, 100};
    Player()->Health().SetHealthPoints(1000);
    Alert();
    ASSERT_TRUE(RunWatching(25.0, [this] { return balls.size() >= 4; }));
    ASSERT_EQ(balls.size(), 4u);
    EXPECT_TRUE(OffsetIsAMiss(balls[0]) && OffsetIsAMiss(balls[1]))
        << balls[0].speed - balls[0].launchSpeed << ", " << balls[1].speed - balls[1].launchSpeed;
    EXPECT_TRUE(OffsetIsAHit(balls[2]) && OffsetIsAHit(balls[3]))
        << balls[2].speed - balls[2].launchSpeed << ", " << balls[3].speed - balls[3].launchSpeed;
    EXPECT_NE(balls[2].speed, balls[3].speed) << "each ball draws its own offset";
    EXPECT_GT(balls[2].launchSpeed, 0.0f);
}

TEST_F(FlyingMachineTest, TheFirstHitTearsOffTheBackGunAndTheSecondWrecksIt) {
    ASSERT_NE(LoadMachine(), nullptr);
    Player()->Health().SetHealthPoints(1000);
    FlyToTheCentre();
    int deaths = 0;
    Subscription counting = machine->enemyDied.Subscribe([&] { ++deaths; });
    Ref<Rigidbody2D> backGun = machine->breakParts1.front();

    ExplodeAt(BodyPosition());
    EXPECT_EQ(machine->health, 1);
    EXPECT_FALSE(machine->hasBackGunNow());
    EXPECT_FALSE(machine->isDead);
    EXPECT_TRUE(machine->damagedSmoke->activeSelf()) << "a damaged machine smokes";
    ASSERT_TRUE(backGun);
    EXPECT_EQ(backGun->transform()->parent(), nullptr) << "the back gun falls away";
    EXPECT_TRUE(RunWatching(0.2, [this] { return machine->blastsSpawned() == 1; })) << "one blast";

    ASSERT_TRUE(RunWatching(15.0, [this] { return machine->hopsStarted() == 2; }));
    EXPECT_EQ(machine->shotsFired(), 2) << "later volleys have the front ball only";

    ExplodeAt(BodyPosition());
    EXPECT_TRUE(machine->isDead);
    EXPECT_EQ(machine->health, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(RunWatching(0.2, [this] { return machine->blastsSpawned() == 2; })) << "the wreck's blast";
    ExplodeAt(BodyPosition());
    EXPECT_EQ(deaths, 1) << "the wreck takes no more hits";
    Engine::RunForSeconds(FlyingMachine::kRemoveDelay + 0.2);
    EXPECT_FALSE(machine) << "the wreck is gone 5 s after";
}

TEST_F(FlyingMachineTest, FireBringsItDownAfterFourPointTwoSecondsAndHidesItAtSeven) {
    ASSERT_NE(LoadMachine(), nullptr);
    Player()->Health().SetHealthPoints(1000);
    machine->body->GetComponent<BodyPart>()->OnParticleCollision(nullptr);
    EXPECT_TRUE(machine->burning());
    EXPECT_TRUE(machine->alertedNow()) << "the fire wakes the fort, the machine with it";
    Engine::RunForSeconds(4.1);
    EXPECT_FALSE(machine->isDead);
    Engine::RunForSeconds(0.2);
    ASSERT_TRUE(machine->isDead);
    EXPECT_TRUE(RunWatching(0.2, [this] { return machine->blastsSpawned() == 2; }))
        << "a machine wrecked with its back gun on blasts for the gun and for the hull";
    for (const Ref<Rigidbody2D>& fragment : machine->explodableParts) {
        ASSERT_TRUE(fragment);
        EXPECT_EQ(fragment->GetComponent<SpriteRenderer>()->color, FlyingMachine::kBurntTint);
    }
    Engine::RunForSeconds(2.4);
    EXPECT_TRUE(machine->gameObject()->activeSelf());
    Engine::RunForSeconds(0.3);
    EXPECT_FALSE(machine->gameObject()->activeSelf()) << "a burnt machine is gone 7 s after it caught";
}

struct GapCase {
    const char* name;
    bool wreck;  // else only the back gun is lost
};

class FlyingMachineGapTest : public FlyingMachineTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(FlyingMachineGapTest, NoBackBallFollowsWhatHappensBetweenTheTwoShots) {
    ASSERT_NE(LoadMachine(), nullptr);
    Player()->Health().SetHealthPoints(1000);
    Alert();
    ASSERT_TRUE(RunWatching(12.0, [this] { return machine->shotsFired() == 1; }));
    if (GetParam().wreck) {
        machine->Die(BodyPosition(), BodyPosition(), false, false);
    } else {
        ExplodeAt(BodyPosition());
        ASSERT_FALSE(machine->hasBackGunNow());
    }
    RunWatching(2.0, [] { return false; });
    EXPECT_EQ(machine->shotsFired(), 1);
    EXPECT_EQ(balls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Gap, FlyingMachineGapTest,
                         ::testing::Values(GapCase{"wrecked", true}, GapCase{"back gun torn off", false}),
                         [](const auto& info) { return info.param.wreck ? "Wrecked" : "BackGunTornOff"; });

// The first volley's roll always hits, every later one always misses: after the revival the
// count has started again, so its first volley hits again.
TEST_F(FlyingMachineTest, WhileThePlayerIsDeadItNeitherHopsNorShootsAndTheRevivalResumesAtShotOne) {
    ASSERT_NE(LoadMachine(), nullptr);
    machine->aim.hitProbabilities = {100, 0};
    Player()->Health().SetHealthPoints(1000);
    Alert();
    ASSERT_TRUE(RunWatching(12.0, [this] { return machine->shotsFired() == 2; }));
    KillPlayer();
    ASSERT_TRUE(machine->victory());
    const int hops = machine->hopsStarted();
    const int shots = machine->shotsFired();
    // The revive offer pauses the game a while after the death; until then the game runs on.
    ASSERT_TRUE(RunWatching(10.0, [] { return Time::timeScale() == 0.0f; }));
    EXPECT_EQ(machine->hopsStarted(), hops);
    EXPECT_EQ(machine->shotsFired(), shots);
    EXPECT_FALSE(machine->cycleUnderWay());

    PlayerDynamicHolder::Instance()->RespawnPlayer();
    Time::SetTimeScale(1.0f);
    ASSERT_TRUE(RunWatching(2.0, [this] { return !machine->victory(); }));
    ASSERT_TRUE(RunWatching(12.0, [this] { return balls.size() >= 4; }));
    EXPECT_EQ(machine->hopsStarted(), hops + 1) << "one hop, one cycle";
    EXPECT_TRUE(OffsetIsAHit(balls[2]) && OffsetIsAHit(balls[3])) << "the revival starts at shot 1 again";
}

class FlyingMachineScreenshotTest : public test::HeavyEnemyScreenshots<FlyingMachineTest> {};

TEST_F(FlyingMachineScreenshotTest, OnItsTowerMidFightDamagedAndWrecked) {
    ASSERT_NE(LoadMachine(), nullptr);
    Player()->Health().SetHealthPoints(1000);
    Capture("flying_machine_on_tower.png");
    Alert();
    ASSERT_TRUE(RunWatching(12.0, [this] { return machine->shotsFired() == 2; }));
    Engine::RunForSeconds(0.15);
    Capture("flying_machine_mid_fight.png");
    ExplodeAt(BodyPosition());
    Engine::RunForSeconds(1.0);
    Capture("flying_machine_damaged.png");
    ExplodeAt(BodyPosition());
    Engine::RunForSeconds(0.4);
    Capture("flying_machine_wrecked.png");
}

struct BadPlacement {
    const char* placement;
    const char* mentions;
};

class FlyingMachinePlacementTest : public ::testing::TestWithParam<BadPlacement> {};

TEST_P(FlyingMachinePlacementTest, IsRefusedWhenTheLevelLoads) {
    test::ExpectRefusedOnce(test::ReadPlacement(test::OneEnemy("FlyingMachine", R"("position": [14, 4], )" +
                                                                                 std::string(GetParam().placement)),
                                                test::kFlatFloorStage),
                            GetParam().mentions);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, FlyingMachinePlacementTest,
    ::testing::Values(
        BadPlacement{R"("path": [[0, 3], [4, 3], [4, 9]], "tuning": {"maxShootingForce": 60})",
                     "hitProbability1"},
        BadPlacement{R"("tuning": {"hitProbability1": 50})", "path"},
        BadPlacement{R"("path": [[0, 3], [4, 3], [8, 3]], "tuning": {"hitProbability1": 50})", "fly area"},
        BadPlacement{R"("path": [[0, 3], [4, 3], [4, 9]], "tuning": {"hitProbability1": 50, "health": 3})",
                     "health"}));

TEST(FlyingMachinePlacement, TheValidatorPassesTheTestLevel) {
    std::vector<std::string> problems;
    for (const LevelIssue& issue : LevelValidator::CheckFolder("tests/vehicles/fixtures/flymachine"))
        problems.push_back(issue.Describe());
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace ff
