// The fly area and the flying holder: the take-off thresholds over a table of speeds and tilts,
// the hop rule as a seeded property (every target inside the area and a quarter diagonal away,
// over convex and concave areas), the curve's handles, the centre fallback of an area with no
// room, the refusal of unusable outlines, and a real hop tween ending on its target.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "src/vehicles/EnemyFlyingHolder.h"
#include "src/vehicles/FlyArea.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

using test::EngineTest;

// One state of the holder, its vertical speed and its rotation in degrees, with whether it should
// take off.
struct TakeOffCase {
    float verticalSpeed;
    float rotation;
    bool launches;
};

// Both limits are exclusive: a speed of 4.5 stays and 4.6 launches in either direction, and a tilt
// of 35 stays while 36 launches. Full turns drop out, so 395 counts as 35 and 396 as 36.
TEST(FlyingHolderTakeOff, ThresholdTable) {
    const TakeOffCase cases[] = {
        {0.0f, 0.0f, false},   {4.5f, 0.0f, false},    {-4.5f, 0.0f, false},  {4.6f, 0.0f, true},
        {-4.6f, 0.0f, true},   {0.0f, 35.0f, false},   {0.0f, 36.0f, true},   {0.0f, 325.0f, false},
        {0.0f, 324.0f, true},  {0.0f, 180.0f, true},   {0.0f, -35.0f, false}, {0.0f, -36.0f, true},
        {0.0f, 395.0f, false}, {0.0f, 396.0f, true},   {0.0f, -325.0f, false}, {0.0f, -324.0f, false},
        {0.0f, 720.0f, false}, {0.0f, -1080.0f, false},
    };
    for (const TakeOffCase& c : cases)
        EXPECT_EQ(EnemyFlyingHolder::ShouldLaunch(c.verticalSpeed, c.rotation), c.launches)
            << "speed " << c.verticalSpeed << ", rotation " << c.rotation;
}

struct CountingFlyer : IFlyingEnemy {
    int jumps = 0;
    void JumpInAir() override { ++jumps; }
};

class FlyingHolderTest : public EngineTest {};

