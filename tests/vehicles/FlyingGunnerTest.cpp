// The flying gunner in the Level scene (test level Flyers: a gunner on a wooden tower, his fly
// area in the sky between the tower and the player): the alert lifts him off his holder, he hops
// from point to point inside the area and his balls reach the player; a holder knocked about
// launches him without an alert; any hit kills him; a revival while his shot cycle is under way
// leaves exactly one cycle running. The level reader refuses a flyer without the values it needs
// or with an unusable fly area.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "src/level/LevelFileReader.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerHealth.h"
#include "src/vehicles/FlyingGunner.h"
#include "tests/player/LevelSceneFixture.h"
#include "tests/support/ScreenshotFixture.h"
#include "tests/vehicles/PlacementRefusal.h"

namespace ff {
namespace {

class FlyingGunnerTest : public test::LevelSceneFixture {
protected:
    void SetUp() override {
        // The base scene is set up first, then level loading is pointed at the test levels, which
        // has to happen before a test calls LoadLevel(1). The fixed seed makes the random draws
        // repeat from run to run.
        LevelSceneFixture::SetUp();
        LevelList::UseFolder("tests/vehicles/fixtures/levels");
        Random::Seed(31);
    }

    // Returns null when the level does not load or its current stage holds no gunner, so each
    // caller asserts on the result before touching the gunner. If a stage held several, the last
    // one found would be kept.
    FlyingGunner* LoadGunner() {
        LevelProgression* progression = LoadLevel(1);
        if (!progression) return nullptr;
        for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
            if (auto* found = dynamic_cast<FlyingGunner*>(enemy)) gunner = found;
        }
        // Runs a tenth of a second past the subscribe delay, because an alert raised before he
        // listens to the player's events would be missed.
        Engine::RunForSeconds(EnemyController::kSubscribeDelay + 0.1);
        return gunner.Get();
    }

    // Counts frames at 60 a second, not game time, so it still ends while the time scale is 0. The
    // condition is tested before each frame and once more after the last: 3.0 s gives 180 frames
    // and up to 181 tests, which matters for conditions that also count things.
    static bool RunUntil(double seconds, const std::function<bool()>& condition) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) return true;
            Engine::RunFrame();
        }
        return condition();
    }

    Vec2 Position() const { return gunner->transform()->position(); }

    // Reads as false once the gunner has been destroyed, which the hit test uses to see that he is
    // gone.
    Ref<FlyingGunner> gunner;
};

TEST_F(FlyingGunnerTest, TakesOffOnTheAlertHopsInsideHisAreaAndHitsThePlayer) {
    ASSERT_NE(LoadGunner(), nullptr);
    PlayerController* player = Player();
    ASSERT_NE(player, nullptr);
    // Enough health to outlast the fight, and a round figure against which any loss shows that a
    // ball has landed.
    player->Health().SetHealthPoints(1000);
    const Vec2 start = Position();
    Engine::RunForSeconds(1.0);
    EXPECT_FALSE(gunner->flyingHolder->physicsRemoved) << "he waits on his holder until the alert";

    player->attackedCastleEvent.Raise();
    ASSERT_TRUE(RunUntil(3.0, [&] { return gunner->flying(); }));
    EXPECT_TRUE(gunner->flyingHolder->physicsRemoved);
    EXPECT_GE(Position().y, start.y + FlyingGunner::kRiseHeight - 0.05f);

    int arrivals = 0;
    bool wasHopping = false;
    const bool hit = RunUntil(40.0, [&] {
        const bool hopping = gunner->cycleRunning();
        // An arrival is the frame where the cycle is first seen stopped after running: readings of
        // true, true, false count one. Only then must he be inside the area, since he may be
        // outside it on the way up from the tower.
        if (wasHopping && !hopping) {
            ++arrivals;
            EXPECT_TRUE(gunner->flyArea.Contains(Position())) << Position().x << ", " << Position().y;
        }
        wasHopping = hopping;
        return arrivals >= 2 && player->Health().HealthPoints() < 1000;
    });
    EXPECT_TRUE(hit) << "shots " << gunner->shotsFired() << ", arrivals " << arrivals;
    EXPECT_FALSE(gunner->isDead);
}

