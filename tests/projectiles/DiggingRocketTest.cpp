// The digging rocket: entering ground it slows to a tenth of its digging speed along its flight and
// digs one step every 8/speed s when level up to 16/speed s straight down, spending that much of
// its digging budget each step; with no budget it explodes at its first step; what it cannot dig
// sets it off at once; and a template whose digging speed is 0 or less is refused (it explodes at
// its first contact without digging).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "src/projectiles/BunkerBomb.h"
#include "src/projectiles/DiggingRocketController.h"
#include "src/world/StructureFactory.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff::test {
namespace {

class DiggingRocket : public ProjectileTest {
protected:
    // A copy of the template, tuned before it wakes, then launched.
    DiggingRocketController* Launch(Vec2 at, Vec2 velocity,
                                    const std::function<void(DiggingRocketController&)>& tune = {}) {
        const std::string key = ToString(PooledObjectType::DiggingRocket);
        GameObject* copy = Instantiate(Templates::Acquire(key), at, std::atan2(velocity.y, velocity.x) * kRad2Deg);
        Templates::Release(key);
        auto* rocket = copy->GetComponent<DiggingRocketController>();
        copy->SetActive(false);
        if (tune) tune(*rocket);
        copy->SetActive(true);
        rocket->Shoot(velocity.Normalized(), velocity.Length());
        return rocket;
    }
    // Physics steps until the rocket digs (at most `limit`).
    static bool StepsUntilDigging(const Ref<DiggingRocketController>& rocket, int limit = 60) {
        for (int i = 0; i < limit && rocket && !rocket->isDigging(); ++i) Steps(1);
        return rocket && rocket->isDigging();
    }
    // The impact has begun (the rocket goes at its end).
    static bool Exploded(const Ref<DiggingRocketController>& rocket) { return !rocket || rocket->hasExplodedFlag(); }
};

struct DigAngle {
    const char* name;
    Vec2 direction;
    float stepsPerSpeed;  // digInterval x speed
};

void PrintTo(const DigAngle& row, std::ostream* out) {
    *out << row.name;
}

class DigTiming : public DiggingRocket, public ::testing::WithParamInterface<DigAngle> {};

TEST_P(DigTiming, TheDigStepFollowsTheAngleAndSpendsItsIntervalOfTheBudget) {
    MakeGround(-30.0f, 30.0f, 0.0f, 20.0f);
    const Vec2 direction = GetParam().direction.Normalized();
    Ref<DiggingRocketController> rocket = Launch(Vec2{0.0f, 0.0f} - direction * 2.0f, direction * 40.0f,
                                                 [](DiggingRocketController& r) {
                                                     r.groundDiggingSpeed = 20.0f;
                                                     r.diggingDurability = 100.0f;
                                                 });
    ASSERT_TRUE(StepsUntilDigging(rocket));
    const float speed = 20.0f;
    EXPECT_NEAR(rocket->digInterval(), GetParam().stepsPerSpeed / speed, 0.01f);
    const Vec2 velocity = rocket->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(velocity.Length(), speed * DiggingRocketController::kSpeedFactor, 0.01f) << "a tenth of its speed";
    EXPECT_NEAR(Vec2::Dot(velocity.Normalized(), direction), 1.0f, 0.01f) << "along its flight";
    EXPECT_EQ(rocket->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);

    // Three steps in 3.5 intervals: the budget falls by whole intervals, never every frame.
    const float interval = rocket->digInterval();
    Engine::RunForSeconds(3.5 * interval);
    ASSERT_TRUE(rocket);
    EXPECT_NEAR(rocket->durabilityLeft(), 100.0f - 3.0f * interval, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, DigTiming,
                         ::testing::Values(DigAngle{"Shallow", {1.0f, -0.05f}, 8.2f},
                                           DigAngle{"Diagonal", {1.0f, -1.0f}, 12.0f},
                                           DigAngle{"StraightDown", {0.0f, -1.0f}, 16.0f}),
                         [](const ::testing::TestParamInfo<DigAngle>& info) { return std::string(info.param.name); });

TEST_F(DiggingRocket, WithoutABudgetItExplodesAtItsFirstDigStep) {
    MakeGround(-30.0f, 30.0f, 0.0f, 20.0f);
    Ref<DiggingRocketController> rocket = Launch({-2.0f, 2.0f}, {20.0f, -20.0f}, [](DiggingRocketController& r) {
        r.diggingDurability = 0.0f;
    });
    ASSERT_TRUE(StepsUntilDigging(rocket));
    const float interval = rocket->digInterval();
    Engine::RunForSeconds(interval * 0.8);
    EXPECT_FALSE(Exploded(rocket)) << "not before the first step";
    Engine::RunForSeconds(interval * 0.4);
    EXPECT_TRUE(Exploded(rocket)) << "at the first step";
}

TEST_F(DiggingRocket, LeavingTheGroundItFliesOnAtItsOldVelocityAndExplodesAfterItsExitTime) {
    // A thin ledge: the rocket digs through and comes out below.
    MakeGround(-30.0f, 30.0f, 0.0f, 1.0f);
    Ref<DiggingRocketController> rocket = Launch({0.0f, 2.0f}, {0.0f, -40.0f}, [](DiggingRocketController& r) {
        r.groundDiggingSpeed = 20.0f;
        r.diggingDurability = 100.0f;
        r.explodeTimerOnExit = 0.5f;
    });
    ASSERT_TRUE(StepsUntilDigging(rocket));
    for (int i = 0; i < 400 && rocket && rocket->isDigging(); ++i) Steps(1);
    ASSERT_TRUE(rocket);
    EXPECT_FALSE(rocket->isDigging());
    EXPECT_EQ(rocket->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_GT(rocket->GetComponent<Rigidbody2D>()->velocity().Length(), 30.0f) << "its old speed back";
    EXPECT_LT(rocket->transform()->position().y, -0.5f) << "below the ledge";
    EXPECT_FALSE(Exploded(rocket));
    Engine::RunForSeconds(0.3);
    EXPECT_FALSE(Exploded(rocket)) << "its exit time has not run out yet";
    Engine::RunForSeconds(0.4);
    EXPECT_TRUE(Exploded(rocket)) << "its exit time has run out in the open";
}

TEST_F(DiggingRocket, WhatItCannotDigSetsItOffAtOnce) {
    MakeGround(-30.0f, 30.0f, 0.0f, 4.0f);
    BuildStructure({StructureMaterial::Wood, StructureShape::Block, {2.0f, 2.0f}, {4.0f, 1.0f}, 0.0f, false, 3},
                   stage);
    Ref<DiggingRocketController> rocket = Launch({0.0f, 1.0f}, {30.0f, 0.0f});
    for (int i = 0; i < 30 && rocket && !rocket->hasExplodedFlag(); ++i) Steps(1);
    ASSERT_TRUE(rocket);
    EXPECT_TRUE(rocket->hasExplodedFlag());
    EXPECT_FALSE(rocket->isDigging());
}

TEST_F(DiggingRocket, ADiggingSpeedOfZeroIsRefusedAndTheRocketExplodesWithoutDigging) {
    MakeGround(-30.0f, 30.0f, 0.0f, 20.0f);
    Log::Capture log;
    Ref<DiggingRocketController> rocket = Launch({-2.0f, 2.0f}, {20.0f, -20.0f}, [](DiggingRocketController& r) {
        r.concreteDiggingSpeed = 0.0f;
    });
    EXPECT_FALSE(rocket->canDig());
    EXPECT_TRUE(log.Contains("digging speed of 0 or less"));
    for (int i = 0; i < 30 && rocket && !rocket->hasExplodedFlag(); ++i) {
        Steps(1);
        EXPECT_FALSE(rocket && rocket->isDigging());
    }
    ASSERT_TRUE(rocket);
    EXPECT_TRUE(rocket->hasExplodedFlag());
}

// The bunker bomb pays a third of a material's cost per structure piece it drills and explodes at
// the first drill after its budget is spent: with 100 points, four wooden drills (33 each) leave
// -32, and the fifth contact sets it off.
TEST_F(DiggingRocket, TheBunkerBombDrillsWoodUntilItsBudgetIsSpent) {
    MakeGround(-30.0f, 30.0f, -20.0f, 4.0f);
    for (int i = 0; i < 8; ++i) {
        BuildStructure({StructureMaterial::Wood, StructureShape::Block, {2.0f, 1.0f},
                        {0.0f, -19.5f + 1.0f * static_cast<float>(i)}, 0.0f, true, static_cast<uint32_t>(i + 1)},
                       stage);
    }
    const std::string key = ToString(PooledObjectType::BunkerBomb);
    GameObject* copy = Instantiate(Templates::Acquire(key), {0.0f, -8.0f}, -90.0f);
    Templates::Release(key);
    Ref<BunkerBomb> bomb = copy->GetComponent<BunkerBomb>();
    copy->SetActive(false);
    bomb->diggingDurability = 100.0f;
    copy->SetActive(true);
    bomb->Shoot({0.0f, -1.0f}, 12.0f);
    for (int i = 0; i < 200 && bomb && !bomb->hasExplodedFlag(); ++i) Steps(1);
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(bomb->hasExplodedFlag()) << "its budget ran out in the stack";
    EXPECT_FLOAT_EQ(bomb->durabilityLeft(), 100.0f - 4.0f * 33.0f);
    EXPECT_FALSE(bomb->isWhistling()) << "the whistle stops at the first drill";
}

}  // namespace
}  // namespace ff::test
