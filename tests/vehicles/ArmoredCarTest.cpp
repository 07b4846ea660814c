// The rocket car in the Level scene: only hits from inside its engine (and nukes and lightning)
// get through the armour; it patrols inside its bounds, stops at once when hit and fires rockets
// that reach the player; at zero health it dies and bursts 1.6 s later. The level reader
// refuses placements that would drive it into the player or past its own patrol.
#include <cmath>

#include "src/level/LevelFileReader.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerHealth.h"
#include "tests/vehicles/ArmoredCarFixture.h"
#include "tests/vehicles/PlacementRefusal.h"

namespace ff {
namespace {

using test::ArmoredCarFixture;

// Drives the loaded car from outside and reads its state back after letting game time pass. Hits
// arrive in two ways: ExplodeAt sets off a blast at a point, while direct DamageEnemy calls choose
// the source and kind exactly. The rearm delay shapes the order of steps, since a second hit that
// must count has to wait until it has run out. The fixture's car handle turns false once the
// object is destroyed, which the last scene tests rely on. The placement tests at the end use no
// scene and only read level text.
class ArmoredCarTest : public ArmoredCarFixture {};

// One row of the damage table. With atOrigin the source passed is the zero vector, and counts says
// whether the hit must cost exactly one point.
struct HitCase {
    const char* what;
    Vec2 offset;  // of the source from the engine's middle (2 x 1.2 units); ignored with atOrigin
    bool atOrigin;
    bool electric;
    DamageKind kind;
    bool counts;
};

TEST_F(ArmoredCarTest, OnlyHitsFromInsideTheEngineNukesAndLightningCostAPoint) {
    ASSERT_NE(LoadCar(), nullptr);
    // Four of the rows below cost a point, so 10 leaves the car alive at 6 and no row meets a dead
    // car.
    car->health = 10;
    const HitCase cases[] = {
        {"source inside the engine", {0.3f, 0.2f}, false, false, DamageKind::Regular, true},
        {"source on the armour below the engine", {-4.0f, -1.5f}, false, false, DamageKind::Regular, false},
        {"source just above the engine", {0.0f, 0.9f}, false, false, DamageKind::Regular, false},
        {"a thrown grenade inside the engine", {-0.5f, -0.3f}, false, false, DamageKind::Grenade, true},
        {"a nuke, which gives no source", {}, true, false, DamageKind::Nuke, true},
        {"lightning, which gives no source", {}, true, true, DamageKind::Regular, true},
        {"a plain hit without a source", {}, true, false, DamageKind::Regular, false},
    };
    // The expected health carries over from row to row, starting from what the car holds now.
    int health = car->health;
    for (const HitCase& hit : cases) {
        // Read afresh for each row, because time passes between rows and the car can have moved.
        // The engine reaches 1 unit sideways and 0.6 up or down from this middle, so an offset of
        // 0.9 up is already outside.
        const Vec2 engine = car->engineColl->bounds().Center();
        const Vec2 source = hit.atOrigin ? Vec2{} : engine + hit.offset;
        car->DamageEnemy(car->CenterPoint(), source, false, hit.electric, hit.kind);
        if (hit.counts) --health;
        EXPECT_EQ(car->health, health) << hit.what;
        // Outlasts the rearm, so a row that costs nothing does so because of its source or kind
        // and not because it came too soon.
        Engine::RunForSeconds(ArmoredCar::kRearmDelay + 0.1);
    }
}

TEST_F(ArmoredCarTest, TheFirstEngineHitWakesTheSleepingCarAndCountsOnceWithinItsRearm) {
    ASSERT_NE(LoadCar(), nullptr);
    EXPECT_FALSE(car->alertedNow());
    ExplodeAt(car->EnginePoint());
    EXPECT_TRUE(car->alertedNow()) << "the player's attack wakes it";
    EXPECT_EQ(car->health, 2) << "the first hit on a sleeping car counts";
    ExplodeAt(car->EnginePoint());
    EXPECT_EQ(car->health, 2) << "a second hit within 1 s costs nothing";
    ExplodeAt(car->transform()->position() + Vec2{-2.5f, 1.5f});
    // Lets the rearm begun by the waking hit run out, so the engine blast that follows can take
    // health from 2 to 1.
    Engine::RunForSeconds(ArmoredCar::kRearmDelay);
    EXPECT_EQ(car->health, 2) << "a blast on the armour costs nothing";
    ExplodeAt(car->EnginePoint());
    EXPECT_EQ(car->health, 1);
}

TEST_F(ArmoredCarTest, AHitStopsAMoveAtOnceAndTheNextStartsAfterTheMoveDelay) {
    ASSERT_NE(LoadCar(), nullptr);
    car->health = 10;
    ExplodeAt(car->EnginePoint());
    ASSERT_TRUE(RunUntil(car->moveDelay + 1.0, [this] { return car->moving(); }));
    Engine::RunForSeconds(0.5);
    ASSERT_TRUE(car->moving());
    EXPECT_LT(car->transform()->position().x, kStartX) << "the first move goes forward";
    // A nuke needs no source inside the engine, so it lands wherever the move has taken the car.
    car->DamageEnemy({}, {}, false, false, DamageKind::Nuke);
    // Read before another frame runs, so any drift after the hit would show in the later
    // comparison.
    const float stoppedAt = car->transform()->position().x;
    // Checks 0.2 s before the move delay ends; the 0.5 s run further down then lands 0.3 s after
    // it.
    Engine::RunForSeconds(car->moveDelay - 0.2);
    EXPECT_FALSE(car->moving());
    EXPECT_NEAR(car->transform()->position().x, stoppedAt, 1e-4f) << "the car stops where it was hit";
    Engine::RunForSeconds(0.5);
    EXPECT_TRUE(car->moving()) << "the cycle starts over once the move delay has passed";
    EXPECT_GT(car->Bounds().maxX, car->transform()->position().x);
}

TEST_F(ArmoredCarTest, ItsRocketsFlyAnArcOntoThePlayer) {
    ASSERT_NE(LoadCar(), nullptr);
    PlayerController* player = Player();
    ASSERT_NE(player, nullptr);
    // Enough health to outlive a rocket, and a known level from which any drop shows a hit.
    player->Health().SetHealthPoints(1000);
    ExplodeAt(car->EnginePoint());
    ASSERT_TRUE(RunUntil(30.0, [&] { return player->Health().HealthPoints() < 1000; }))
        << "shots fired: " << car->shotsFired();
    EXPECT_GE(car->shotsFired(), 1);
}

// A shoot delay of 0 is in the tuning's range: the car then fires as soon as it has aimed.
TEST_F(ArmoredCarTest, ACarWithNoShootDelayFiresAsSoonAsItHasAimed) {
    ASSERT_NE(LoadCar(), nullptr);
    car->health = 10;
    // Set before the blast that wakes the car, so the first shot already uses it.
    car->shootDelay = 0.0f;
    ExplodeAt(car->EnginePoint());
    ASSERT_TRUE(RunUntil(20.0, [this] { return car->aimingNow(); }));
    EXPECT_TRUE(RunUntil(ArmoredCar::kAimTime + 0.1, [this] { return car->shotsFired() == 1; }));
}

// Hits cut most moves short, which leaves the car anywhere between its last start and target;
// from there each next move must still cover the shortest move and stay inside the bounds.
TEST_F(ArmoredCarTest, OverAThousandSeededMovesCutShortByHitsItStaysInsideItsBounds) {
    ASSERT_NE(LoadCar(), nullptr);
    // Hundreds of the moves are cut by hits that cost points, and the car must survive them all.
    car->health = 1000000;
    car->moveDelay = 0.2f;
    car->shootDelay = 0.2f;
    const PatrolBounds bounds = car->Bounds();
    EXPECT_FLOAT_EQ(bounds.minX, kStartX - kReach);
    EXPECT_FLOAT_EQ(bounds.maxX, kStartX + kReach);
    ExplodeAt(car->EnginePoint());
    int moves = 0;
    bool wasMoving = false;
    bool cutThisMove = false;
    float moveStart = kStartX;
    // Starts at the full patrol width, 29 - (-1) = 30 units, so the first full move that is
    // shorter replaces it.
    float shortest = bounds.maxX - bounds.minX;
    float lowest = kStartX;
    float highest = kStartX;
    while (moves < 1000) {
        ASSERT_FALSE(car->isDead);
        Engine::RunFrame();
        const float x = car->transform()->position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        // Moving now but not a frame ago marks the start of a move. About 95 in 100 are picked to
        // be cut, leaving roughly 50 of the 1000 to run their course.
        if (car->moving() && !wasMoving) {
            ++moves;
            moveStart = x;
            cutThisMove = Random::Chance(0.95f);
        }
        // Only moves not picked for cutting are measured, since a hit may end the others at any
        // length.
        if (!car->moving() && wasMoving && !cutThisMove)
            shortest = std::min(shortest, std::abs(x - moveStart));
        // Stored before the hit below. A move stopped by that hit is then seen ending on the next
        // frame, while cutThisMove still excludes it.
        wasMoving = car->moving();
        if (cutThisMove && car->moving() && Random::Chance(0.3f))
            car->DamageEnemy({}, {}, false, true, DamageKind::Regular);
    }
    EXPECT_GE(lowest, bounds.minX - 1e-3f);
    EXPECT_LE(highest, bounds.maxX + 1e-3f);
    EXPECT_GE(shortest, bounds.minMoveDistance - 0.05f) << "every move that ran its course";
    EXPECT_GT(car->shotsFired(), 10) << "the moves that ran their course ended in a shot";
}

TEST_F(ArmoredCarTest, AtZeroHealthItDiesAndBlowsApartLater) {
    ASSERT_NE(LoadCar(), nullptr);
    int deaths = 0;
    Subscription counter = car->enemyDied.Subscribe([&] { ++deaths; });
    // Copied while the car is whole, so the pieces can still be followed after they leave it.
    std::vector<Ref<Rigidbody2D>> pieces = car->brokenRbs;
    for (int hit = 0; hit < 3; ++hit) {
        car->DamageEnemy({}, {}, false, false, DamageKind::Nuke);
        Engine::RunForSeconds(ArmoredCar::kRearmDelay + 0.1);
        if (hit < 2) {
            EXPECT_FALSE(car->isDead) << "hit " << hit + 1;
        }
    }
    ASSERT_TRUE(car && car->isDead);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(car->wrecked());
    ASSERT_FALSE(pieces.empty());
    EXPECT_FALSE(pieces.front()->simulated()) << "1.1 s after death the car is still whole";
    // The last hit's wait already used 1.1 s of the explosion delay, so this stops 0.1 s after the
    // burst.
    Engine::RunForSeconds(ArmoredCar::kExplodeDelay - 1.1 + 0.1);
    for (const Ref<Rigidbody2D>& piece : pieces) {
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->simulated());
        EXPECT_EQ(piece->bodyType(), RigidbodyType2D::Dynamic);
        EXPECT_EQ(piece->transform()->parent(), nullptr);
    }
    EXPECT_TRUE(LevelProgression::Instance()->StageEnded());
    Engine::RunForSeconds(ArmoredCar::kRemoveDelay);
    EXPECT_FALSE(car) << "the wreck is gone 8 s after death";
}

// Its delayed explosion and its tweens hold the car by handle: a car whose object is
// destroyed meanwhile (a scene change, the kill zone) leaves them with nothing to act on.
TEST_F(ArmoredCarTest, ACarDestroyedBeforeItsExplosionLeavesNothingBehind) {
    ASSERT_NE(LoadCar(), nullptr);
    ExplodeAt(car->EnginePoint());
    ASSERT_TRUE(RunUntil(20.0, [this] { return car->aimingNow(); }));
    Engine::RunForSeconds(0.5);
    std::vector<Ref<Rigidbody2D>> pieces = car->brokenRbs;
    // The engine blast took the first of three points, so two nukes finish the car.
    for (int hit = 0; hit < 2; ++hit) {
        car->DamageEnemy({}, {}, false, false, DamageKind::Nuke);
        Engine::RunForSeconds(ArmoredCar::kRearmDelay + 0.1);
    }
    ASSERT_TRUE(car->isDead);
    // 1.1 s after death the explosion is still pending, and the run that follows goes well past
    // its moment.
    Destroy(car->gameObject());
    Engine::RunForSeconds(ArmoredCar::kExplodeDelay + 1.0);
    EXPECT_FALSE(car);
    for (const Ref<Rigidbody2D>& piece : pieces)
        EXPECT_FALSE(piece) << "no piece is thrown from a car that is gone";
}

// The tuning is a JSON object spliced into the enemy's entry, and mentions is text expected in the
// refusal.
struct BadPlacement {
    const char* tuning;
    const char* mentions;
};

class ArmoredCarPlacementTest : public ::testing::TestWithParam<BadPlacement> {};

TEST_P(ArmoredCarPlacementTest, IsRefusedWhenTheLevelLoads) {
    test::ExpectRefusedOnce(test::ReadPlacement(test::OneEnemy(
                                "ArmoredCar", R"("position": [14, -10], "tuning": )" + std::string(GetParam().tuning))),
                            GetParam().mentions);
}

// Forward is towards the player on the left: 40 units from x = 14 ends at -26, just short of the
// player at -28. In the second row a shortest move of 18 does not fit into 16 units back.
INSTANTIATE_TEST_SUITE_P(Tuning, ArmoredCarPlacementTest,
                         ::testing::Values(BadPlacement{R"({"moveDistanceForward": 40})", "player's stand"},
                                           BadPlacement{R"({"minMoveDistance": 18, "moveDistanceBack": 16})",
                                                        "minMoveDistance"},
                                           BadPlacement{R"({"moveDistanceBack": 10})", "moveDistanceBack"},
                                           BadPlacement{R"({"health": 0})", "health"}));

TEST(ArmoredCarPlacement, ASoundPlacementReadsWithoutIssues) {
    LevelIssues issues("Level_RocketCar.json");
    std::optional<LevelDef> read =
        LevelFileReader::ReadFile("tests/enemies/fixtures/levels/Level_RocketCar.json", issues);
    ASSERT_TRUE(read.has_value());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(issues.empty()) << issues.All().front().Describe();
    ASSERT_EQ(read->stages.at(0).enemies.size(), 1u);
}

}  // namespace
}  // namespace ff
