// The tanks in the real Level scene of their own test levels (boss stages, the player's stand at
// x -28 and each tank's stop point at x 17): the cannon tank drives in from off screen, raises its
// gun and fires rockets that reach the player; explosions at its door blow the door in three hits,
// and the next one kills the exposed operator and with him the tank; the tower tank's storeys
// fall one after another; a sleeping tank in view counts its first hit. Screenshots of each
// machine mid-fight are written under screenshots/.
#include <gtest/gtest.h>

#include "tests/vehicles/TankFixture.h"

namespace ff {
namespace {

using namespace test;

using TankLevelTest = TankFixture;

// Walks through the stages in order: asleep off screen, driving, standing, gun raised, firing,
// hitting. Each wait is bounded a little above the expected time, so a stage that comes too late
// fails as well as one that never comes.
TEST_F(TankLevelTest, ACannonTankDrivesInRaisesItsGunAndFiresAtThePlayer) {
    CannonTank* tank = LoadTank<CannonTank>(kCannonLevel);
    ASSERT_NE(tank, nullptr);
    // A large health pool instead of god mode, because the end of the test recognises a rocket's
    // hit by the health dropping below 1000.
    Player()->Health().SetHealthPoints(1000);
    Engine::RunForSeconds(2.0);
    EXPECT_FLOAT_EQ(tank->transform()->position().x, 45.0f) << "it waits off screen until attacked";
    EXPECT_FALSE(tank->visible());
    EXPECT_FLOAT_EQ(tank->StopX(), kStopX);

    Attack();
    ASSERT_TRUE(Within(6.0, [&] { return tank->transform()->position().x <= kStopX; }));
    // Within stops on the first frame at or past the stop point, so the tank may be one frame's
    // step beyond it. The 0.2 allows for that overshoot and no more.
    EXPECT_GT(tank->transform()->position().x, kStopX - 0.2f) << "it stops at its stop point";
    EXPECT_FALSE(tank->cannonReady()) << "the gun rises only once it stands";
    ASSERT_TRUE(Within(2.5, [&] { return tank->cannonReady(); }));
    EXPECT_EQ(tank->shotsFired(), 0);
    ASSERT_TRUE(Within(0.6, [&] { return tank->shotsFired() == 1; }))
        << "the first shot 0.4 s after the gun is up";
    Screenshot("tank_cannon_firing.png", tank->transform()->position() + Vec2{-8.0f, 4.0f}, 9.0f);

    ASSERT_TRUE(Within(8.0, [&] { return Player()->Health().HealthPoints() < 1000; }))
        << "its rockets reach the player";
    EXPECT_GE(tank->shotsFired(), 1);
    // The first shot is already counted when the wait of up to 8 s begins. At one every 3.4 s, two
    // more fit in, which makes three and stays below 5.
    EXPECT_LT(tank->shotsFired(), 5) << "one rocket every 3.4 s";
}

TEST_F(TankLevelTest, TheDoorBlowsTheExposedOperatorDiesAndTheTankExplodes) {
    CannonTank* tank = TankInPosition<CannonTank>(kCannonLevel);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    // The tank is destroyed at the end of the test, so only this reference may be asked then; it
    // turns false with the object.
    Ref<GameObject> wreck(tank->gameObject());

    BlastAt(*tank, kDoor);
    EXPECT_EQ(tank->doorHP, 2) << "the operator's own hit areas in the blast pass it on once";
    EXPECT_EQ(tank->doorSR->sprite, tank->doorSprites[1]);
    EXPECT_EQ(tank->plankSR->sprite, tank->plankSprites[1]);
    EXPECT_FALSE(crew->isDead) << "protected by the door";
    BlastAt(*tank, kDoor);
    EXPECT_EQ(tank->doorSR->sprite, tank->doorSprites[2]);
    // KillerAt instead of BlastAt, which would let time pass after the blast. The checks that
    // follow need the very moment the door goes, before the 0.15 s until the operator is exposed
    // have begun to run.
    KillerAt(tank->transform()->position() + kDoor, kBlastRadius);
    EXPECT_TRUE(tank->doorDestroyed());
    EXPECT_TRUE(crew->hasProtection) << "exposed only 0.15 s after the door has gone";
    Engine::RunForSeconds(0.2);
    EXPECT_FALSE(crew->hasProtection);
    EXPECT_TRUE(tank->escaping()) << "the crew panics";
    Screenshot("tank_cannon_door_blown.png", tank->transform()->position() + Vec2{0.0f, 3.0f}, 6.0f);

    // The same spot as the three blasts before, but with the door gone and the protection off it
    // now reaches the operator.
    BlastAt(*tank, kDoor);
    EXPECT_TRUE(crew->isDead);
    EXPECT_EQ(operatorDeaths, 1);
    EXPECT_TRUE(tank->isDead) << "the operator's death kills the tank";
    EXPECT_TRUE(tank->wrecked());
    ASSERT_TRUE(Within(3.0, [&] { return tank->towerDestroyed(); }))
        << "the tower blows in the death sequence";
    Engine::RunForSeconds(1.0);
    Screenshot("tank_cannon_wreck.png", tank->transform()->position() + Vec2{0.0f, 3.0f}, 9.0f);
    EXPECT_TRUE(LevelProgression::Instance()->AreCurrentStageEnemiesDead());
    // The whole delay is run on top of the seconds spent since the death, so the removal must be
    // due by the end. The tank pointer must not be used after this.
    Engine::RunForSeconds(TankBase::kRemoveDelay);
    EXPECT_FALSE(wreck) << "the wreck is removed 8 s after death";
}

// The height of the hit decides which part pays: at 6.2 it costs the tower, and the door keeps its
// 3 points until the tower is down. The fourth blast at the same spot then goes to the door and
// leaves it at 2.
TEST_F(TankLevelTest, AHitAboveTheSectionLineCostsATowerPointUntilTheTowerIsGone) {
    CannonTank* tank = TankInPosition<CannonTank>(kCannonLevel);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    const Vec2 tower{1.6f, 6.2f};
    for (int hit = 1; hit <= 3; ++hit) BlastAt(*tank, tower);
    EXPECT_EQ(tank->towerHP, 0);
    EXPECT_EQ(tank->doorHP, 3);
    EXPECT_TRUE(tank->towerDestroyed());
    const int shots = tank->shotsFired();
    BlastAt(*tank, tower);
    EXPECT_EQ(tank->doorHP, 2) << "with the tower gone every hit strikes the door";
    // Longer than the 3.4 s between two rockets, so a gun still working would have fired at least
    // once in this time.
    Engine::RunForSeconds(4.0);
    EXPECT_EQ(tank->shotsFired(), shots) << "no gun, no shots";
}

// The storeys are shot from the top down, because a falling middle storey would take the top with
// it and hide whether each has its own two points. The tower counts as collapsed, and the crew
// panics, only with the last storey.
TEST_F(TankLevelTest, TheTowerTanksStoreysFallOneAfterAnother) {
    TowerTank* tank = TankInPosition<TowerTank>(kTowerLevel);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    Engine::RunForSeconds(3.0);
    // The count stands at 1 before the first shot, so 2 means the top cannon has fired once.
    EXPECT_EQ(tank->shotNumber(0), 2) << "the top cannon fires first in the cycle";
    Screenshot("tank_tower_firing.png", tank->transform()->position() + Vec2{-4.0f, 6.0f}, 9.0f);

    const Vec2 top{0.85f, 10.1f};
    const Vec2 middle{1.05f, 8.2f};
    const Vec2 bottom{1.3f, 6.1f};
    BlastAt(*tank, top);
    BlastAt(*tank, top);
    EXPECT_TRUE(tank->storeyDestroyed(0));
    EXPECT_FALSE(tank->storeyDestroyed(1) || tank->storeyDestroyed(2));
    BlastAt(*tank, middle);
    BlastAt(*tank, middle);
    EXPECT_TRUE(tank->storeyDestroyed(1));
    EXPECT_FALSE(tank->storeyDestroyed(2));
    EXPECT_FALSE(tank->towerCollapsed());
    Screenshot("tank_tower_one_storey.png", tank->transform()->position() + Vec2{0.0f, 5.0f}, 8.0f);
    BlastAt(*tank, bottom);
    BlastAt(*tank, bottom);
    EXPECT_TRUE(tank->storeyDestroyed(2));
    EXPECT_TRUE(tank->towerCollapsed());
    EXPECT_TRUE(tank->escaping()) << "a collapsed tower panics the crew";
    const int bottomShots = tank->shotNumber(2);
    Engine::RunForSeconds(4.0);
    EXPECT_EQ(tank->shotNumber(2), bottomShots) << "a collapsed tower fires no more";
}

// Attack is never raised here, so the blast itself has to wake the tank. The same hit must also
// take the door from 3 to 2, instead of being spent on waking it.
TEST_F(TankLevelTest, TheFirstHitOnASleepingTankInViewCounts) {
    CannonTank* tank = LoadTank<CannonTank>(kAsleepLevel);
    ASSERT_NE(tank, nullptr);
    Engine::RunForSeconds(1.0);
    // Asleep and in view are preconditions of the case, hence ASSERT: a tank already alerted would
    // lose the point anyway and prove nothing.
    ASSERT_FALSE(tank->alerted());
    ASSERT_TRUE(tank->visible());
    BlastAt(*tank, kDoor);
    EXPECT_TRUE(tank->alerted());
    EXPECT_EQ(tank->doorHP, 2);
}

}  // namespace
}  // namespace ff
