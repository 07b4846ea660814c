// The battering ram in its test levels: pushed, it rolls toward the player with its riders
// protected, and the player's death stops it; it crashes when it drops into a hole or tips past
// its thresholds, throwing the riders off; it breaks when both riders die, when its base goes,
// when it reaches the player or when a very large blast strikes it; its parts fall apart by their
// rules; fire stops it 4.2 s after it catches and its burnt sprites go at 7 s; a placement without
// its speed, or one that would roll away from the player, is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/enemies/GretchinSwordsman.h"
#include "src/level/LevelValidator.h"
#include "src/player/PlayerController.h"
#include "src/projectiles/KillerRadius.h"
#include "src/vehicles/BatteringRamPart.h"
#include "tests/vehicles/BatteringRamFixture.h"
#include "tests/vehicles/PlacementRefusal.h"

namespace ff {
namespace {

// Loads one of the ram's three test levels, sets off a single cause of stopping or breaking, and
// checks the cart, its riders and its parts after a few frames or a named delay. LoadRam comes
// first, as it fills the ram reference the helpers use; tests that need a rolling cart then call
// Push, which wakes the riders and waits for movement, while the others act on a cart at rest. Two
// parameterized classes look for exact limits of tilt, sinking and blast radius. The placement
// tests at the end read level data without a scene.
class BatteringRamTest : public test::BatteringRamFixture {};

TEST_F(BatteringRamTest, PushedItRollsLeftWithItsRidersProtected) {
    ASSERT_NE(LoadRam(), nullptr);
    // Taken before the push, so the distance checked below also includes what the cart rolls while
    // Push is still waiting.
    const float start = CartX();
    Engine::RunForSeconds(1.0);
    EXPECT_FALSE(ram->isMoving()) << "it stands until its riders wake";
    EXPECT_NEAR(CartX(), start, 0.01f);

    ASSERT_TRUE(Push());
    Engine::RunForSeconds(2.0);
    // Two seconds at 1 unit/s make about 2 units; asking for 1.5 leaves room for a slow start.
    EXPECT_LT(CartX(), start - 1.5f) << "it rolls left, toward the player";
    EXPECT_FALSE(ram->isWrecked());
    for (GretchinSwordsman* rider : {ram->enemy1.Get(), ram->enemy2.Get()}) {
        EXPECT_TRUE(OnTheCart(*rider, *ram));
        EXPECT_EQ(rider->state(), SwordsmanState::pushRam);
        // Calls the damage directly on the rider, so it is his protection that saves him and not a
        // blast that missed.
        rider->DamageEnemy(rider->transform()->position(), {}, false, false, DamageKind::Regular);
        EXPECT_FALSE(rider->isDead) << "the cart shelters its riders";
    }
}

TEST_F(BatteringRamTest, ThePlayersDeathStopsIt) {
    ASSERT_NE(LoadRam(), nullptr);
    ASSERT_TRUE(Push());
    Engine::RunForSeconds(0.5);
    PlayerController* player = Player();
    ASSERT_NE(player, nullptr);
    // Far more damage than needed, so the death does not depend on how much health the player has.
    player->Health().ReceiveDamage(100000, player->transform()->position(), false);
    Engine::RunFrames(2);
    EXPECT_FALSE(ram->isMoving()) << "the riders' victory pose stops the cart";
    // Measured once the cart has stopped, so the second that follows would show any slow rolling
    // on. Stopping this way must not count as a wreck either.
    const float at = CartX();
    Engine::RunForSeconds(1.0);
    EXPECT_NEAR(CartX(), at, 0.01f);
    EXPECT_FALSE(ram->isWrecked());
}

TEST_F(BatteringRamTest, RollingIntoAHoleCrashesItAndThrowsTheRidersOff) {
    ASSERT_NE(LoadRam(kHoleLevel), nullptr);
    ASSERT_TRUE(Push());
    ASSERT_TRUE(RunUntil(6.0, [this] { return ram->isWrecked(); }));
    // The cart started at x = 8, so it must have rolled more than 2 units; a ram that broke where
    // it stood would fail here.
    EXPECT_LT(CartX(), 6.0f) << "it went over the edge first";
    EXPECT_FALSE(ram->isMoving() && !ram->isWrecked());
    for (GretchinSwordsman* rider : {ram->enemy1.Get(), ram->enemy2.Get()}) {
        EXPECT_FALSE(OnTheCart(*rider, *ram)) << "thrown off";
        EXPECT_FALSE(rider->hasProtection);
        EXPECT_TRUE(rider->inThrowMode()) << "a thrown rider throws his weapon";
    }
    ASSERT_TRUE(ram->forwardWheel);
    EXPECT_EQ(ram->forwardWheel->transform()->parent(), nullptr) << "the front wheel falls free";
    EXPECT_NE(ram->forwardWheel->GetComponent<Rigidbody2D>(), nullptr);

    // A wreck goes on moving under physics until the freeze delay has passed. Its position is
    // therefore recorded only after the body has become kinematic, when gravity no longer pulls it
    // deeper into the hole.
    Engine::RunForSeconds(BatteringRam::kFreezeDelay + 0.1);
    auto* cart = ram->GetComponent<Rigidbody2D>();
    EXPECT_EQ(cart->bodyType(), RigidbodyType2D::Kinematic);
    const Vec2 frozenAt = ram->transform()->position();
    Engine::RunForSeconds(1.0);
    EXPECT_NEAR(ram->transform()->position().y, frozenAt.y, 0.01f) << "the wreck stays where it stopped";
}

// One pose for a standing cart and whether it must crash. Each row changes only the sinking or
// only the tilt, so the two limits are tested apart.
struct CrashCase {
    const char* name;
    float sink;  // units the hole checker is below its start height
    float tilt;  // degrees
    bool crashes;
};

// The fixture is already a googletest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BatteringRamCrashTest : public test::BatteringRamFixture,
                              public ::testing::WithParamInterface<CrashCase> {};

// Nobody pushes the cart here, so the crash has to come from its pose and not from its movement.
TEST_P(BatteringRamCrashTest, CrashesOnlyPastItsThresholds) {
    const CrashCase& c = GetParam();
    ASSERT_NE(LoadRam(), nullptr);
    ram->transform()->SetRotation(c.tilt);
    Transform* checker = ram->holeChecker.Get();
    // The height is set after the rotation and in world units, so that whatever the tilt does to
    // the checker cannot alter the sinking under test.
    checker->SetPosition({checker->position().x, ram->holeCheckerStartHeight() - c.sink});
    Engine::RunFrames(3);
    EXPECT_EQ(ram->isWrecked(), c.crashes);
    EXPECT_EQ(OnTheCart(*ram->enemy1, *ram), !c.crashes);
}

// The limits lie between 0.99 and 1.01 units and between 10 and 11 degrees. A rotation of 350 is
// 10 degrees the other way and must stand, while 349 is 11 and must crash; comparing the raw angle
// with 10 would wreck the cart at 350. The lambda names the cases, which must be unique.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, BatteringRamCrashTest,
    ::testing::Values(CrashCase{"sunk_0_99", 0.99f, 0.0f, false}, CrashCase{"sunk_1_01", 1.01f, 0.0f, true},
                      CrashCase{"tilt_10", 0.0f, 10.0f, false}, CrashCase{"tilt_350", 0.0f, 350.0f, false},
                      CrashCase{"tilt_11", 0.0f, 11.0f, true}, CrashCase{"tilt_349", 0.0f, 349.0f, true}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

TEST_F(BatteringRamTest, KillingBothRidersBreaksItAtTheNextStep) {
    ASSERT_NE(LoadRam(), nullptr);
    ASSERT_TRUE(Push());
    // Die is called directly because the protection tested above would refuse ordinary damage
    // while the riders push.
    ram->enemy1->Die({}, {}, false, true);
    Engine::RunFrames(3);
    EXPECT_FALSE(ram->isWrecked()) << "one rider still pushes";
    ram->enemy2->Die({}, {}, false, true);
    Engine::RunFrames(3);
    EXPECT_TRUE(ram->isWrecked());
    // The reference turns false once the part is destroyed, so this tells a break from a cart that
    // merely stopped.
    EXPECT_FALSE(ram->basePart) << "the break takes the base apart";
    const float stoppedAt = CartX();
    Engine::RunForSeconds(1.0);
    EXPECT_NEAR(CartX(), stoppedAt, 0.05f);
}

TEST_F(BatteringRamTest, TheForwardPartSendsTheFrontRiderOffAndTheAftPartTooBreaksIt) {
    ASSERT_NE(LoadRam(), nullptr);
    ASSERT_TRUE(Push());
    ShootAway(ram->forwardPart);
    // Two frames are about 0.03 s, well short of the 0.1 s delay, so the rider must still be
    // protected here and lose his protection only after the next wait.
    Engine::RunFrames(2);
    EXPECT_TRUE(ram->enemy1->hasProtection) << "the rider leaves 0.1 s later";
    Engine::RunForSeconds(BatteringRam::kPartRuleDelay + 0.05);
    EXPECT_FALSE(ram->enemy1->hasProtection);
    // Either running state will do; the test does not depend on which one he is given.
    EXPECT_TRUE(ram->enemy1->state() == SwordsmanState::run1 || ram->enemy1->state() == SwordsmanState::run2);
    EXPECT_TRUE(ram->enemy2->hasProtection) << "the back rider stays sheltered";
    // Gives him time to leave his place. His height is compared with the cart's, so the check
    // holds wherever the cart has rolled, and it shows him on top of the base, not on the ground.
    Engine::RunForSeconds(0.3);
    EXPECT_NEAR(ram->enemy1->transform()->position().y, ram->transform()->position().y + 1.05f, 0.15f)
        << "he runs out over the base";
    EXPECT_FALSE(ram->isWrecked());
    // With the aft part still standing the top stays up, and having no body of its own it moves
    // with the cart.
    ASSERT_TRUE(ram->topPart);
    EXPECT_EQ(ram->topPart->GetComponent<Rigidbody2D>(), nullptr) << "the top rides on the cart's body";

    // Now both supports are gone. The top gets a dynamic body within two frames, while the wreck
    // and the back rider's release are looked for only after the part delay.
    ShootAway(ram->aftPart);
    Engine::RunFrames(2);
    ASSERT_TRUE(ram->topPart);
    auto* roof = ram->topPart->GetComponent<Rigidbody2D>();
    ASSERT_NE(roof, nullptr) << "the top drops";
    EXPECT_EQ(roof->bodyType(), RigidbodyType2D::Dynamic);
    Engine::RunForSeconds(BatteringRam::kPartRuleDelay + 0.05);
    EXPECT_TRUE(ram->isWrecked());
    EXPECT_FALSE(ram->enemy2->hasProtection);
}

TEST_F(BatteringRamTest, LosingTheBaseFreesTheBackWheelAndBreaksTopAndAft) {
    // The cart is left standing, so losing the base has to wreck it without any push.
    ASSERT_NE(LoadRam(), nullptr);
    ASSERT_TRUE(ram->basePart);
    ShootAway(ram->basePart->gameObject());
    Engine::RunFrames(3);
    EXPECT_TRUE(ram->isWrecked());
    ASSERT_TRUE(ram->backWheelCollider);
    GameObject* wheel = ram->backWheelCollider->gameObject();
    EXPECT_EQ(wheel->transform()->parent(), nullptr);
    // A loose wheel needs its own collider working as well as a body, or it would have nothing to
    // rest on the ground with.
    EXPECT_TRUE(ram->backWheelCollider->enabled());
    auto* weight = wheel->GetComponent<Rigidbody2D>();
    ASSERT_NE(weight, nullptr);
    EXPECT_FLOAT_EQ(weight->gravityScale(), BatteringRam::kLooseWheelGravity);
    EXPECT_FALSE(ram->topPart);
    EXPECT_FALSE(ram->aftPart);
    EXPECT_TRUE(ram->forwardPart) << "the forward part stands";
}

TEST_F(BatteringRamTest, ReachingThePlayerBreaksIt) {
    ASSERT_NE(LoadRam(kNearLevel), nullptr);
    // The player has to be ready before the riders are woken, since this test depends on the cart
    // meeting him.
    WaitUntilReady();
    ASSERT_TRUE(Push());
    // At 2 units/s ten seconds allow about 20 units, twice the gap of 10 between the ram and the
    // player's stand.
    ASSERT_TRUE(RunUntil(10.0, [this] { return ram->isWrecked(); }));
    // It started at x = -18, so it must have rolled more than 3 units and cannot have broken at
    // its starting place.
    EXPECT_LT(CartX(), -18.0f - 3.0f);
    EXPECT_FALSE(ram->basePart);
    // The riders' protection ends some time after the break, so it is read only once the release
    // delay has passed.
    Engine::RunForSeconds(BatteringRam::kReleaseRidersDelay);
    for (GretchinSwordsman* rider : {ram->enemy1.Get(), ram->enemy2.Get()})
        EXPECT_FALSE(rider->hasProtection);
}

// A blast radius, and whether it must kill both riders; their deaths in turn must wreck the cart,
// so one flag serves the three checks.
struct BlastCase {
    float radius;
    bool killsBoth;
};

class BatteringRamBlastTest : public test::BatteringRamFixture,
                              public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BatteringRamBlastTest, OnlyAVeryLargeBlastKillsBothRiders) {
    ASSERT_NE(LoadRam(), nullptr);
    GameObject* blast = Templates::Create(ToString(PooledObjectType::KillerRadius));
    ASSERT_NE(blast, nullptr);
    // Radius and position are set before the blast is switched on, so it is already complete in
    // its first active frame. Its centre is the same in each case, 2 units above the cart, which
    // leaves the radius as the only difference.
    blast->GetComponent<KillerRadius>()->Setup(GetParam().radius, DamageKind::Regular, 0);
    blast->transform()->SetPosition(ram->transform()->position() + Vec2{0.0f, 2.0f});
    blast->SetActive(true);
    Engine::RunFrames(3);
    EXPECT_EQ(ram->enemy1->isDead, GetParam().killsBoth);
    EXPECT_EQ(ram->enemy2->isDead, GetParam().killsBoth);
    EXPECT_EQ(ram->isWrecked(), GetParam().killsBoth);
}

// 9.9 spares both riders and 10.0 kills both, so the limit lies above 9.9 and a radius of exactly
// 10 already counts as very large.
INSTANTIATE_TEST_SUITE_P(Radii, BatteringRamBlastTest,
                         ::testing::Values(BlastCase{3.8f, false}, BlastCase{9.9f, false},
                                           BlastCase{10.0f, true}));

TEST_F(BatteringRamTest, FireStopsItAfterFourPointTwoSecondsAndTheSpritesGoAtSeven) {
    ASSERT_NE(LoadRam(), nullptr);
    ASSERT_TRUE(Push());
    ASSERT_TRUE(ram->topPart);
    // Calls the collision handler directly, so no flame has to be aimed. One burning part is
    // enough to set the whole ram on fire.
    ram->topPart->GetComponent<BatteringRamPart>()->OnParticleCollision(nullptr);
    EXPECT_TRUE(ram->isBurning());
    // The checks at 4.1 s and 4.3 s enclose the stop at 4.2 s.
    Engine::RunForSeconds(4.1);
    EXPECT_FALSE(ram->isWrecked()) << "still rolling while it burns";
    const float at = CartX();
    Engine::RunForSeconds(0.2);
    EXPECT_TRUE(ram->isWrecked());
    EXPECT_FALSE(ram->enemy1->hasProtection);
    Engine::RunForSeconds(0.5);
    // At 1 unit/s the cart may still cover about 0.1 units between the reading at 4.1 s and the
    // stop. Rolling on through the full 0.7 s would take it past the 0.3 allowed.
    EXPECT_NEAR(CartX(), at, 0.3f) << "it stopped for good";
    ASSERT_TRUE(ram->forwardWheel);
    EXPECT_TRUE(ram->forwardWheel->activeSelf());
    // 4.1, 0.2 and 0.5 s have been spent, 4.8 in all, so this runs to 0.2 s past the end of the
    // burning. Changing an earlier wait means changing the 4.8 too.
    Engine::RunForSeconds(BatteringRam::kBurnSeconds - 4.8 + 0.2);
    // The wheel is switched off and not destroyed, so the reference can still be followed here.
    EXPECT_FALSE(ram->forwardWheel->activeSelf()) << "burnt away";
}

// ---- placements ----

struct Placement {
    // A complete JSON object for one enemy, unlike the balloon's rows, which hold only its
    // position and tuning.
    const char* enemy;
    const char* mentions;
};

class BatteringRamPlacementTest : public ::testing::TestWithParam<Placement> {};

TEST_P(BatteringRamPlacementTest, IsRefusedWhenTheLevelLoads) {
    // The brackets turn the single object into the list of enemies that the reader is given.
    test::ExpectRefusedOnce(test::ReadPlacement(std::string("[") + GetParam().enemy + "]"), GetParam().mentions);
}

// The first row leaves out the speed, which has no default to fall back on. The second has a speed
// but stands at x = -35, left of the player's stand at -28, so rolling left would take it away
// from him.
INSTANTIATE_TEST_SUITE_P(
    Tuning, BatteringRamPlacementTest,
    ::testing::Values(Placement{R"({"kind": "BatteringRam", "position": [10, -10], "tuning": {}})",
                                "\"speed\""},
                      Placement{R"({"kind": "BatteringRam", "position": [-35, -10], "tuning": {"speed": 1}})",
                                "rolls left"}));

// Covers the three levels of the folder in one pass, so a stricter rule that refuses one of them
// shows up here with its description.
TEST(BatteringRamPlacement, TheValidatorPassesTheTestLevels) {
    std::vector<std::string> problems;
    for (const LevelIssue& issue : LevelValidator::CheckFolder("tests/vehicles/fixtures/ram"))
        problems.push_back(issue.Describe());
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace ff
