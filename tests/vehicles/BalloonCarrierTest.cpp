// The balloon carrier on its real test stage: its drift and bob with the burner, the plates it
// sheds at their health fractions, the one-second damage lock, riders replaced and counted in the
// stage, the floor's release, the burst that ends the boss bar and, with its riders, the stage, and
// the placements the level loader refuses.
#include <gtest/gtest.h>


#include "src/level/LevelValidator.h"
#include "src/world/Explodable.h"
#include "tests/vehicles/BalloonCarrierFixture.h"
#include "tests/vehicles/HeavyEnemyScreenshots.h"
#include "tests/vehicles/PlacementRefusal.h"

namespace ff {
namespace {

// Loads the balloon's boss level through LoadBalloon and steps the engine by frames or simulated
// seconds, reading the balloon's public fields after each step. Tests shorten the way to a state
// by writing hp, verticalSpeed, maxDamagePerSecond or keepDistanceFromPlayer on the loaded
// balloon, so LoadBalloon has to come first. Damage arrives either as an explosion at the envelope
// or as a direct DamageEnemy call, and the one-second lock applies to both unless it is tuned. The
// placement and validator tests need no scene: they read level data and look at the problems
// reported.
class BalloonCarrierTest : public test::BalloonCarrierFixture {
protected:
    // Goes straight to Die, so a rider's death depends neither on its hit points nor on where a
    // blast lands, and the replacement wait starts at a known moment.
    static void Kill(EnemyController& enemy) { enemy.Die({}, {}, false, false); }
};

// Follows twelve seconds of flight frame by frame, then shortens the distance rule to show that
// the drift stops while the bobbing goes on.
TEST_F(BalloonCarrierTest, ItDriftsLeftAndBobsWithItsBurnerLitWhileClimbing) {
    ASSERT_NE(LoadBalloon(), nullptr);
    const Vec2 start = balloon->transform()->position();
    ASSERT_GT(balloon->verticalSpeed, 0.0f);
    EXPECT_TRUE(balloon->fire->activeSelf()) << "climbing from the start, its burner is lit";

    // Turns are counted by a change in the sign of verticalSpeed between two frames, so
    // wasClimbing has to start true, matching the upward start asserted above.
    int turnsDown = 0;
    int turnsUp = 0;
    float lowest = start.y;
    float highest = start.y;
    bool wasClimbing = true;
    // 720 frames are twelve seconds at 60 frames a second. Drifting from x = 20 to about x = 8
    // leaves the balloon 36 units from the player at x = -28, still outside its 30-unit distance,
    // so the drift is not cut short during the loop.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Engine::RunFrame();
        const float y = balloon->transform()->position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        const bool climbing = balloon->verticalSpeed > 0.0f;
        // An assertion rather than an expectation, so a flame out of step ends the test at the
        // first bad frame instead of reporting up to 720 of them.
        ASSERT_EQ(balloon->fire->activeSelf(), climbing) << "the flame follows the rise, at y = " << y;
        if (climbing != wasClimbing) {
            (climbing ? turnsUp : turnsDown) += 1;
            // At 1 unit/s a frame moves the balloon about 0.017 units, so 0.05 leaves room for the
            // frame that oversteps the turning height, but not for a turn several frames late.
            EXPECT_NEAR(y,
                        climbing ? BalloonEnemyController::kClimbHeight : BalloonEnemyController::kTurnHeight,
                        0.05f);
        }
        wasClimbing = climbing;
    }
    // Starting between the two heights and climbing, it turns down at the top, up at the bottom
    // and down at the top again, and is sinking when the twelve seconds end.
    EXPECT_EQ(turnsDown, 2);
    EXPECT_EQ(turnsUp, 1);
    EXPECT_GT(lowest, BalloonEnemyController::kClimbHeight - 0.05f);
    EXPECT_LT(highest, BalloonEnemyController::kTurnHeight + 0.05f);
    EXPECT_NEAR(balloon->transform()->position().x, start.x - 12.0f, 0.3f) << "1 unit/s to the left";