TEST_F(FlyingGunnerTest, AHolderKnockedAboutLaunchesHimWithoutAnAlert) {
    ASSERT_NE(LoadGunner(), nullptr);
    gunner->flyingHolder->rb->SetVelocity({0.0f, 6.0f});  // thrown up by a blast below
    Engine::RunFrames(1);
    EXPECT_EQ(gunner->state(), FlyingGunnerState::jumpToFly);
    ASSERT_TRUE(RunUntil(4.0, [&] { return gunner->flying(); }));
    // Shows that the knocked holder alone launched him, as no alert was raised in this test.
    EXPECT_FALSE(gunner->alertedNow());
    EXPECT_TRUE(RunUntil(3.0, [&] { return gunner->state() == FlyingGunnerState::aiming; }))
        << "the move to the centre ends in aiming";
}

TEST_F(FlyingGunnerTest, TheGroundMetInFlightKillsHim) {
    ASSERT_NE(LoadGunner(), nullptr);
    Player()->attackedCastleEvent.Raise();
    ASSERT_TRUE(RunUntil(3.0, [&] { return gunner->flying(); }));
    Engine::RunForSeconds(0.5);
    ASSERT_FALSE(gunner->isDead);
    // Ends the tweens on him first, so that none carries him away from the spot set next.
    Tweens::Kill(gunner->gameObject());
    gunner->transform()->SetPosition({0.0f, -0.5f});  // feet sunk into the ground's top at y = 0
    EXPECT_TRUE(RunUntil(0.2, [&] { return gunner->isDead; })) << "the ground met in flight kills him";
}

struct HitCase {
    DamageKind kind;
    bool airborne;
};

class FlyingGunnerHitTest : public FlyingGunnerTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(FlyingGunnerHitTest, AnyHitKillsHimAtOnce) {
    ASSERT_NE(LoadGunner(), nullptr);
    if (GetParam().airborne) {
        Player()->attackedCastleEvent.Raise();
        ASSERT_TRUE(RunUntil(3.0, [&] { return gunner->flying(); }));
    }
    int deaths = 0;
    // Subscribed before the first hit. The subscription is declared after the counter it writes
    // to, so it is destroyed first and never refers to a dead variable.
    Subscription counting = gunner->enemyDied.Subscribe([&] { ++deaths; });
    gunner->DamageEnemy(Position(), {}, false, false, GetParam().kind);
    // The second hit lands with no frame run in between, so the single death counted below shows
    // that a dead gunner does not die again.
    gunner->DamageEnemy(Position(), {}, false, false, GetParam().kind);
    EXPECT_TRUE(gunner->isDead);
    EXPECT_EQ(deaths, 1);
    Engine::RunForSeconds(EnemyController::kBodyRemoveDelay + 0.5);
    EXPECT_FALSE(gunner) << "the holder and he are gone after 7 s";
}

INSTANTIATE_TEST_SUITE_P(Hits, FlyingGunnerHitTest,
                         ::testing::Values(HitCase{DamageKind::Regular, false}, HitCase{DamageKind::Regular, true},
                                           HitCase{DamageKind::Nuke, false}, HitCase{DamageKind::Nuke, true}));

