// The Verlet chain under cables and ropes: it keeps its length and stays finite over a long run
// at the fixed step, the cut cable's remainder and loose piece take the lengths they are given,
// and a released rope swings out on its kick.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/Time.h"
#include "src/world/Cable.h"
#include "src/world/DummyCable.h"
#include "src/world/Rope.h"
#include "src/world/VerletChain.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

TEST(VerletChainTest, KeepsItsLengthAndStaysFiniteOverTenThousandSteps) {
    constexpr int kPoints = 16;
    constexpr float kLength = 0.5f;
    // Laid out sideways, so it falls and swings the whole run.
    VerletChain chain;
    chain.force = {0.0f, -9.81f};
    chain.segmentLength = kLength;
    for (int i = 0; i < kPoints; ++i)
        chain.segments.emplace_back(Vec2{kLength * static_cast<float>(i), 0.0f});
    // 16 points make 15 segments, so the full reach is 15 * 0.5 = 7.5.
    const float reach = kLength * (kPoints - 1);
    float lowest = 0.0f;
    for (int step = 0; step < 10000; ++step) {
        chain.Step({0, 0}, Time::fixedDeltaTime());
        const Vec2 end = chain.segments.back().posNow;
        ASSERT_TRUE(std::isfinite(end.x) && std::isfinite(end.y)) << "step " << step;
        // The straight distance from the pin at the origin cannot exceed the chain's length, so
        // 7.5 * 1.15 = 8.625 is the allowance for stretch while it swings.
        ASSERT_LT(end.Length(), reach * 1.15f) << "the chain stretched at step " << step;
        lowest = std::min(lowest, end.y);
    }
    const std::vector<Vec2> points = chain.Positions();
    EXPECT_EQ(points.front(), (Vec2{0, 0})) << "the first point stays pinned";
    // Fifty passes leave a little give under the chain's own weight, never more.
    EXPECT_NEAR(VerletChain::PathLength(points), reach, reach * 0.05f);
    // Uses the lowest position over the whole run, not the final one, since the chain may still be
    // swinging: the end must have passed below -6.75.
    EXPECT_LT(lowest, -reach * 0.9f) << "it hangs down under its force";
}

class CableCutTest : public test::EngineTest {};