    // Once within its distance of the player it holds its x and only bobs.
    const Vec2 stand = PlayerDynamicHolder::Instance()->transform()->position();
    // Four units more than the present distance puts the balloon inside its limit at once, with
    // room for the bobbing to change the distance without starting the drift again.
    balloon->keepDistanceFromPlayer = Vec2::Distance(balloon->transform()->position(), stand) + 4.0f;
    const float heldX = balloon->transform()->position().x;
    Engine::RunForSeconds(2.0);
    EXPECT_FLOAT_EQ(balloon->transform()->position().x, heldX);
}

// Sinking with its burner still lit, it would never meet the literal "below with the flame out"
// turn; the balloon turns by its direction of travel and relights the burner at the bottom.
TEST_F(BalloonCarrierTest, ABalloonSinkingWithItsBurnerLitStillTurnsAtTheBottom) {
    ASSERT_NE(LoadBalloon(), nullptr);
    ASSERT_TRUE(balloon->fire->activeSelf());
    // Only the speed is reversed; the burner stays lit, a pairing that the normal flight in the
    // test above does not produce.
    balloon->verticalSpeed = -1.0f;
    // Sinking at 1 unit/s from 13.5, it has about five units of travel in which to meet the bottom
    // height; a balloon that missed the turn would run out the time.
    ASSERT_TRUE(RunUntil(5.0, [this] { return balloon->verticalSpeed > 0.0f; })) << "it turns back up";
    EXPECT_NEAR(balloon->transform()->position().y, BalloonEnemyController::kClimbHeight, 0.05f);
    EXPECT_TRUE(balloon->fire->activeSelf());
}

// One row of the plate table: the hit points left out of 10, and for each plate index whether it
// has fallen by then. The flags are cumulative, so a plate once true stays true in the rows below.
struct PlateCase {
    int left;
    std::array<bool, BalloonEnemyController::kPlateCount> dropped;
};

// Health 10: a ratio exactly on a threshold (9, 7 and 2 of 10) drops nothing.
const PlateCase kPlateCases[] = {
    {10, {false, false, false, false}}, {9, {false, false, false, false}}, {8, {true, false, false, false}},
    {7, {true, false, false, false}},   {6, {true, true, false, false}},   {5, {true, true, false, false}},
    {4, {true, true, true, false}},     {3, {true, true, true, false}},    {2, {true, true, true, false}},
    {1, {true, true, true, true}},      {0, {true, true, true, true}},
};

// Checks the rule twice: first as a pure function over the table, zero included, then on the live
// balloon, hit by hit from 9 points down to 1.
TEST_F(BalloonCarrierTest, PlatesFallAtTheHitsThatLeaveEightSixFourAndOnePoints) {
    for (const PlateCase& c : kPlateCases)
        EXPECT_EQ(BalloonEnemyController::PlatesBelow(c.left, 10), c.dropped) << c.left << " of 10 left";

    ASSERT_NE(LoadBalloon(), nullptr);
    // With the ordinary limit of one counted hit a second, the second blast of the loop would cost
    // nothing and the hp assertion would fail; 100 lets the hits count back to back.
    balloon->maxDamagePerSecond = 100;
    std::array<Vec2, BalloonEnemyController::kPlateCount> mounted;
    for (int plate = 0; plate < BalloonEnemyController::kPlateCount; ++plate)
        mounted[plate] = balloon->metalPlates[plate]->transform()->localPosition();
    for (int left = 9; left >= 1; --left) {
        ExplodeAt(EnvelopePoint());
        ASSERT_EQ(balloon->hp, left);
        // The rows run from 10 points down to 0, so the row for a given health is at 10 minus it:
        // 9 left reads row 1, and 1 left reads row 9. Reordering the table breaks this lookup.
        const PlateCase& expected = kPlateCases[10 - left];
        for (int plate = 0; plate < BalloonEnemyController::kPlateCount; ++plate) {
            // The balloon keeps its reference to a plate after dropping it, so fallen and hanging
            // plates can be checked through the same array.
            Rigidbody2D* body = balloon->metalPlates[plate].Get();
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(balloon->plateDropped(plate), expected.dropped[plate])
                << "plate " << plate << " at " << left;
            // Compared in both directions: a fallen plate must have a dynamic body and no parent,
            // and a hanging one must have neither change yet.
            EXPECT_EQ(body->bodyType() == RigidbodyType2D::Dynamic, expected.dropped[plate]);
            EXPECT_EQ(body->transform()->parent() == nullptr, expected.dropped[plate]);
        }
    }
    EXPECT_FALSE(balloon->ropes[0]->activeSelf()) << "the ropes of plate 0 go with it";
    EXPECT_FALSE(balloon->ropes[4]->activeSelf()) << "and those of plate 1";
    EXPECT_TRUE(balloon->damageParticles[0]->activeSelf());
    EXPECT_TRUE(balloon->damageParticles[1]->activeSelf());
    // The player stands at x = -28, left of the balloon, so toward him means a negative x
    // velocity.
    EXPECT_LT(balloon->metalPlates[0]->velocity().x, 0.0f) << "plate 0 is thrown toward the player";
    // With 1 point left the last plate is already gone, yet losing the plates does not kill the
    // balloon; only the next hit does.
    EXPECT_FALSE(balloon->isDead);

    ExplodeAt(EnvelopePoint());
    EXPECT_TRUE(balloon->isDead) << "the tenth hit bursts it";
}

TEST_F(BalloonCarrierTest, OneHitThatHalvesTheRatioDropsEveryPlateItPasses) {
    ASSERT_NE(LoadBalloon(), nullptr);
    // Writing hp directly drops no plates, so they all still hang when the blast lands. The hit
    // leaves 4, and the ratio is taken against the starting 10: 4 of 10 passes the marks of plates
    // 0, 1 and 2 at once. Measured against 5 it would be 0.8, which passes only the first.
    balloon->hp = 5;  // of 10 at the start
    ExplodeAt(EnvelopePoint());
    EXPECT_TRUE(balloon->plateDropped(0));
    EXPECT_TRUE(balloon->plateDropped(1));
    EXPECT_TRUE(balloon->plateDropped(2));
    EXPECT_FALSE(balloon->plateDropped(3));
}

TEST_F(BalloonCarrierTest, TheLockLetsOneCountedHitASecondAndAllowsMoreWhenTuned) {
    ASSERT_NE(LoadBalloon(), nullptr);
    ExplodeAt(EnvelopePoint());
    EXPECT_EQ(balloon->hp, 9);
    EXPECT_FALSE(balloon->canTakeDamageNow());
    Engine::RunForSeconds(0.5);
    ExplodeAt(EnvelopePoint());
    EXPECT_EQ(balloon->hp, 9) << "a second hit within the second costs nothing";
    // Half a second has already passed, so this allows about 1.1 s from the counted hit. It also
    // shows that the refused hit did not restart the lock, which would then have held until about
    // 1.5 s.
    ASSERT_TRUE(RunUntil(0.6, [this] { return balloon->canTakeDamageNow(); }));
    ExplodeAt(EnvelopePoint());
    EXPECT_EQ(balloon->hp, 8) << "once the lock lifts a hit counts again";

    // Brings the health from 8 to 7 and opens a new lock, which the wait below has to outlast so
    // that the three hits start in a fresh second.
    HitThroughTheLock();
    balloon->maxDamagePerSecond = 2;
    ASSERT_TRUE(RunUntil(1.5, [this] { return balloon->canTakeDamageNow(); }));
    // Direct calls land in the same frame with no simulated time between them, so they share one
    // window: 7 goes to 5 and the third hit is refused.
    for (int hit = 0; hit < 3; ++hit) balloon->DamageEnemy({}, {}, false, false, DamageKind::Regular);
    EXPECT_EQ(balloon->hp, 5) << "two of three hits in one second count";
    // Gives the heart bar time to follow before it is read; it opened at 10 and has lost the same
    // five points.
    Engine::RunForSeconds(0.2);
    EXPECT_EQ(BossHealthUI::Instance()->RemainingHp(), 5) << "the heart bar loses what the balloon loses";
}

TEST_F(BalloonCarrierTest, ADeadRiderIsReplacedThreeSecondsLaterAndCounts) {
    ASSERT_NE(LoadBalloon(), nullptr);
    // Keeps a handle of its own to the first rider, since balloon->archer is pointed at the
    // replacement later and the two have to be compared.
    Ref<BowTroop> first = balloon->archer;
    ASSERT_TRUE(first);
    EXPECT_TRUE(CurrentStageCounts(first.Get())) << "the first riders count from the start";
    EXPECT_TRUE(CurrentStageCounts(balloon->crossbowman.Get()));

    Kill(*first);
    Engine::RunForSeconds(2.8);
    EXPECT_EQ(balloon->archer.Get(), first.Get()) << "no new archer before its time";
    // No change at 2.8 s and a change within 0.4 s more put the replacement between 2.8 and 3.2 s
    // after the death.
    ASSERT_TRUE(RunUntil(0.4, [&] { return balloon->archer.Get() != first.Get(); }));
    Ref<BowTroop> second = balloon->archer;
    EXPECT_FALSE(second->isDead);
    EXPECT_TRUE(second->alertedNow()) << "a new rider comes in fighting";
    EXPECT_TRUE(CurrentStageCounts(second.Get()));
    // The rider hangs under an object of its own, and that object is the child of the basket,
    // hence two parents up. The position check below also uses the object in between.
    EXPECT_EQ(second->transform()->parent()->parent(), balloon->respawnPlatform->transform())
        << "made in the basket";
    EXPECT_NEAR(
        Vec2::Distance(second->transform()->parent()->position(), balloon->archerPosition->position()), 0.0f,
        0.3f);

    // Separates a fresh wait from a timer that repeats every three seconds. The second archer
    // appears at about 3 s and dies at about 4 s; a repeating timer would replace him at 6 s, but
    // he is still in place when checked at about 6.8 s.
    Engine::RunForSeconds(1.0);
    Kill(*second);
    Engine::RunForSeconds(2.8);
    EXPECT_EQ(balloon->archer.Get(), second.Get()) << "a second death restarts the full wait";
    EXPECT_TRUE(RunUntil(0.4, [&] { return balloon->archer.Get() != second.Get(); }));
    EXPECT_FALSE(LevelProgression::Instance()->StageEnded());
}

// The balloon's death ends the stage only once its riders are dead: they fall with the basket.
TEST_F(BalloonCarrierTest, TheBurstDropsTheBasketAndTheStageEndsWhenItsRidersDie) {
    ASSERT_NE(LoadBalloon(), nullptr);
    // Has one rider replaced before the burst, so the stage's end is tested with an original
    // archer and a replacement crossbowman, who must both be counted.
    Kill(*balloon->crossbowman);
    ASSERT_TRUE(RunUntil(3.5, [this] { return !balloon->crossbowman->isDead; }));
    // Handles are copied while the balloon lives: it is removed later in this test, and reaching
    // the riders through it would then fail. The floor's handle also serves to see that the floor
    // is gone, as it turns false with it.
    Ref<BowTroop> archer = balloon->archer;
    Ref<BowTroop> crossbowman = balloon->crossbowman;
    Ref<Rigidbody2D> basket = balloon->respawnPlatform;
    Ref<GameObject> floor = balloon->bottomPlatform;
    BossHealthUI* bar = BossHealthUI::Instance();
    ASSERT_TRUE(bar->IsSetUp()) << "the bar shows from the start, with no alert";
    EXPECT_EQ(bar->RemainingHp(), 10);

    // One point left makes the next counted hit the last; no earlier hit has started the lock.
    balloon->hp = 1;
    ExplodeAt(EnvelopePoint());
    ASSERT_TRUE(balloon->isDead);
    EXPECT_TRUE(balloon->deadlyExplosion->activeSelf());
    EXPECT_FALSE(balloon->balloonSprite->activeSelf());
    EXPECT_FALSE(balloon->fire->activeSelf());
    EXPECT_FALSE(balloon->firePit->activeSelf());
    // The basket has to fall on a body of its own, detached from the balloon, because the riders
    // are still watched after the balloon has been removed.
    EXPECT_EQ(basket->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(basket->transform()->parent(), nullptr);
    EXPECT_FALSE(floor) << "the floor breaks with the burst";
    EXPECT_FALSE(LevelProgression::Instance()->StageEnded()) << "its riders still live";

    Engine::RunForSeconds(BalloonEnemyController::kRemoveDelay + 0.1);
    EXPECT_FALSE(balloon) << "the balloon is gone a second after the burst";
    // Nothing in the test kills the riders here; the wait passes only if the fall itself does.
    EXPECT_TRUE(RunUntil(10.0, [&] { return archer->isDead && crossbowman->isDead; }))
        << "the riders fall to their deaths";
    ExpectTheBarClosesAndTheLevelIsWon(*bar);
}

TEST_F(BalloonCarrierTest, ShootingAwayTheFloorReleasesItsRopesKnotsAndCrateOnce) {
    ASSERT_NE(LoadBalloon(), nullptr);
    // The crate is held through its body pointer and starts kinematic, so until the release it
    // hangs with the balloon and gravity does not pull it.
    Rigidbody2D* crate = balloon->woodCube.Get();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->bodyType(), RigidbodyType2D::Kinematic);
    for (const Ref<Rope>& rope : balloon->bottomRopes) EXPECT_TRUE(rope->isStatic);

    auto* floor = balloon->bottomPlatform->GetComponent<Explodable>();
    ASSERT_NE(floor, nullptr);
    floor->ExplodeAtPosition(balloon->bottomPlatform->transform()->position(), 0.6f, false, ScorchType::Fire);
    // The balloon gets two frames to notice that its floor is gone and to release what hung from
    // it. The floor pointer is not used again after the blast.
    Engine::RunFrames(2);
    ASSERT_TRUE(balloon->floorDropped());
    for (const Ref<GameObject>& knot : balloon->knots) EXPECT_FALSE(knot->activeSelf());
    for (const Ref<Rope>& rope : balloon->bottomRopes) EXPECT_FALSE(rope->isStatic);
    EXPECT_EQ(crate->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(crate->transform()->parent(), nullptr);
    const float crateY = crate->position().y;
    Engine::RunForSeconds(0.5);
    // The balloon moves at 1 unit/s, so a crate still attached could sink by at most half a unit
    // in this half second. Dropping further proves it is falling by itself.
    EXPECT_LT(crate->position().y, crateY - 0.5f) << "the crate falls free of the balloon";
    for (const Ref<Rope>& rope : balloon->bottomRopes) EXPECT_TRUE(rope->isKicked());

    // Riders still stand in the basket: the floor was only hung under it.
    EXPECT_FALSE(balloon->archer->isDead);
    EXPECT_FALSE(balloon->crossbowman->isDead);
}

// The first two fields are JSON text pasted unchanged into the enemy's entry, an array and an
// object; mentions is a piece of text the refusal has to contain.
struct Placement {
    const char* position;
    const char* tuning;
    const char* mentions;
};

class BalloonCarrierPlacementTest : public ::testing::TestWithParam<Placement> {};

TEST_P(BalloonCarrierPlacementTest, IsRefusedWhenTheLevelLoads) {
    // The first row, for example, gives the entry "position": [20, 5], "tuning": {}.
    test::ExpectRefusedOnce(test::ReadPlacement(test::OneEnemy("BalloonCarrier", std::string(R"("position": )") +
                                                                                  GetParam().position +
                                                                                  R"(, "tuning": )" + GetParam().tuning)),
                            GetParam().mentions);
}

// The first two rows are refused for their height alone, one below the range and one above it. The
// others use height 13, inside the range, so it is their tuning value that causes the refusal.
INSTANTIATE_TEST_SUITE_P(Placements, BalloonCarrierPlacementTest,
                         ::testing::Values(Placement{"[20, 5]", "{}", "outside the heights it bobs between"},
                                           Placement{"[20, 17]", "{}", "outside the heights it bobs between"},
                                           Placement{"[20, 13]", R"({"keepDistanceFromPlayer": 20})",
                                                     "drift to within"},
                                           Placement{"[20, 13]", R"({"verticalSpeed": 0})", "verticalSpeed"},
                                           Placement{"[20, 13]", R"({"hp": 0})", "hp"}));

// The counterpart of the refusals above: the level the other tests fly in must raise no issue.
// Comparing lists of descriptions makes a failure print the issues themselves, not just their
// number.
TEST(BalloonCarrierPlacement, TheValidatorPassesTheTestLevel) {
    std::vector<std::string> problems;
    for (const LevelIssue& issue : LevelValidator::CheckFolder("tests/vehicles/fixtures/balloon"))
        problems.push_back(issue.Describe());
    EXPECT_EQ(problems, std::vector<std::string>{});
}

class BalloonCarrierScreenshotTest : public test::HeavyEnemyScreenshots<test::BalloonCarrierFixture> {};

// Drifting with both riders and all its plates; then shorn of every plate, smoking; then the burst.
TEST_F(BalloonCarrierScreenshotTest, DriftingThenPlatesGoneThenTheBurst) {
    ASSERT_NE(LoadBalloon(), nullptr);
    Engine::RunForSeconds(1.0);
    Capture("balloon_drifting.png");
    // Lifts the limit so that nine hits in one frame all count: 10 falls to 1, which sheds the
    // four plates but leaves the balloon alive for the second picture. The single hit after it
    // causes the burst.
    balloon->maxDamagePerSecond = 100;
    for (int hit = 0; hit < 9; ++hit) balloon->DamageEnemy({}, {}, false, false, DamageKind::Regular);
    Engine::RunForSeconds(0.4);
    Capture("balloon_plates_gone.png");
    balloon->DamageEnemy({}, {}, false, false, DamageKind::Regular);
    Engine::RunForSeconds(0.2);
    Capture("balloon_burst.png");
}

}  // namespace
}  // namespace ff
