#include <cmath>

#include "PhysicsTestScene.h"

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"

namespace ff::test {
namespace {

using DebugLinesTest = PhysicsTest;

TEST_F(DebugLinesTest, EveryShapeAndJointBecomesWorldLines) {
    Ground(0, 4);                                   // a static box: 4 lines
    Rigidbody2D* ball = Ball("ball", {10, 10}, 1);  // 16 around and one radius line
    ball->SetGravityScale(0);
    ball->gameObject()->AddComponent<HingeJoint2D>();  // one line from anchor to anchor
    GameObject* fence = GameObject::Create("fence");
    fence->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 5}, {-4, 6}, {-3, 5}});  // two segments
    struct Line {
        Vec2 from, to;
        Color color;
    };
    std::vector<Line> lines;
    Physics2D::DrawShapes([&](Vec2 from, Vec2 to, Color color) { lines.push_back({from, to, color}); });
    ASSERT_EQ(lines.size(), 4u + 17u + 1u + 2u);
    int nearBall = 0, onGround = 0;
    Color ballColor, groundColor;
    for (const Line& line : lines) {
        if (Vec2::Distance(line.from, {10, 10}) <= 1.02f && Vec2::Distance(line.to, {10, 10}) <= 1.02f) {
            ++nearBall;
            ballColor = line.color;
        }
        if (line.from.y >= -1.01f && line.from.y <= 0.01f && std::fabs(line.from.x) <= 2.01f) {
            ++onGround;
            groundColor = line.color;
        }
    }
    EXPECT_EQ(nearBall, 18);  // the circle, its radius and the joint at the centre
    EXPECT_EQ(onGround, 4);
    EXPECT_NE(ballColor, groundColor);  // moving and static shapes are told apart
}

}  // namespace
}  // namespace ff::test
