// The ballistic aim in the real physics: the launch speed it computes carries an enemy cannon ball
// fired along the gun's direction onto its target, over a table of distances, heights and
// elevations; the hit roll on the seeded generator turns shots into hits within the spread or
// misses by exactly the short or long offset.
#include <cmath>

#include "src/enemies/BallisticAim.h"
#include "src/enemies/InfantryTemplates.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

class BallisticAimTest : public EnemyTest {
protected:
    // Fires the musket ball from launch with the velocity and returns its height where it crosses
    // target.x (NaN when it never gets there).
    static float HeightAtTargetX(Vec2 launch, Vec2 velocity, float targetX) {
        GameObject* ball = Templates::Create(InfantryTemplates::kMusketBall);
        ball->transform()->SetPosition(launch);
        ball->SetActive(true);
        auto* body = ball->GetComponent<Rigidbody2D>();
        body->SetVelocity(velocity);
        const float ahead = velocity.x < 0.0f ? -1.0f : 1.0f;
        Vec2 previous = launch;
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1);
            const Vec2 now = body->position();
            if ((now.x - targetX) * ahead >= 0.0f) {
                const float t = (targetX - previous.x) / (now.x - previous.x);
                return previous.y + (now.y - previous.y) * t;
            }
            previous = now;
        }
        return NAN;
    }
    static Vec2 Elevated(float degrees, float facing) {
        const float radians = degrees * kDeg2Rad;
        return {facing * std::cos(radians), std::sin(radians)};
    }
};

TEST_F(BallisticAimTest, TheLaunchSpeedLandsTheBallOnItsTarget) {
    struct Case {
        float distance;   // units ahead of the gun
        float height;     // of the target over the muzzle
        float elevation;  // degrees
        float facing;     // -1 fires to the left
    };
    const Case cases[] = {
        {10, 0, 30, -1},  {25, 0, 30, -1}, {40, -3, 20, -1}, {20, 4, 45, -1},
        {30, -8, 10, -1}, {15, 2, 60, -1}, {25, 0, 35, 1},
    };
    const float gravityScale =
        Templates::Acquire(InfantryTemplates::kMusketBall)->GetComponent<Rigidbody2D>()->gravityScale();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " height " << c.height << " at "
                                        << c.elevation << " degrees facing " << c.facing);
        const Vec2 launch{0, 5};
        const Vec2 target{launch.x + c.facing * c.distance, launch.y + c.height};
        const Vec2 direction = Elevated(c.elevation, c.facing);
        const float speed = BallisticAim::LaunchSpeed(launch, direction, &target, gravityScale, 1000.0f);
        ASSERT_LT(speed, 1000.0f) << "reachable";
        EXPECT_NEAR(HeightAtTargetX(launch, direction * speed, target.x), target.y, 0.35f);
    }
}

TEST_F(BallisticAimTest, UnreachableOrMissingTargetsAndTheCeilingGiveTheMaximum) {
    const Vec2 launch{0, 0};
    const Vec2 left30 = Elevated(30, -1);
    const Vec2 aboveTheLine{-10, 7};  // tan 30 x 10 = 5.8: above the line of fire
    EXPECT_EQ(BallisticAim::LaunchSpeed(launch, left30, &aboveTheLine, 1.0f, 45.0f), 45.0f);
    EXPECT_EQ(BallisticAim::LaunchSpeed(launch, left30, nullptr, 1.0f, 45.0f), 45.0f);
    const Vec2 far{-400, 0};
    EXPECT_EQ(BallisticAim::LaunchSpeed(launch, left30, &far, 1.0f, 45.0f), 45.0f);
    const Vec2 near{-10, 0};
    EXPECT_LT(BallisticAim::LaunchSpeed(launch, left30, &near, 1.0f, 45.0f), 45.0f);
}

