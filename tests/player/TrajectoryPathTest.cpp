// The path simulation of the coming shot: the stepping that the physics also does (gravity scale
// and drag), the count and buffer limits, the stop rules of the impact circle, the centre and the
// trigger, the stop test over every collider under the point (a fan area over the ground does not
// let a path through the ground), thin surfaces crossed inside one step, fans, and the shooter's
// own colliders.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/player/ShootingManager.h"
#include "src/player/TrajectoryFan.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

constexpr float kDt = ShootingManager::timeStep;

class TestFan : public Component, public TrajectoryFan {
public:
    bool working = true;
    Vec2 blow{0.0f, 2.0f};
    bool IsOperational() const override { return working; }
    Vec2 FanBlow(Vec2) const override { return blow; }
    std::shared_ptr<Sprite> marker() const override { return nullptr; }
};

class TrajectoryPathTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        ShootingManager::Reset();
    }
    void TearDown() override {
        ShootingManager::Reset();
        test::EngineTest::TearDown();
    }

    static GameObject* Box(Rect area, const char* layer = "Ground", bool trigger = false,
                           const char* tag = "Untagged") {
        GameObject* object = GameObject::Create("Box");
        object->layer = LayerMask::NameToLayer(layer);
        object->tag = tag;
        object->transform()->SetPosition(area.Center());
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize({area.width, area.height});
        box->SetIsTrigger(trigger);
        return object;
    }

    int Draw(Vec2 start, Vec2 velocity, const ShotFlight& flight, int count, bool quarter = false,
             const Transform* shooter = nullptr) {
        Physics2D::SyncTransforms();
        return ShootingManager::DrawTrajectory(points, flight, start, velocity, count, quarter, shooter);
    }
    int Draw(Vec2 start, Vec2 velocity, float gravity, int count, bool quarter = false, float radius = 0.25f,
             const Transform* shooter = nullptr) {
        return Draw(start, velocity, ShotFlight{.gravityScale = gravity, .impactRadius = radius}, count,
                    quarter, shooter);
    }
    Vec2 Last(int n) const { return points[static_cast<size_t>(n - 1)]; }

    std::vector<Vec2> points = std::vector<Vec2>(1600);
};

TEST_F(TrajectoryPathTest, StepsTheWayThePhysicsMovesABody) {
    // Velocity first, then position, one 0.02 s step per point: after n steps the point has gone
    // n v dt + g dt^2 n (n + 1) / 2.
    const Vec2 start{1, 2}, v{20, 15};
    const Vec2 g = Physics2D::settings().gravity * 1.3f;
    ASSERT_EQ(Draw(start, v, 1.3f, 80), 80);
    for (int n : {1, 2, 10, 80}) {
        Vec2 expected = start + v * (kDt * n) + g * (kDt * kDt * n * (n + 1) / 2.0f);
        EXPECT_NEAR(points[n - 1].x, expected.x, 1e-3f) << n;
        EXPECT_NEAR(points[n - 1].y, expected.y, 1e-3f) << n;
    }
}

// Records where its body is at every physics step.
class StepRecorder : public Component {
public:
    std::vector<Vec2> positions;
    void FixedUpdate() override { positions.push_back(transform()->position()); }
};

TEST_F(TrajectoryPathTest, FollowsARealBodyWithTheFlightsGravityScaleAndDrag) {
    const ShotFlight flights[] = {
        {.gravityScale = 1.0f, .drag = 0.0f},
        {.gravityScale = 1.3f, .drag = 0.0f},
        {.gravityScale = 0.6f, .drag = 0.5f},
        {.gravityScale = 0.0f, .drag = 2.0f},
    };
    for (const ShotFlight& flight : flights) {
        GameObject* shot = GameObject::Create("Shot");
        shot->transform()->SetPosition({1, 2});
        auto* body = shot->AddComponent<Rigidbody2D>();
        body->SetGravityScale(flight.gravityScale);
        body->SetDrag(flight.drag);
        body->SetVelocity({30, 20});
        auto* recorder = shot->AddComponent<StepRecorder>();
        for (int frame = 0; frame < 200 && recorder->positions.size() < 101; ++frame) Engine::RunFrame();
        ASSERT_EQ(Draw({1, 2}, {30, 20}, flight, 100), 100);
        // The first recorded position is the start; the n-th point is where the body is n steps on.
        for (int n : {1, 10, 50, 100}) {
            EXPECT_NEAR(points[n - 1].x, recorder->positions[n].x, 2e-3f) << flight.gravityScale << " " << n;
            EXPECT_NEAR(points[n - 1].y, recorder->positions[n].y, 2e-3f) << flight.gravityScale << " " << n;
        }
        Destroy(shot);
        Engine::RunFrame();
    }
}