TEST_F(FlyingGunnerTest, ARevivalWhileHisShotCycleRunsLeavesExactlyOneCycle) {
    ASSERT_NE(LoadGunner(), nullptr);
    PlayerController* player = Player();
    player->Health().SetHealthPoints(1000);
    player->attackedCastleEvent.Raise();
    ASSERT_TRUE(RunUntil(30.0, [&] { return gunner->cycleRunning() && gunner->shotsFired() == 1; }));

    // Damage equal to whatever health is left kills the player, even if balls have already taken
    // some of the 1000.
    player->Health().ReceiveDamage(player->Health().HealthPoints(), player->transform()->position(), false);
    Engine::RunFrames(2);
    ASSERT_TRUE(gunner->victory());
    // The revive offer pauses the game; its answer revives the player and lets time run again.
    ASSERT_TRUE(RunUntil(10.0, [] { return Time::timeScale() == 0.0f; }));
    PlayerDynamicHolder::Instance()->RespawnPlayer();
    Time::SetTimeScale(1.0f);
    ASSERT_TRUE(RunUntil(2.0, [&] { return !gunner->victory(); }));
    // Without a cycle still under way at the revival, the count below would prove nothing about a
    // second one.
    ASSERT_TRUE(gunner->cycleRunning()) << "the revival came while the recoil or the hop still ran";

    // Each shot is followed by one hop: never more hops than shots, so no second cycle runs.
    int mostHopsAhead = 0;
    // With one cycle the difference swings between -1 after a shot and 0 once its hop starts, so
    // the maximum stays at its initial 0. A second cycle hopping after the first shot would give 2
    // - 1 = 1.
    const bool reachedThirdShot = RunUntil(40.0, [&] {
        mostHopsAhead = std::max(mostHopsAhead, gunner->hopsStarted() - gunner->shotsFired());
        return gunner->shotsFired() >= 3;
    });
    EXPECT_EQ(mostHopsAhead, 0) << "a second cycle hopped without a shot of its own";
    // Checked separately because a cycle that had stopped for good would also leave the maximum at
    // 0.
    EXPECT_TRUE(reachedThirdShot) << "hops " << gunner->hopsStarted() << ", shots " << gunner->shotsFired();
}

class FlyingGunnerScreenshotTest : public test::WithScreenshots<FlyingGunnerTest> {};

TEST_F(FlyingGunnerScreenshotTest, OnHisTowerAndMidFight) {
    ASSERT_NE(LoadGunner(), nullptr);
    Player()->Health().SetHealthPoints(1000);
    EXPECT_TRUE(Shot("flying_gunner_on_tower.png"));
    Player()->attackedCastleEvent.Raise();
    ASSERT_TRUE(RunUntil(3.0, [&] { return gunner->flying(); }));
    ASSERT_TRUE(RunUntil(30.0, [&] { return gunner->shotsFired() == 1; }));
    Engine::RunForSeconds(0.1);
    EXPECT_TRUE(Shot("flying_gunner_mid_fight.png"));
}

// The placement holds JSON members that follow the position, and mentions is text the resulting
// issue must contain.
struct BadFlyer {
    const char* placement;
    const char* mentions;
};

class FlyingGunnerPlacementTest : public ::testing::TestWithParam<BadFlyer> {};

// Passes only if there is exactly one issue and the enemy is left out, so each case below breaks a
// single thing.
TEST_P(FlyingGunnerPlacementTest, IsRefusedWhenTheLevelLoads) {
    test::ExpectRefusedOnce(test::ReadPlacement(test::OneEnemy("FlyingGunner", R"("position": [14, 4], )" +
                                                                                std::string(GetParam().placement)),
                                                test::kFlatFloorStage),
                            GetParam().mentions);
}

// The first three cases each leave out one needed value. The fourth puts all points at height 3,
// so the area is flat. In the fifth the side from (0, 3) to (4, 9) crosses the one from (4, 3) to
// (0, 9) at (2, 6).
INSTANTIATE_TEST_SUITE_P(
    Placements, FlyingGunnerPlacementTest,
    ::testing::Values(
        BadFlyer{R"("path": [[0, 3], [4, 3], [4, 9]], "tuning": {"hitProbability1": 50})", "maxShootingForce"},
        BadFlyer{R"("path": [[0, 3], [4, 3], [4, 9]], "tuning": {"maxShootingForce": 60})", "hitProbability1"},
        BadFlyer{R"("tuning": {"maxShootingForce": 60, "hitProbability1": 50})", "path"},
        BadFlyer{R"("path": [[0, 3], [4, 3], [8, 3]], "tuning": {"maxShootingForce": 60, "hitProbability1": 50})",
                 "fly area"},
        BadFlyer{R"("path": [[0, 3], [4, 9], [4, 3], [0, 9]], "tuning": {"maxShootingForce": 60, "hitProbability1": 50})",
                 "fly area"}));

TEST(FlyingGunnerPlacement, TheTestLevelReadsWithoutIssues) {
    LevelIssues issues("Level_Flyers.json");
    std::optional<LevelDef> read = LevelFileReader::ReadFile("tests/vehicles/fixtures/levels/Level_Flyers.json", issues);
    ASSERT_TRUE(read.has_value());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(issues.empty()) << issues.All().front().Describe();
}

}  // namespace
}  // namespace ff
