// The siege tower in its test level: it rolls to the player and every swing of its hammer can
// kill, sparing its own pieces and crew; only the engine takes hits, one point per damage window;
// wood breaks for free and a nuke costs a point anywhere; the collapse rules bring the pieces down
// and uncover the archers; an energy shield holds the hammer back; a placement without its tuning
// is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "src/enemies/AttackPlayerTrigger.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/level/LevelValidator.h"
#include "src/player/PlayerController.h"
#include "src/vehicles/KillPlayerTrigger.h"
#include "src/world/StructureFactory.h"
#include "tests/vehicles/SiegeTowerFixture.h"
#include "tests/vehicles/PlacementRefusal.h"

namespace ff {
namespace {

class SiegeTowerTest : public test::SiegeTowerFixture {
protected:
    // A piece stands while it exists and its body is Kinematic, since a collapse turns the body
    // Dynamic. The null check comes first because a destroyed piece has no body to ask.
    bool AllPiecesStand() const {
        for (int i = 0; i < SiegeTower::kPieces; ++i) {
            if (!Piece(i) || Piece(i)->bodyType() != RigidbodyType2D::Kinematic) return false;
        }
        return true;
    }
    // A crew member whose object is gone counts as dead. Each reference is tested before isDead is
    // read through it.
    bool CrewAlive() const {
        return tower->cannoneer && !tower->cannoneer->isDead && tower->archerTop &&
               !tower->archerTop->isDead && tower->archerBottom && !tower->archerBottom->isDead;
    }
};

TEST_F(SiegeTowerTest, RollsToThePlayerAndItsHammerKillsOnTheSecondSwingToo) {
    ASSERT_NE(LoadTower(), nullptr);
    WaitUntilReady();
    PlayerController* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(tower->wheelsMoving) << "cold until alerted";
    tower->Alert();
    ASSERT_TRUE(RunUntil(1.5, [&] { return tower->wheelsMoving; })) << "the engine starts the rolling";
    // From x = 10 to the player at -28 is 38 units at most, under 13 s at 3 units/s, so 20 s is
    // enough even with a slow start.
    ASSERT_TRUE(RunUntil(20.0, [&] { return tower->hammer() == HammerState::attackPlayer; }))
        << "the tower reaches the player, at x = " << tower->transform()->position().x;
    // The tower has covered more than 25 units, so the attack did not begin where it stood.
    EXPECT_LT(tower->transform()->position().x, -15.0f);
    EXPECT_FLOAT_EQ(tower->speed, 0.3f) << "a tenth of its speed under the swinging hammer";

    // The first swing meets a player who cannot die; the second must still kill.
    player->Health().SetGodMode(true);
    // HammerTime keeps counting across loops of the clip: 1.0 means the first swing is complete,
    // its crushing part included, and the second is starting.
    ASSERT_TRUE(RunUntil(3.0, [&] { return tower->HammerTime() >= 1.0f; }));
    EXPECT_FALSE(player->Health().IsDead());
    // Lifted at about 1.0, before the crushing part of the second swing, which opens between 1.30
    // and 1.34.
    player->Health().SetGodMode(false);
    ASSERT_TRUE(RunUntil(2.0, [&] { return player->Health().IsDead(); })) << "the second swing kills";
    EXPECT_GE(tower->HammerTime(), 1.0f);
    EXPECT_TRUE(AllPiecesStand()) << "the hammer spares the tower's own pieces";
    EXPECT_TRUE(CrewAlive()) << "and its crew";

    // Gives the tower time to learn of the death before its state is read.
    Engine::RunForSeconds(0.2);
    EXPECT_TRUE(tower->victorious());
    EXPECT_FALSE(tower->wheelsMoving) << "it stops once the player is dead";
    EXPECT_FALSE(tower->alerted());
}

// The whole part of normalizedTime counts finished swings, and the fraction is the place within
// the current one. So 1.40 is 0.40 into the second swing.
struct WindowCase {
    const char* state;
    float normalizedTime;
    bool kills;
};

class SiegeTowerWindowTest : public test::SiegeTowerFixture,
                             public ::testing::WithParamInterface<WindowCase> {};

// The kill window is the crushing part of each swing of the looping clip.
TEST_P(SiegeTowerWindowTest, TheHammerKillsOnlyInTheCrushingPartOfASwing) {
    ASSERT_NE(LoadTower(), nullptr);
    Animator* animator = tower->animator();
    ASSERT_NE(animator, nullptr);
    // Jumps the hammer's layer straight to that moment. No frame runs afterwards, so CanKillPlayer
    // is asked about exactly this time.
    ASSERT_TRUE(animator->Play(GetParam().state, SiegeTower::kHammerLayer, GetParam().normalizedTime));
    EXPECT_EQ(tower->CanKillPlayer(), GetParam().kills);
}

// The rows fence in the window: it opens between 0.30 and 0.34 and closes between 0.45 and 0.50.
// The times above 1 check that later swings use the fraction alone, as 3.36 kills and 2.50 does
// not. The last two rows sit at 0.40, inside the window, but in other clips, which never kill.
INSTANTIATE_TEST_SUITE_P(
    Swings, SiegeTowerWindowTest,
    ::testing::Values(WindowCase{"Crush Player", 0.30f, false}, WindowCase{"Crush Player", 0.34f, true},
                      WindowCase{"Crush Player", 0.45f, true}, WindowCase{"Crush Player", 0.50f, false},
                      WindowCase{"Crush Player", 1.40f, true}, WindowCase{"Crush Player", 2.50f, false},
                      WindowCase{"Crush Player", 3.36f, true}, WindowCase{"Clear Obstacle", 0.40f, false},
                      WindowCase{"Hammer Up", 0.40f, false}));

TEST_F(SiegeTowerTest, TheEngineTakesOnePointPerDamageWindow) {
    ASSERT_NE(LoadTower(), nullptr);
    BossHealthUI* bar = BossHealthUI::Instance();
    ASSERT_NE(bar, nullptr);
    RocketOnEngine();
    EXPECT_EQ(tower->hp, kHp - 1);
    EXPECT_EQ(tower->hammer(), HammerState::down) << "a hit lowers the hammer";
    EXPECT_TRUE(tower->engineDamaged->gameObject()->activeSelf()) << "two points left: the engine smokes";
    EXPECT_FALSE(tower->canTakeDamageNow());
    // RocketOnEngine has already run 0.4 s, so the second rocket leaves 0.5 s after the first.
    // Both fly the same short way, so their hits are 0.5 s apart too.
    Engine::RunForSeconds(0.5 - 0.4);
    RocketOnEngine();
    EXPECT_EQ(tower->hp, kHp - 1) << "a second rocket inside the window costs nothing";
    // The third rocket leaves 0.5 + 0.4 + 0.3 = 1.2 s after the first, and by then the window has
    // closed.
    Engine::RunForSeconds(0.3);
    RocketOnEngine();
    EXPECT_EQ(tower->hp, kHp - 2) << "one after the window costs another point";
    // The bar is polled rather than read at once, because it may reach the new value later than
    // the tower does.
    EXPECT_TRUE(RunUntil(2.0, [&] { return bar->RemainingHp() == kHp - 2; })) << "the heart bar follows";
}

struct HitCase {
    const char* name;
    bool onEngine;  // else on the middle floor's frame
    DamageKind kind;
    int pointsLost;
};

class SiegeTowerHitTest : public test::SiegeTowerFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SiegeTowerHitTest, OnlyTheEngineOrANukeCosts) {
    ASSERT_NE(LoadTower(), nullptr);
    // The middle floor's collider belongs to the tower but not to the engine, so a blast there
    // shows whether the place of a hit matters.
    const Vec2 at = GetParam().onEngine ? tower->EnginePoint() : tower->midCol->bounds().Center();
    ExplodeAt(at, GetParam().kind);
    EXPECT_EQ(tower->hp, kHp - GetParam().pointsLost);
}

// The two frame rows differ only in the kind of damage, so the point lost in the last one is due
// to the nuke.
INSTANTIATE_TEST_SUITE_P(Hits, SiegeTowerHitTest,
                         ::testing::Values(HitCase{"engine", true, DamageKind::Regular, 1},
                                           HitCase{"frame", false, DamageKind::Regular, 0},
                                           HitCase{"frameNuke", false, DamageKind::Nuke, 1}),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SiegeTowerTest, ARocketBreaksAWoodenPieceButCostsNoPoint) {
    ASSERT_NE(LoadTower(), nullptr);
    const Vec2 post = PieceCentre(6);
    // The tower faces left, toward the player. Starting 3 units to the right and flying left, the
    // rocket comes at the back post from behind.
    FireRocket(post + Vec2{3.0f, 0.0f}, {-1.0f, 0.0f});
    EXPECT_FALSE(Piece(6)) << "the back post is shot away";
    EXPECT_EQ(tower->hp, kHp);
}

// Piece numbers are indices into the tower's destroyables. The test removes the first list and
// expects exactly the second to be marked as fallen.
struct CollapseCase {
    const char* name;
    std::vector<int> shotAway;
    std::vector<int> fallen;
    bool middleFloorHolds;
    bool bottomFloorHolds;
};

class SiegeTowerCollapseTest : public test::SiegeTowerFixture,
                               public ::testing::WithParamInterface<CollapseCase> {};

TEST_P(SiegeTowerCollapseTest, PiecesFallByTheRules) {
    const CollapseCase& c = GetParam();
    ASSERT_NE(LoadTower(), nullptr);
    // Destroying the pieces directly leaves blasts and rockets out of it, so nothing but the
    // missing pieces can cause a fall.
    for (int index : c.shotAway) Destroy(Piece(index)->gameObject());
    // Lets the destruction take effect and the tower notice it before anything is read.
    Engine::RunFrames(3);
    const std::set<int> fallen(c.fallen.begin(), c.fallen.end());
    const std::set<int> shot(c.shotAway.begin(), c.shotAway.end());
    for (int i = 0; i < SiegeTower::kPieces; ++i) {
        // Checked for the removed pieces as well. When a whole section goes, as with {5, 6}, they
        // are marked along with it; in {5, 2} only piece 1 is marked.
        EXPECT_EQ(tower->pieceFallenAt(i), fallen.count(i) == 1) << "piece " << i;
        // A removed piece has no body left, so its mark is all that can be checked.
        if (shot.count(i)) continue;
        ASSERT_NE(Piece(i), nullptr) << i;
        // The mark and the body must agree both ways: a fallen piece is Dynamic and an unmarked
        // one is not.
        EXPECT_EQ(Piece(i)->bodyType() == RigidbodyType2D::Dynamic, fallen.count(i) == 1) << "piece " << i;
    }
    EXPECT_EQ(tower->midCol->enabled(), c.middleFloorHolds);
    EXPECT_EQ(tower->bottomCol->enabled(), c.bottomFloorHolds);
}

// Losing both middle posts brings down 0 to 8 and the middle floor but leaves the lower half.
// Losing one of them does less, and what falls depends on the second piece: 5 with 2 drops piece
// 1, while 5 with 13 drops piece 9 and the bottom floor. Removing 9, 13 and 10 marks all pieces.
// The last row takes two pieces that hold nothing up.
INSTANTIATE_TEST_SUITE_P(
    Rules, SiegeTowerCollapseTest,
    ::testing::Values(
        CollapseCase{"middlePostsDropTheTop", {5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, true},
        CollapseCase{"topFrontPost", {5, 2}, {1}, true, true},
        CollapseCase{"topBackPostRoofAndCrate", {6, 2}, {0, 3, 4}, true, true},
        CollapseCase{"topFloor", {1, 3}, {2}, true, true},
        CollapseCase{"middleCrate", {6, 7}, {8}, false, true},
        CollapseCase{"lowerFrontPost", {5, 13}, {9}, true, false},
        CollapseCase{"lowerBackPostAndBraces", {6, 13}, {10, 11, 12}, true, false},
        CollapseCase{"wholeTower", {9, 13, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, false, false},
        CollapseCase{"nothingElse", {4, 11}, {}, true, true}),
    [](const ::testing::TestParamInfo<CollapseCase>& info) { return std::string(info.param.name); });

TEST_F(SiegeTowerTest, ABurntOutPostCountsAsGone) {
    ASSERT_NE(LoadTower(), nullptr);
    // Piece 5 still exists here with only its collider off. Together with the destroyed piece 6 it
    // must meet the same rule as losing both middle posts.
    Piece(5)->GetComponent<Collider2D>()->SetEnabled(false);
    Destroy(Piece(6)->gameObject());
    Engine::RunFrames(3);
    EXPECT_TRUE(tower->topCollapsedNow());
    EXPECT_TRUE(Piece(tower->kPieces - 1)->GetComponent<Collider2D>()->enabled())
        << "the fallen top uncovers the base deck";
}

TEST_F(SiegeTowerTest, LosingTheMiddleFrontPostExposesTheArchersASecondLater) {
    ASSERT_NE(LoadTower(), nullptr);
    // Held as a Ref because the archer dies later in the test.
    Ref<GretchinArcher> archer = tower->archerTop;
    ASSERT_TRUE(archer && archer->hasProtection);
    Destroy(Piece(5)->gameObject());
    // Stops 0.15 s short of the exposure, so the first blast finds him still protected.
    Engine::RunForSeconds(SiegeTower::kExposeDelay - 0.15);
    ExplodeAt(archer->CenterPoint());
    EXPECT_FALSE(archer->isDead) << "still covered";
    // The two waits add up to 0.05 s past the expose delay.
    Engine::RunForSeconds(0.2);
    EXPECT_FALSE(tower->archerBottom->hasProtection);
    // The same blast at the same archer as before, so only the lost protection can explain that he
    // dies now.
    ExplodeAt(archer->CenterPoint());
    EXPECT_TRUE(archer->isDead) << "exposed";
    EXPECT_EQ(tower->hammer(), HammerState::up);
}

// The hammer's head smashes a wall and kills a goblin it meets, but goes through the tower's own
// pieces and crew; the attack probe clears a marked obstacle with a swing of its own.
TEST_F(SiegeTowerTest, TheHammerSmashesWhatItMeetsButItsOwnTower) {
    ASSERT_NE(LoadTower(), nullptr);
    auto* head = tower->GetComponentInChildren<KillPlayerTrigger>();
    ASSERT_NE(head, nullptr);
    // Eight units to the left of the tower, so the wall and the goblin are no part of it.
    const Vec2 ahead = tower->transform()->position() + Vec2{-8.0f, 1.0f};
    // Kept as a Ref, which turns false once the wall is destroyed; a plain pointer could not tell.
    Ref<GameObject> wall =
        BuildStructure({StructureMaterial::Wood, StructureShape::Pillar, {}, ahead}, nullptr);
    GameObject* goblin = GameObject::Create("Archer");
    EnemyTemplates::BuildArcher(*goblin);
    goblin->transform()->SetPosition(ahead + Vec2{-3.0f, 0.0f});
    Engine::RunFrames(2);
    Ref<EnemyController> stranger = goblin->GetComponentInChildren<EnemyController>();
    ASSERT_TRUE(stranger);

    // The contacts are reported by direct calls, so the outcome depends on what the head meets and
    // not on the swing's timing or path.
    head->OnTriggerEnter2D(wall->GetComponent<Collider2D>());
    head->OnTriggerEnter2D(stranger->GetComponentInChildren<BodyPart>()->GetComponent<Collider2D>());
    head->OnTriggerEnter2D(Piece(5)->GetComponent<Collider2D>());
    // The same kind of collider as the goblin's above. What spares this archer is that he belongs
    // to the tower.
    head->OnTriggerEnter2D(
        tower->archerBottom->GetComponentInChildren<BodyPart>()->GetComponent<Collider2D>());
    // Destroyed objects are checked only after frames have run, when their removal has taken
    // effect.
    Engine::RunFrames(2);
    EXPECT_FALSE(wall) << "the wall is smashed";
    EXPECT_TRUE(stranger->isDead);
    EXPECT_TRUE(Piece(5)) << "its own post stands";
    EXPECT_FALSE(tower->archerBottom->isDead) << "its own archer lives";

    GameObject* obstacle = GameObject::Create("Obstacle");
    // The tag is what marks it: the object has nothing else but a plain box collider.
    obstacle->tag = "STObstacle";
    obstacle->AddComponent<BoxCollider2D>();
    Ref<GameObject> marked(obstacle);
    // This goes to the attack probe, a different trigger from the hammer's head used above.
    tower->GetComponentInChildren<AttackPlayerTrigger>()->OnTriggerEnter2D(
        obstacle->GetComponent<Collider2D>());
    Engine::RunFrames(2);
    EXPECT_FALSE(marked) << "the probe clears the obstacle";
    EXPECT_EQ(tower->hammer(), HammerState::clearObstacle);
}

class SiegeTowerShieldTest : public test::SiegeTowerFixture {
protected:
    // The hammer's head meets an energy shield at that point of the crushing swing.
    KillPlayerTrigger* MeetShieldAt(float normalizedTime) {
        // Puts the hammer into its attack first. The Play below then moves that swing to the
        // wanted moment.
        tower->AttackPlayer();
        tower->animator()->Play("Crush Player", SiegeTower::kHammerLayer, normalizedTime);
        GameObject* shield = GameObject::Create("EnergyShield");
        shield->tag = "EnergyShield";
        shield->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        auto* head = tower->GetComponentInChildren<KillPlayerTrigger>();
        head->OnTriggerEnter2D(shield->GetComponent<Collider2D>());
        return head;
    }
    // The animator's playback rate for the hammer: 1 swings forward, 0 holds it still and -1 runs
    // the swing backwards.
    float HammerSpeed() const { return tower->animator()->GetFloat("Hammer_Speed"); }
};

// The hammer goes through three stages: slowed for one hold, still for a second hold, then wound
// back until the stop is lifted. The start at 1.2 is 0.2 into the second swing, ahead of the
// crushing part.
TEST_F(SiegeTowerShieldTest, AShieldBeforeTheBlowHoldsTheSwingAndWindsItBack) {
    ASSERT_NE(LoadTower(), nullptr);
    MeetShieldAt(1.2f);
    EXPECT_TRUE(tower->isHammerStopped);
    EXPECT_FLOAT_EQ(HammerSpeed(), SiegeTower::kShieldSlowSpeed);
    Engine::RunForSeconds(SiegeTower::kShieldHold + 0.05);
    EXPECT_FLOAT_EQ(HammerSpeed(), 0.0f) << "then held still";
    const float held = tower->HammerTime();
    // Two halves make up the second hold. The hammer is checked for standing still in the middle
    // and for winding back at the end, 0.05 s past the change.
    Engine::RunForSeconds(SiegeTower::kShieldHold * 0.5);
    EXPECT_NEAR(tower->HammerTime(), held, 1e-4f);
    Engine::RunForSeconds(SiegeTower::kShieldHold * 0.5);
    EXPECT_FLOAT_EQ(HammerSpeed(), -1.0f) << "then wound back";
    ASSERT_TRUE(RunUntil(2.0, [&] { return !tower->isHammerStopped; }));
    EXPECT_FLOAT_EQ(HammerSpeed(), 1.0f);
    // From 1.2 the swing goes back to 1.0, not to 0: the finished first swing stays counted.
    EXPECT_NEAR(tower->HammerTime(), 1.0f, 0.03f) << "to the start of the swing it was in";
}

// At 0.6 the crushing part is over, so there is no blow left to hold back. The swing keeps its
// speed, and isHammerStopped is set only for the length of the late block.
TEST_F(SiegeTowerShieldTest, AShieldAfterTheBlowOnlyBlocksANewStopForHalfASecond) {
    ASSERT_NE(LoadTower(), nullptr);
    MeetShieldAt(0.6f);
    EXPECT_TRUE(tower->isHammerStopped);
    EXPECT_FLOAT_EQ(HammerSpeed(), 1.0f);
    Engine::RunForSeconds(SiegeTower::kShieldLateBlock - 0.1);
    EXPECT_TRUE(tower->isHammerStopped);
    // Ends 0.1 s past the late block, after the check 0.1 s before its end.
    Engine::RunForSeconds(0.2);
    EXPECT_FALSE(tower->isHammerStopped);
}

TEST_F(SiegeTowerTest, AtZeroTheEngineBurstsAndTheBossBarEnds) {
    ASSERT_NE(LoadTower(), nullptr);
    WaitUntilReady();
    tower->Alert();
    BossHealthUI* bar = BossHealthUI::Instance();
    // The bar must be on screen before the hits start, so the tower dies as an awake boss with its
    // bar up.
    ASSERT_TRUE(RunUntil(2.0, [&] { return bar->background->activeSelf(); }));
    for (int hit = 0; hit < kHp; ++hit) {
        tower->ReceiveDamage(1, {}, true);
        // Each wait outlasts the damage window, so all three hits count and hp goes 3, 2, 1, 0.
        Engine::RunForSeconds(SiegeTower::kDamageWindow + 0.05);
    }
    EXPECT_TRUE(tower->isDead);
    EXPECT_FALSE(tower->wheelsMoving);
    ASSERT_TRUE(RunUntil(SiegeTower::kExplodeDelay + 0.5, [&] { return tower->engineExploded(); }));
    // The engine's parts must still exist after the burst, moved by physics and with no parent to
    // carry them.
    for (const Ref<Rigidbody2D>& part : tower->engineParts) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->bodyType(), RigidbodyType2D::Dynamic);
        EXPECT_EQ(part->transform()->parent(), nullptr);
    }
    EXPECT_FALSE(tower->shadow->enabled());
    // The last hit's damage window has long closed, so it is death that refuses this one.
    // Otherwise hp would be -1.
    tower->ReceiveDamage(1, {}, true);
    EXPECT_EQ(tower->hp, 0) << "the dead take no hits";
}

// Tuning and position are both raw JSON, since a placement can be refused for either.
struct Placement {
    const char* tuning;
    const char* position;
    const char* mentions;
};

class SiegeTowerPlacementTest : public ::testing::TestWithParam<Placement> {};

TEST_P(SiegeTowerPlacementTest, IsRefusedWhenTheLevelLoads) {
    const test::PlacementRead read = test::ReadPlacement(test::OneEnemy(
        "SiegeTower", std::string(R"("position": )") + GetParam().position + R"(, "tuning": )" + GetParam().tuning));
    // The whole description is printed on failure, so a reworded refusal is easy to recognise.
    EXPECT_NE(read.Described().find(GetParam().mentions), std::string::npos) << read.Described();
    // Reporting the problem is not enough: the refused tower must also be left out of the level.
    EXPECT_FALSE(read.enemiesKept);
}

// The first two rows leave fields out. The third gives all of them, but with 0 points per window,
// which is refused as a value. The last has complete tuning, so its position at x = -12 is the
// only thing left to refuse.
INSTANTIATE_TEST_SUITE_P(
    Tuning, SiegeTowerPlacementTest,
    ::testing::Values(Placement{R"({"speed": 3, "maxDamagePerSecond": 1})", "[10, -10]", "\"hp\""},
                      Placement{R"({"hp": 3})", "[10, -10]", "\"speed\" and \"maxDamagePerSecond\""},
                      Placement{R"({"hp": 3, "speed": 3, "maxDamagePerSecond": 0})", "[10, -10]",
                                "maxDamagePerSecond"},
                      Placement{R"({"hp": 3, "speed": 3, "maxDamagePerSecond": 1})", "[-12, -10]",
                                "right of the player's stand"}));

// The counterpart to the refusals above: the level these tests play in must pass the validator
// with no problem at all.
TEST(SiegeTowerPlacement, TheValidatorPassesTheTestLevel) {
    std::vector<std::string> problems;
    for (const LevelIssue& issue : LevelValidator::CheckFolder("tests/vehicles/fixtures/siege"))
        problems.push_back(issue.Describe());
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace ff
