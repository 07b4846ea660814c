// The helicopter on its real test stage: what each hit costs with the mouth shut and open, the
// one-second damage window, a hit before the shot cancelling it and hurrying the closing, the
// cycle's shot onto the player, the revival that starts no second cycle, and the placements the
// level loader refuses.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "src/level/LevelFileReader.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/PlayerHealth.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "tests/vehicles/CopterBossFixture.h"
#include "tests/vehicles/PlacementRefusal.h"

namespace ff {
namespace {

// Adds to the shared fixture a way to take the player out of the fight, which the revival and idle
// tests need while a cycle is under way.
class CopterBossTest : public test::CopterBossFixture {
protected:
    // Deals the player its whole current health in one hit at its own position, then runs two
    // frames so the effects of the death can settle. ASSERT_NE needs a void function, and a
    // failure there leaves only this helper, not the calling test.
    static void KillPlayer() {
        PlayerController* player = Player();
        ASSERT_NE(player, nullptr);
        player->Health().ReceiveDamage(player->Health().HealthPoints(), player->transform()->position(), false);
        Engine::RunFrames(2);
    }
};

// Places on the helicopter rather than coordinates: it moves between the two passes over the
// table, so the point has to be worked out at each check.
enum class Spot { Engine, Mouth, Armour };

// One hit with its cost in health points for both states of the mouth, so the same row serves both
// passes.
struct HitCase {
    const char* name;
    Spot spot;
    DamageKind kind;
    bool electric;
    int shutMouthCost;
    int openMouthCost;
};

// Only a rocket or a cannon ball in the mouth depends on the mouth being open: each costs 0 shut
// and 1 open. A grenade in the mouth costs 1 either way but 0 on the armour, where a nuke or
// lightning still costs 1.
const HitCase kHitCases[] = {
    {"a rocket on the engine", Spot::Engine, DamageKind::Regular, false, 1, 1},
    {"a rocket in the mouth", Spot::Mouth, DamageKind::Regular, false, 0, 1},
    {"a cannon ball in the mouth", Spot::Mouth, DamageKind::CannonBall, false, 0, 1},
    {"a grenade in the mouth", Spot::Mouth, DamageKind::Grenade, false, 1, 1},
    {"a grenade on the armour", Spot::Armour, DamageKind::Grenade, false, 0, 0},
    {"a rocket on the armour", Spot::Armour, DamageKind::Regular, false, 0, 0},
    {"a nuke on the armour", Spot::Armour, DamageKind::Nuke, false, 1, 1},
    {"lightning on the armour", Spot::Armour, DamageKind::Regular, true, 1, 1},
};

TEST_F(CopterBossTest, EachHitCostsWhatItsSpotKindAndTheMouthAllow) {
    ASSERT_NE(LoadCopter(), nullptr);
    // Reads the boss's position at the moment of the call. A point stored before the alert would
    // be stale once the helicopter has hopped.
    auto point = [this](Spot spot) {
        switch (spot) {
            case Spot::Engine: return boss->EnginePoint();
            case Spot::Mouth: return MouthPoint();
            case Spot::Armour: return ArmourPoint();
        }
        // The switch covers each enumerator, but an enum class can hold other values, so the
        // lambda still needs a return on this path.
        return Vec2{};
    };
    ASSERT_FALSE(boss->mouthOpen());
    // HitAmount must only answer, not spend health. The shut column adds up to 4 points, more than
    // the helicopter's health of 3, so spending them here would leave no live boss for the second
    // pass.
    for (const HitCase& hit : kHitCases)
        EXPECT_EQ(boss->HitAmount(point(hit.spot), hit.kind, hit.electric), hit.shutMouthCost)
            << hit.name << " with the mouth shut";

    boss->Alert();
    ASSERT_TRUE(RunUntil(8.0, [this] { return boss->mouthOpen(); }));
    for (const HitCase& hit : kHitCases)
        EXPECT_EQ(boss->HitAmount(point(hit.spot), hit.kind, hit.electric), hit.openMouthCost)
            << hit.name << " with the mouth open";
}

// Traced from health 3: the burst at 0 s makes it 2, the one at 0.5 s is ignored, and the one at
// 1.0 s makes it 1.
TEST_F(CopterBossTest, OnePointAWindowAndTheWindowReopensASecondAfterTheHit) {
    ASSERT_NE(LoadCopter(), nullptr);
    ExplodeAt(boss->EnginePoint());
    EXPECT_EQ(boss->health, 2);
    EXPECT_FALSE(boss->windowOpen());
    Engine::RunForSeconds(0.5);
    ExplodeAt(boss->EnginePoint());
    EXPECT_EQ(boss->health, 2) << "a second hit half a second later falls in the same window";
    Engine::RunForSeconds(0.5);
    // The ignored burst must not put off the reopening. If it restarted the second, the window
    // would still be shut here, 0.5 s after it.
    ASSERT_TRUE(boss->windowOpen());
    ExplodeAt(boss->EnginePoint());
    EXPECT_EQ(boss->health, 1) << "a hit a second after the first costs another point";
}

// A miss on the armour while the window is open still schedules a reopening but costs nothing.
TEST_F(CopterBossTest, HitsThatCostNothingLeaveTheWindowOpen) {
    ASSERT_NE(LoadCopter(), nullptr);
    // With room for two points, the window shows what was spent: the armour hit adds 0, the first
    // engine hit 1, and the second reaches 2 and shuts it. No time runs between the hits, so all
    // three share one window, and health ends at 3 - 2 = 1.
    boss->maxDamagePerSecond = 2;
    boss->TakeHit(ArmourPoint(), DamageKind::Regular, false);
    EXPECT_TRUE(boss->windowOpen());
    boss->TakeHit(boss->EnginePoint(), DamageKind::Regular, false);
    EXPECT_TRUE(boss->windowOpen()) << "one of two points this window";
    boss->TakeHit(boss->EnginePoint(), DamageKind::Regular, false);
    EXPECT_FALSE(boss->windowOpen());
    EXPECT_EQ(boss->health, 1);
}

// Counts the balls in the whole scene, whoever fired them. That is enough here because the
// helicopter is the only enemy its level places. The cast to int keeps comparisons with plain int
// numbers free of signed and unsigned mixing.
int BallsInFlight() {
    return static_cast<int>(GameObject::FindObjectsOfType<EnemyCannonBallController>().size());
}

TEST_F(CopterBossTest, AHitBeforeTheShotCancelsItAndTheMouthClosesSooner) {
    ASSERT_NE(LoadCopter(), nullptr);
    boss->Alert();
    ASSERT_TRUE(RunUntil(8.0, [this] { return boss->mouthOpen(); }));
    boss->TakeHit(boss->EnginePoint(), DamageKind::Regular, false);
    // The hit has to cost its point first, otherwise the checks below would say nothing about a
    // hit that lands.
    ASSERT_EQ(boss->health, 2);
    // Untouched, the mouth stays open 0.8 + 1 + 1.4 + 1 s; hurried it skips the two last waits.
    const double hurried = 0.3 + 1.0 + 0.5 + 0.2;
    // The limit adds up to 2.0 s, while an untouched mouth would stay open for 4.2 s, so a closing
    // on the ordinary schedule fails here.
    EXPECT_TRUE(RunUntil(hurried, [this] { return !boss->mouthOpen(); }));
    // Two checks, because a ball could be fired and already gone, which the counter shows, or be
    // in the scene without being counted, which the search shows.
    EXPECT_EQ(boss->shotsFired(), 0);
    EXPECT_EQ(BallsInFlight(), 0);
    EXPECT_TRUE(RunUntil(1.0, [this] { return boss->hopping(); })) << "and it hops on";
}

TEST_F(CopterBossTest, ItsCycleFiresOneBallThatLandsNearThePlayer) {
    ASSERT_NE(LoadCopter(), nullptr);
    boss->Alert();
    ASSERT_TRUE(boss->hopping()) << "the alert sends it hopping at once";
    ASSERT_TRUE(RunUntil(8.0, [] { return BallsInFlight() > 0; }));
    EXPECT_EQ(boss->shotsFired(), 1);
    auto* ball = GameObject::FindObjectsOfType<EnemyCannonBallController>().front();
    EXPECT_EQ(ball->damage, boss->playerDamageMain);
    // Equality alone would also pass if both damages were zero.
    EXPECT_GT(ball->damage, 0) << "the ball hurts the player";
    // Ignoring a collision holds for one pair of colliders, so each collider on the ball and its
    // children is checked against the mouth.
    for (Collider2D* own : ball->gameObject()->GetComponentsInChildren<Collider2D>())
        EXPECT_TRUE(Physics2D::GetIgnoreCollision(own, boss->mouthColl.Get())) << "the ball flies out of the mouth";
    // The ball may be destroyed during the wait. A Ref then tests false, where a plain pointer
    // would be left dangling.
    Ref<GameObject> flying = ball->gameObject();
    // Starts far above the 3 unit limit, so the check fails if no distance is ever sampled.
    float nearest = 1.0e6f;
    // The wait is used for sampling, so its result is ignored: it ends when the ball is gone or
    // after 6 s. The fixed point is where the player stands in this level.
    RunUntil(6.0, [&] {
        if (!flying) return true;
        nearest = std::min(nearest, Vec2::Distance(flying->transform()->position(), {-28.0f, -9.0f}));
        return false;
    });
    EXPECT_LT(nearest, 3.0f) << "a shot meant to hit passes by the player's stand";
    EXPECT_TRUE(RunUntil(6.0, [this] { return boss->hopping(); })) << "after the shot it hops again";
}

// The player's death lets the running cycle run out without firing; a revival during it starts
// no second cycle, and the one running goes on into its own hop.
TEST_F(CopterBossTest, ARevivalDuringARunningCycleLeavesOneCycle) {
    ASSERT_NE(LoadCopter(), nullptr);
    boss->Alert();
    ASSERT_TRUE(RunUntil(8.0, [this] { return boss->mouthOpen(); }));
    KillPlayer();
    ASSERT_TRUE(boss->inVictoryNow());
    PlayerDynamicHolder::Instance()->RespawnPlayer();
    ASSERT_TRUE(RunUntil(0.5, [this] { return !boss->inVictoryNow(); }));
    ASSERT_FALSE(boss->inVictoryNow());
    // Unlike a revival with nothing running, this one must not start a hop itself, or two cycles
    // would overlap.
    EXPECT_FALSE(boss->hopping()) << "the revival waits for the running cycle";
    ASSERT_TRUE(RunUntil(6.0, [this] { return boss->hopping(); }));
    ASSERT_TRUE(RunUntil(3.5, [this] { return !boss->hopping(); }));
    // Read once the next hop has ended and before that cycle's own shot. A second cycle running
    // alongside would have fired too and raised the count.
    EXPECT_EQ(boss->shotsFired(), 1) << "one cycle, one shot";
    // The first ball must be gone by now. If it were still flying, this wait would end at once and
    // the count below would still be 1.
    EXPECT_TRUE(RunUntil(4.0, [] { return BallsInFlight() > 0; }));
    EXPECT_EQ(boss->shotsFired(), 2);
}

TEST_F(CopterBossTest, WhileThePlayerIsDeadNoShotIsFiredAndNoHopStarts) {
    ASSERT_NE(LoadCopter(), nullptr);
    boss->Alert();
    // Lets the first hop finish, so the player dies in the part of the cycle that leads to the
    // shot.
    ASSERT_TRUE(RunUntil(4.0, [this] { return !boss->hopping(); }));
    KillPlayer();
    Engine::RunForSeconds(8.0);
    EXPECT_EQ(boss->shotsFired(), 0);
    EXPECT_FALSE(boss->hopping());
    // Eight seconds outlast the rest of the cycle. With none left running, the revival below has
    // to start the hop itself.
    EXPECT_FALSE(boss->cycleUnderWay());
    PlayerDynamicHolder::Instance()->RespawnPlayer();
    ASSERT_TRUE(RunUntil(0.5, [this] { return !boss->inVictoryNow(); }));
    EXPECT_TRUE(boss->hopping()) << "a revival with no cycle running sends it hopping";
}

TEST_F(CopterBossTest, AtDeathItFallsAndThrowsItsPieces) {
    ASSERT_NE(LoadCopter(), nullptr);
    const Vec2 start = boss->body->position();
    // A nuke costs its point even on the armour, so no aim is needed. The 1.1 s pauses outlast the
    // damage window, taking health from 3 to 2, 1 and 0.
    boss->TakeHit(start, DamageKind::Nuke, false);
    Engine::RunForSeconds(1.1);
    boss->TakeHit(start, DamageKind::Nuke, false);
    Engine::RunForSeconds(1.1);
    boss->TakeHit(start, DamageKind::Nuke, false);
    ASSERT_TRUE(boss->isDead);
    EXPECT_EQ(boss->health, 0);
    // Copied by value at the moment of death, so the checks below still have every piece if the
    // boss's own list changes during the fall.
    std::vector<Ref<Rigidbody2D>> pieces = boss->breakParts;
    Engine::RunForSeconds(1.0);
    ASSERT_TRUE(boss);
    EXPECT_LT(boss->body->position().y, start.y - 1.0f) << "the hull drops out of the sky";
    for (const Ref<Rigidbody2D>& piece : pieces) {
        ASSERT_TRUE(piece);
        // Without a parent a piece no longer follows the hull, and as a dynamic body it is moved
        // by physics.
        EXPECT_EQ(piece->transform()->parent(), nullptr);
        EXPECT_EQ(piece->bodyType(), RigidbodyType2D::Dynamic);
    }
    boss->TakeHit(start, DamageKind::Nuke, false);
    EXPECT_EQ(boss->health, 0) << "the dead take no hits";
    // A second has already passed since the death, so this wait ends after the removal is due.
    Engine::RunForSeconds(CopterBoss::kRemoveDelay);
    EXPECT_FALSE(boss) << "the wreck is gone";
}

// Fire on the hull wakes the fort; the cradle burns for 25 flames and the fire then reaches the
// mouth, which costs a point only while it is open. Once burnt out it can catch fire again.
TEST_F(CopterBossTest, FireWakesItAndBurnsOutAtTheMouth) {
    ASSERT_NE(LoadCopter(), nullptr);
    boss->BodyParticleHitChild(nullptr);
    EXPECT_TRUE(boss->burning());
    EXPECT_TRUE(boss->alertedNow()) << "the fire raised the player's attacked event";
    boss->BodyParticleHitChild(nullptr);
    const double burn = CopterBoss::kBurnSteps * CopterBoss::kBurnStep;
    // Stops 0.3 s before the fire is due to end. The next wait allows 0.5 s, so the end must fall
    // between 0.3 s early and 0.2 s late.
    Engine::RunForSeconds(burn - 0.3);
    EXPECT_TRUE(boss->burning()) << "a second fire while burning starts nothing";
    ASSERT_TRUE(RunUntil(0.5, [this] { return !boss->burning(); }));
    // Woken 5 s ago: one 3 s hop, then the mouth has stood open since 3.7 s.
    ASSERT_TRUE(boss->mouthOpen());
    EXPECT_EQ(boss->health, 2) << "the fire reached the open mouth";
    boss->BodyParticleHitChild(nullptr);
    EXPECT_TRUE(boss->burning());
}

// A piece of JSON that spoils the placement, and the word its refusal should mention.
struct BadPlacement {
    const char* fields;
    const char* mentions;
};

class CopterBossPlacementTest : public ::testing::TestWithParam<BadPlacement> {};

TEST_P(CopterBossPlacementTest, IsRefusedWhenTheLevelLoads) {
    // The fields follow the position and its comma, so they must begin with a key. They become a
    // std::string because two C strings cannot be joined with +.
    test::ExpectRefusedOnce(
        test::ReadPlacement(test::OneEnemy("CopterBoss", R"("position": [12, 4], )" + std::string(GetParam().fields))),
        GetParam().mentions);
}

// The rows lack a path, give two points, cross themselves, leave out hitProbability1, or allow no
// damage. In the third, the edges (-8, -4) to (8, 6) and (8, -4) to (-8, 6) meet at (0, 1).
INSTANTIATE_TEST_SUITE_P(
    Fields, CopterBossPlacementTest,
    ::testing::Values(
        BadPlacement{R"("tuning": {"hitProbability1": 50})", "path"},
        BadPlacement{R"("path": [[-8, -4], [8, -4]], "tuning": {"hitProbability1": 50})", "points"},
        BadPlacement{R"("path": [[-8, -4], [8, 6], [8, -4], [-8, 6]], "tuning": {"hitProbability1": 50})",
                     "polygon"},
        BadPlacement{R"("path": [[-8, -4], [8, -4], [8, 6], [-8, 6]], "tuning": {"health": 4})",
                     "hitProbability1"},
        BadPlacement{R"("path": [[-8, -4], [8, -4], [8, 6]], "tuning": {"hitProbability1": 50, "maxDamagePerSecond": 0})",
                     "maxDamagePerSecond"}));

// The counterpart to the refusals: a good level must raise no issue. The message calls front()
// only when the check fails, which is when the list has an entry.
TEST(CopterBossPlacement, TheTestLevelReadsWithoutIssues) {
    LevelIssues issues("Level_Copter.json");
    std::optional<LevelDef> read = LevelFileReader::ReadFile("tests/vehicles/fixtures/copter/Level_Copter.json", issues);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(issues.empty()) << issues.All().front().Describe();
    ASSERT_EQ(read->stages.at(0).enemies.size(), 1u);
}

}  // namespace
}  // namespace ff