TEST_F(CableCutTest, TheRemainderAndTheLoosePieceTakeTheirLengthsFromTheCut) {
    struct Case {
        const char* name;
        int cutIndex;
        // The cut index is held between 1 and 5 here. The loose piece takes the points before it
        // and the cable keeps the rest: a cut at 1 gives 1 and 5, a cut at 40 counts as 5 and
        // gives 5 and 1.
        size_t keptPoints, loosePoints;
        // The divisor is the number of points, not of segments: points 1 to 5 span 4 units, giving
        // 4 / 5 = 0.8. A single kept point has no path, giving 0.
        float keptLength;  // kept path length / kept points
    };
    // A straight cable of 6 points 1 unit apart.
    const Case cases[] = {
        {"in the middle", 1, 5, 1, 4.0f / 5.0f},
        {"at point 0, which cuts at point 1", 0, 5, 1, 4.0f / 5.0f},
        {"at the last point", 5, 1, 5, 0.0f},
        {"past the end", 40, 1, 5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> points;
        for (int i = 0; i < 6; ++i) points.push_back({static_cast<float>(i), 5.0f});
        Cable* cable = Cable::Create(points, nullptr);
        Engine::RunFrame();
        cable->BreakCable(c.cutIndex);
        EXPECT_TRUE(cable->isBroken);
        EXPECT_FALSE(cable->isStatic);
        EXPECT_EQ(cable->chain().segments.size(), c.keptPoints);
        EXPECT_FLOAT_EQ(cable->chain().segmentLength, c.keptLength);
        // The kept chain runs from the cable's last point backwards, so its pinned front is the
        // old back.
        EXPECT_EQ(cable->chain().segments.front().posNow, points.back()) << "it hangs from its last point";
        ASSERT_TRUE(cable->dummyCable->isSetup());
        EXPECT_EQ(cable->dummyCable->chain().segments.size(), c.loosePoints);
        Engine::RunForSeconds(0.5);
        EXPECT_EQ(cable->line->positions.front(), points.back()) << "still pinned after it swung";
        const Vec2 loose = cable->dummyCable->line->positions.front();
        EXPECT_EQ(loose, points.front()) << "the loose piece hangs from point 0";
        Destroy(cable->gameObject());
        Engine::RunFrame();
    }
}

TEST_F(CableCutTest, ALoosePieceOfOnePointStaysWhereItWas) {
    Cable* cable = Cable::Create({{0, 0}, {1, 0}, {2, 0}}, nullptr);
    Engine::RunFrame();
    cable->BreakCable(1);
    const DummyCable& loose = *cable->dummyCable;
    // Of three points cut at 1, the loose piece has point 0 alone, so its path and its segment
    // length are 0. Running on checks that a zero length does not upset the simulation.
    EXPECT_FLOAT_EQ(loose.chain().segmentLength, 0.0f);
    Engine::RunForSeconds(0.5);
    ASSERT_EQ(loose.line->positionCount(), 1);
    EXPECT_EQ(loose.line->positions[0], (Vec2{0, 0}));
}

TEST_F(CableCutTest, ACutCableAndItsLoosePieceFadeOutAfterTwoSeconds) {
    Cable* cable = Cable::Create({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, nullptr);
    Engine::RunFrame();
    cable->BreakCable(2);
    // The times add up: 1.9 s is before the fade starts at 2, 3.5 s is half way, and 5.2 s is past
    // its end at about 5.
    Engine::RunForSeconds(1.9);
    EXPECT_TRUE(cable->line->enabled());
    EXPECT_FLOAT_EQ(cable->line->startColor.a, 1.0f);
    Engine::RunForSeconds(1.6);
    EXPECT_LT(cable->line->startColor.a, 0.6f) << "half way through the fade";
    Engine::RunForSeconds(1.7);
    EXPECT_FALSE(cable->line->enabled());
    EXPECT_FALSE(cable->dummyCable->line->enabled());
}

TEST_F(CableCutTest, AReleasedRopeSwingsOutOnItsKickAndAStaticOneStaysStraight) {
    auto makeRope = [](bool released) {
        GameObject* object = GameObject::Create("Rope");
        auto* rope = object->AddComponent<Rope>();
        GameObject* start = GameObject::Create("Start", object->transform());
        GameObject* end = GameObject::Create("End", object->transform());
        end->transform()->SetPosition({0, -8});
        rope->startPoint = start->transform();
        rope->endPoint = end->transform();
        rope->line = object->AddComponent<LineRenderer>();
        rope->isStatic = !released;
        rope->initialDynamicPosition = {1, 0};
        rope->force = {0, -9.81f};
        return rope;
    };
    Rope* hanging = makeRope(false);
    Rope* released = makeRope(true);
    Engine::RunFrame();
    // Just one fixed step after the first frame, so the edge is measured while the kick is fresh.
    Engine::RunForSeconds(Time::fixedDeltaTime());
    ASSERT_TRUE(released->isKicked());
    EXPECT_GT(released->GetRopeEdge().x, 0.2f) << "swung out sideways";
    // A static rope is drawn as a straight line from start to end, so two points are enough and
    // its edge is exactly the end point.
    EXPECT_EQ(hanging->line->positionCount(), 2);
    EXPECT_EQ(hanging->GetRopeEdge(), (Vec2{0, -8}));
    Engine::RunForSeconds(3.0);
    // After 3 s the rope may hang at any angle, so its length is checked instead of its position:
    // n points have n - 1 segments, within 0.4.
    EXPECT_NEAR(VerletChain::PathLength(released->line->positions),
                Rope::kSegmentLength * (released->segmentCount - 1), 0.4f);
}

}  // namespace
}  // namespace ff