TEST_F(FlyingHolderTest, LaunchesOnceAndRemovesItsBody) {
    GameObject* object = GameObject::Create("Holder");
    object->AddComponent<Rigidbody2D>();
    object->AddComponent<BoxCollider2D>();
    auto* holder = object->AddComponent<EnemyFlyingHolder>();
    Frames(1);
    // The test never sets rb; the holder must have found its body by the end of the first frame.
    ASSERT_TRUE(holder->rb);
    // Neither value passes its limit, so the body stays. The next step, at speed -6, is past 4.5
    // and launches.
    holder->Step(0.0f, 10.0f);
    EXPECT_FALSE(holder->physicsRemoved);
    holder->Step(-6.0f, 0.0f);
    EXPECT_TRUE(holder->physicsRemoved);
    // A step after the launch, with a tilt that would launch again, must do no harm. The flag is
    // set at once, but the components are looked for only after a frame.
    holder->Step(-6.0f, 90.0f);
    Frames(1);
    EXPECT_EQ(object->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(object->GetComponent<BoxCollider2D>(), nullptr);
}

TEST_F(FlyingHolderTest, RemovedPhysicsNeverLaunchesAgain) {
    GameObject* object = GameObject::Create("Holder");
    object->AddComponent<Rigidbody2D>();
    auto* holder = object->AddComponent<EnemyFlyingHolder>();
    Frames(1);
    holder->DestroyPhysicsComponents();
    // Both values are far past their limits, and no frame has run since the removal was asked for,
    // so Step has to cope with physics already given up.
    holder->Step(-20.0f, 180.0f);
    EXPECT_TRUE(holder->physicsRemoved);
    Frames(2);
    EXPECT_EQ(object->GetComponent<Rigidbody2D>(), nullptr);
}

// Really 20 wide and 12 high, centred on (0, 6); the expected numbers in the tests below come from
// these corners.
FlyArea Square() {
    return FlyArea({{-10.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 12.0f}, {-10.0f, 12.0f}});
}

// A foot 20 by 4 and an upright 4 by 16. The inward corner at (4, 4) makes it concave, so a test
// against the bounding box alone would accept points outside it.
FlyArea LShape() {
    return FlyArea({{0.0f, 0.0f}, {20.0f, 0.0f}, {20.0f, 4.0f}, {4.0f, 4.0f}, {4.0f, 16.0f}, {0.0f, 16.0f}});
}

TEST(FlyAreaGeometry, BoundsCentreAndHopDistance) {
    const FlyArea area = Square();
    EXPECT_EQ(area.min(), Vec2(-10.0f, 0.0f));
    EXPECT_EQ(area.max(), Vec2(10.0f, 12.0f));
    EXPECT_EQ(area.centre(), Vec2(0.0f, 6.0f));
    // The diagonal is the root of 544, about 23.3, so a hop must cover at least about 5.8 units.
    EXPECT_NEAR(area.minHopDistance(), 0.25f * std::sqrt(20.0f * 20.0f + 12.0f * 12.0f), 1e-4f);
    EXPECT_TRUE(area.Contains({0.0f, 6.0f}));
    EXPECT_FALSE(area.Contains({-1000.0f, -1000.0f}));
    EXPECT_FALSE(LShape().Contains({10.0f, 10.0f}));  // inside the bounding box, outside the L
    EXPECT_TRUE(LShape().Contains({2.0f, 10.0f}));
}

TEST(FlyAreaGeometry, EveryHopTargetIsInsideAndFarEnough) {
    // A fixed seed repeats the same draws, so a failing hop number can be reproduced.
    Random::Seed(31);
    for (const FlyArea& area : {Square(), LShape()}) {
        Vec2 at = area.centre();
        for (int hop = 0; hop < 2000; ++hop) {
            const Vec2 target = area.DrawHopTarget(at);
            ASSERT_TRUE(area.Contains(target)) << "hop " << hop << " to " << target.x << ", " << target.y;
            ASSERT_GE(Vec2::Distance(target, at), area.minHopDistance()) << "hop " << hop;
            // Each target is the next start, so the rule is tried from all over the area,
            // including near its edges, and not just from the centre.
            at = target;
        }
    }
}

TEST(FlyAreaGeometry, AnAreaWithoutRoomFallsBackToTheCentre) {
    // All three points lie on the line y = 5, so no draw can succeed. The search must still end
    // and give the centre.
    const FlyArea flat({{0.0f, 5.0f}, {10.0f, 5.0f}, {20.0f, 5.0f}});  // no inside at all
    EXPECT_EQ(flat.DrawHopTarget({0.0f, 5.0f}), flat.centre());
    EXPECT_EQ(FlyArea().DrawHopTarget({3.0f, 3.0f}), Vec2());
}

TEST(FlyAreaGeometry, HopCurveHandlesBowTowardsTheCentre) {
    const FlyArea area = Square();
    // The start is 8 units left of the centre, so a handle 10 units long ends 2 units beyond it,
    // at x = 2. The target lies on the centre and has no direction to bow in.
    const auto curve = area.HopCurve({-8.0f, 6.0f}, {0.0f, 6.0f});
    EXPECT_EQ(curve[0], Vec2(-8.0f, 6.0f));
    EXPECT_NEAR(curve[1].x, 2.0f, 1e-4f);  // 10 units towards the centre
    EXPECT_NEAR(curve[1].y, 6.0f, 1e-4f);
    EXPECT_EQ(curve[2], Vec2(0.0f, 6.0f));  // a target on the centre keeps its handle there
    EXPECT_EQ(curve[3], Vec2(0.0f, 6.0f));
}

// Bad outlines are only required to answer differently from a good one, which leaves the wording
// free. In the last, the edges (0, 0) to (4, 4) and (4, 0) to (0, 4) cross at (2, 2).
TEST(FlyAreaGeometry, UnusableOutlinesAreNamed) {
    EXPECT_EQ(FlyArea::Problem({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), "");
    EXPECT_NE(FlyArea::Problem({{0, 0}, {4, 0}}), "");
    EXPECT_NE(FlyArea::Problem({{0, 0}, {4, 0}, {8, 0}}), "");          // no area
    EXPECT_NE(FlyArea::Problem({{0, 0}, {4, 4}, {4, 0}, {0, 4}}), "");  // crossing edges
}

class FlyAreaMotionTest : public EngineTest {};

TEST_F(FlyAreaMotionTest, AHopTakesThreeSecondsAndEndsOnItsTarget) {
    const FlyArea area = Square();
    GameObject* flyer = GameObject::Create("Flyer");
    flyer->transform()->SetPosition({-8.0f, 2.0f});
    // A tilt other than zero, so the check after the hop can tell a kept rotation from a reset
    // one.
    flyer->transform()->SetRotation(12.0f);
    bool arrived = false;
    // The callback writes to a local by reference, so arrived has to outlive the flight; the runs
    // below finish it within the test.
    area.Hop(flyer, flyer->transform(), {8.0f, 10.0f}, [&] { arrived = true; });
    Run(FlyArea::kHopTime - 0.2);
    EXPECT_FALSE(arrived);
    Run(0.3);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(flyer->transform()->position().x, 8.0f, 1e-3f);
    EXPECT_NEAR(flyer->transform()->position().y, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(flyer->transform()->rotation(), 12.0f);

    // Cleared so that the flag reports the second flight, which starts from (8, 10), where the hop
    // ended.
    arrived = false;
    area.FlyToCentre(flyer, flyer->transform(), [&] { arrived = true; });
    Run(FlyArea::kToCentreTime + 0.1);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(flyer->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(flyer->transform()->position().y, 6.0f, 1e-3f);
}

}  // namespace
}  // namespace ff