// The flying machine's guns point level: the ball falls the height in the time it takes to cover
// the distance.
TEST_F(BallisticAimTest, TheFlatLaunchSpeedLandsALevelShotOnItsTarget) {
    const float gravityScale =
        Templates::Acquire(InfantryTemplates::kMusketBall)->GetComponent<Rigidbody2D>()->gravityScale();
    const Vec2 launch{0, 12};
    for (const Vec2 target : {Vec2{-30, 0}, Vec2{-15, 4}, Vec2{-40, -6}}) {
        SCOPED_TRACE(testing::Message() << "target " << target.x << ", " << target.y);
        const float speed = BallisticAim::FlatLaunchSpeed(launch, &target, gravityScale, 1000.0f);
        ASSERT_GT(speed, 0.0f);
        EXPECT_NEAR(HeightAtTargetX(launch, {-speed, 0.0f}, target.x), target.y, 0.35f);
    }
    const Vec2 level{-20, 12};
    const Vec2 far{-400, 0};
    EXPECT_EQ(BallisticAim::FlatLaunchSpeed(launch, &level, gravityScale, 85.0f), 85.0f) << "no fall to time";
    EXPECT_EQ(BallisticAim::FlatLaunchSpeed(launch, &far, gravityScale, 85.0f), 85.0f) << "the ceiling";
    EXPECT_EQ(BallisticAim::FlatLaunchSpeed(launch, nullptr, gravityScale, 85.0f), 85.0f) << "no player";
    EXPECT_EQ(BallisticAim::FlatLaunchSpeed(launch, &launch, gravityScale, 85.0f), 85.0f) << "zero over zero";
}

TEST_F(BallisticAimTest, TheHitRollFollowsTheChanceOfEachShotNumber) {
    const BallisticTuning tuning{{0, 50, 100}, 45.0f, 2.0f, -10.0f, 15.0f};
    int secondHits = 0;
    constexpr int kRuns = 200;
    for (int run = 0; run < kRuns; ++run) {
        Random::Seed(1000 + run);
        int shot = 1;
        EXPECT_FALSE(BallisticAim::RollHit(tuning.hitProbabilities, shot)) << "0 percent never hits";
        secondHits += BallisticAim::RollHit(tuning.hitProbabilities, shot) ? 1 : 0;
        EXPECT_TRUE(BallisticAim::RollHit(tuning.hitProbabilities, shot));
        EXPECT_TRUE(BallisticAim::RollHit(tuning.hitProbabilities, shot))
            << "the last entry serves later shots";
        EXPECT_EQ(shot, 5);
    }
    EXPECT_GT(secondHits, kRuns / 4);
    EXPECT_LT(secondHits, kRuns * 3 / 4);
    int shot = 1;
    EXPECT_TRUE(BallisticAim::RollHit({}, shot)) << "a list left empty never stops the gun";
    EXPECT_EQ(shot, 2);
}

TEST_F(BallisticAimTest, AMissIsExactlyShortOrLongAndAHitStaysWithinTheSpreadInFlight) {
    const BallisticTuning tuning{{0, 100}, 60.0f, 2.0f, -10.0f, 15.0f};
    Random::Seed(11);
    bool sawShort = false;
    bool sawLong = false;
    for (int i = 0; i < 40; ++i) {
        const float miss = BallisticAim::SpeedOffset(false, tuning);
        EXPECT_TRUE(miss == -10.0f || miss == 15.0f) << miss;
        sawShort |= miss == -10.0f;
        sawLong |= miss == 15.0f;
        const float hit = BallisticAim::SpeedOffset(true, tuning);
        EXPECT_LE(std::fabs(hit), 2.0f);
    }
    EXPECT_TRUE(sawShort && sawLong);

    // Flown: a short miss lands well short, a long one well beyond, a hit near the target.
    const Vec2 launch{0, 5};
    const Vec2 target{-25, 5};
    const Vec2 direction = Elevated(30, -1);
    const float speed = BallisticAim::LaunchSpeed(launch, direction, &target, 1.0f, 60.0f);
    EXPECT_LT(HeightAtTargetX(launch, direction * (speed - 10.0f), -20.0f), 3.0f) << "short: falls first";
    EXPECT_GT(HeightAtTargetX(launch, direction * (speed + 15.0f), target.x), target.y + 5.0f) << "long";
    EXPECT_NEAR(HeightAtTargetX(launch, direction * (speed + 1.0f), target.x), target.y, 2.0f) << "a hit";
}

}  // namespace
}  // namespace ff
