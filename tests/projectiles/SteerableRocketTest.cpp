// The steerable rockets: a touch during the flight loops the rocket over and sends it into a dive,
// and the shooting lock it holds lifts when the finger does, 3 s after launch or when it ends.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "src/projectiles/ControllableRocketController.h"
#include "src/projectiles/SmartRocketController.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff::test {
namespace {

// Fires a rocket in the projectile test scene, feeds it simulated touches while frames run, and
// checks the rocket's state, its body's velocity and the shooting lock. The fixture resets the
// touch input before and after a test, because input is static state and a finger left down would
// steer the next rocket. The tests launch with the same two vectors, so they differ in the rocket
// type and in what happens during the flight.
class SteerableRocketTest : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        Input::Reset();
        UiSystem::Install();
    }
    void TearDown() override {
        Input::Reset();
        ProjectileTest::TearDown();
    }
    SteerableRocket* Launch(PooledObjectType type = PooledObjectType::ControllableRocket) {
        return Fire<SteerableRocket>(type, {0.0f, 20.0f}, {20.0f, 10.0f});
    }
    static void Touch(TouchPhase phase) { Input::SimulateTouch(0, phase, {640.0f, 360.0f}); }
};

TEST_F(SteerableRocketTest, ATouchLoopsTheRocketOverAndItDivesBackLeftOfTheTouchPoint) {
    SteerableRocket* rocket = Launch();
    Engine::RunForSeconds(0.2);
    float speedBefore = rocket->GetComponent<Rigidbody2D>()->velocity().Length();
    Touch(TouchPhase::Began);
    // The speed is sampled before each frame, so at the end of the loop it holds the last value
    // before steering began. The 2 s limit ends the loop if the touch never takes effect, and the
    // assertion below then reports it.
    while (!rocket->isSteered && Time::time() < 2.0) {
        speedBefore = rocket->GetComponent<Rigidbody2D>()->velocity().Length();
        Engine::RunFrame();
    }
    ASSERT_TRUE(rocket->isSteered);
    // A rocket flying at 20 when steering starts has to loop at 30.
    EXPECT_NEAR(rocket->loopSpeed, 1.5f * speedBefore, 1e-3f);
    EXPECT_NEAR(rocket->loopAngle, 10.0f, 1e-3f) << "heading right plus one step of turn";
    EXPECT_FALSE(rocket->startingTrail->activeSelf());
    EXPECT_TRUE(rocket->secondaryTrail->activeSelf());

    float highestAngle = 0.0f;
    while (!rocket->hasDived && Time::time() < 4.0) {
        Engine::RunFrame();
        highestAngle = std::max(highestAngle, rocket->loopAngle);
        // The drift limit holds for the loop alone: with steering begun at x = 5 the rocket may
        // not pass x = 3 before it dives.
        if (!rocket->hasDived) {
            EXPECT_GE(rocket->transform()->position().x, rocket->steerStartPosition.x - 2.0f);
        }
    }
    ASSERT_TRUE(rocket->hasDived);
    EXPECT_GT(highestAngle, 140.0f);
    EXPECT_LT(rocket->transform()->position().x, rocket->steerStartPosition.x);
    Vec2 velocity = rocket->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(velocity.x, 0.0f, 1e-3f);
    // Down is negative: at a loop speed of 30 the fall has to be faster than 29.5.
    EXPECT_LT(velocity.y, -rocket->loopSpeed + 0.5f) << "straight down";
}

TEST_F(SteerableRocketTest, LiftingTheFingerAfterSteeringReleasesTheShootingLock) {
    SteerableRocket* rocket = Launch(PooledObjectType::SmartRocket);
    Engine::RunFrame();
    EXPECT_FALSE(ShootingManager::CanShoot);
    Touch(TouchPhase::Began);
    Engine::RunFrames(4);
    ASSERT_TRUE(rocket->isSteered);
    EXPECT_FALSE(ShootingManager::CanShoot);
    Touch(TouchPhase::Ended);
    Engine::RunFrames(4);
    EXPECT_TRUE(ShootingManager::CanShoot);
    EXPECT_TRUE(rocket->gameObject()->activeSelf()) << "the rocket still flies";
}

TEST_F(SteerableRocketTest, WithoutATouchTheLockLiftsAfterThreeSecondsOrWhenTheRocketEnds) {
    SteerableRocket* rocket = Launch();
    // Without gravity the rocket does not fall to an early end, which would lift the lock before
    // the time limit does.
    rocket->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    // The checks at 2.9 s and 3.1 s enclose the 3 s limit from both sides.
    Engine::RunForSeconds(2.9);
    EXPECT_FALSE(ShootingManager::CanShoot);
    Engine::RunForSeconds(0.2);
    EXPECT_TRUE(ShootingManager::CanShoot);

    SteerableRocket* second = Launch();
    Engine::RunFrame();
    EXPECT_FALSE(ShootingManager::CanShoot);
    // Moving the rocket far up ends it within two frames, long before 3 s, so here the lock lifts
    // through the end and not the timer.
    second->transform()->SetPosition({0.0f, 200.0f});
    Engine::RunFrames(2);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(ShootingManager::CanShoot);
    EXPECT_FLOAT_EQ(second->transform()->rotation(), 0.0f) << "the controllable rocket ends level";
}

}  // namespace
}  // namespace ff::test