TEST_F(TrajectoryPathTest, CountsBuffersAndTheHighestPoint) {
    struct Row {
        const char* what;
        float gravity;
        Vec2 velocity;
        int count;
        size_t buffer;
        int expected;
    };
    const Row rows[] = {
        {"no gravity (0): a straight line of count points", 0.0f, {10, 5}, 30, 1600, 30},
        {"negative gravity scale flies straight too", -1.0f, {10, 5}, 30, 1600, 30},
        {"count beyond the buffer is kept to the buffer", 1.0f, {10, 5}, 50, 10, 10},
        {"count 0 writes nothing", 1.0f, {10, 5}, 0, 1600, 0},
        {"negative count writes nothing", 1.0f, {10, 5}, -3, 1600, 0},
    };
    for (const Row& row : rows) {
        std::vector<Vec2> buffer(row.buffer);
        int n = ShootingManager::DrawTrajectory(buffer, {.gravityScale = row.gravity, .impactRadius = 0.25f},
                                                {0, 0}, row.velocity, row.count, false);
        EXPECT_EQ(n, row.expected) << row.what;
        if (n == 0) {
            EXPECT_EQ(ShootingManager::lastHighestY, -1000.0f) << row.what;
            continue;
        }
        float highest = -1000.0f;
        for (int i = 0; i < n; ++i) highest = std::max(highest, buffer[static_cast<size_t>(i)].y);
        EXPECT_EQ(ShootingManager::lastHighestY, highest) << row.what;
        if (row.gravity <= 0.0f) {
            EXPECT_NEAR(buffer[static_cast<size_t>(n - 1)].y, row.velocity.y * kDt * n, 1e-4f) << row.what;
        }
    }
    // A path that only falls peaks at its first point.
    int n = Draw({0, 0}, {5, -5}, 1.0f, 20);
    EXPECT_EQ(ShootingManager::lastHighestY, points[0].y);
    EXPECT_EQ(n, 20);
}

TEST_F(TrajectoryPathTest, QuarterStepsSampleTheSamePathFourTimesAsDensely) {
    // Every fourth point is a step's end; the three between lie on the straight move of that step.
    const Vec2 v{12, 4};
    ASSERT_EQ(Draw({0, 0}, v, 1.0f, 30), 30);
    std::vector<Vec2> full(points.begin(), points.begin() + 30);
    ASSERT_EQ(Draw({0, 0}, v, 1.0f, 120, true), 120);
    for (int k = 0; k < 30; ++k) {
        const Vec2 from = k == 0 ? Vec2{} : full[static_cast<size_t>(k - 1)];
        const Vec2 to = full[static_cast<size_t>(k)];
        for (int q = 1; q <= 4; ++q) {
            const Vec2 expected = Vec2::Lerp(from, to, q / 4.0f);
            EXPECT_NEAR(points[static_cast<size_t>(4 * k + q - 1)].x, expected.x, 1e-4f) << k << "." << q;
            EXPECT_NEAR(points[static_cast<size_t>(4 * k + q - 1)].y, expected.y, 1e-4f) << k << "." << q;
        }
    }
    // 10 x n quarter points cover 2.5 times the flight time of n full steps.
    ASSERT_EQ(Draw({0, 0}, v, 0.0f, 12), 12);
    const float fullEnd = points[11].x;
    ASSERT_EQ(Draw({0, 0}, v, 0.0f, 120, true), 120);
    EXPECT_NEAR(points[119].x, fullEnd * 2.5f, 1e-3f);
}

TEST_F(TrajectoryPathTest, StopsWhereTheShotFirstTouchesTheFirstSolidColliderUnderThePath) {
    Box({-50, -20, 100, 10});  // ground, top at y = -10
    struct Row {
        const char* what;
        float impactRadius;
        Vec2 velocity;
        float endY;
    };
    const Row rows[] = {
        {"the circle of a slow shot meets the ground", 0.25f, {8, -20}, -9.75f},
        {"the circle of a shot that falls 1.2 units a step", 0.3f, {10, -60}, -9.7f},
        {"the centre of a shot without an impact circle", 0.0f, {8, -20}, -10.0f},
        {"the centre of a shot that falls 1.2 units a step", 0.0f, {10, -60}, -10.0f},
    };
    for (const Row& row : rows) {
        int n = Draw({0, 0}, row.velocity, 1.0f, 200, false, row.impactRadius);
        ASSERT_LT(n, 200) << row.what;
        EXPECT_NEAR(Last(n).y, row.endY, 0.02f) << row.what;  // Box2D's polygons carry a 0.01 skin
    }

    // A start already touching something gives the one stopping point.
    EXPECT_EQ(Draw({0, -10.1f}, {8, 20}, 1.0f, 200), 1);
}

TEST_F(TrajectoryPathTest, AShotWithATriggerEndsWhereItsPathCrossesOrAStepAfterItsTriggerTouches) {
    Box({-50, -20, 100, 10});  // ground, top at y = -10
    struct Row {
        const char* what;
        Vec2 start;
        Vec2 velocity;  // no gravity: one straight move per step
        int points;
        Vec2 end;
    };
    const Row rows[] = {
        {"grazing: the circle touches from the second step's end, so the third step ends it",
         {0, -9.6f},
         {20, -5},
         3,
         {1.2f, -9.9f}},
        {"diving: the centre crosses the surface within the second step",
         {0, -8.9f},
         {8, -40},
         2,
         {0.22f, -10}},
        {"touching from the start: the first step ends it", {0, -9.8f}, {20, 0}, 1, {0.4f, -9.8f}},
    };
    const ShotFlight rocket{
        .gravityScale = 0.0f, .impactRadius = 0.25f, .impact = ShotFlight::Impact::PathOrTrigger};
    for (const Row& row : rows) {
        ASSERT_EQ(Draw(row.start, row.velocity, rocket, 100), row.points) << row.what;
        EXPECT_NEAR(Last(row.points).x, row.end.x, 1e-3f) << row.what;
        EXPECT_NEAR(Last(row.points).y, row.end.y, 1e-3f) << row.what;
    }
}

TEST_F(TrajectoryPathTest, AFanAreaOverTheGroundDoesNotLetThePathThroughIt) {
    Box({-50, -20, 100, 10});
    Box({-50, -16, 100, 12}, "Default", true, "Fan");  // an area that covers the ground's surface
    Box({-50, 5, 100, 2}, "Default", true, "Cable");
    int n = Draw({0, 10}, {6, -10}, 1.0f, 400);
    ASSERT_LT(n, 400);
    EXPECT_NEAR(Last(n).y, -9.75f, 0.2f);
}

TEST_F(TrajectoryPathTest, AThinSurfaceCrossedWithinOneStepStillStopsThePath) {
    GameObject* floor = GameObject::Create("Chain");
    floor->layer = LayerMask::NameToLayer("Ground");
    floor->AddComponent<EdgeCollider2D>()->SetPoints({{40, -10}, {-40, -10}});
    // 60 units/s downwards: 1.2 units per step, more than the circle's 0.5 across.
    for (float radius : {0.25f, 0.0f}) {
        int n = Draw({0, 0}, {0, -60}, 0.0f, 100, false, radius);
        ASSERT_LT(n, 100) << radius;
        EXPECT_NEAR(Last(n).y, -10.0f + radius, 0.02f) << radius;
    }
}

TEST_F(TrajectoryPathTest, OnlyTheStopLayersStopAPath) {
    Box({-5, -12, 10, 4}, "Triggers");
    Box({-5, -22, 10, 4}, "playerProjectile");
    int n = Draw({0, 0}, {0, -30}, 0.0f, 100);
    EXPECT_EQ(n, 100);
}

TEST_F(TrajectoryPathTest, TheShootersOwnCollidersNeverStopItsPath) {
    GameObject* shooter = Box({-1, -1, 2, 2}, "player");
    Box({20, -5, 2, 10}, "player");  // its left side at x = 20
    int n = Draw({0, 0}, {30, 0}, 0.0f, 100, false, 0.25f, shooter->transform());
    ASSERT_LT(n, 100);
    EXPECT_NEAR(Last(n).x, 20.0f - 0.25f, 0.2f) << "stopped by the other player-layer body only";
}

TEST_F(TrajectoryPathTest, WorkingFansPushThePathAndIdleOnesDoNot) {
    GameObject* area = Box({-50, -50, 100, 100}, "Default", true, "Fan");
    auto* fan = area->AddComponent<TestFan>();
    Draw({0, 0}, {10, 0}, 0.0f, 10);
    // Each step adds the blow times dt to the distance per step.
    Vec2 velocityStep{10 * kDt, 0};
    Vec2 expected{};
    for (int i = 0; i < 10; ++i) {
        velocityStep += fan->blow * kDt;
        expected += velocityStep;
    }
    EXPECT_NEAR(points[9].y, expected.y, 1e-4f);
    EXPECT_GT(points[9].y, 0.0f);

    fan->working = false;
    Draw({0, 0}, {10, 0}, 0.0f, 10);
    EXPECT_NEAR(points[9].y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace ff
