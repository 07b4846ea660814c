/*
 * Checks that ear clipping covers a ring with counter-clockwise triangles without gaps or
 * overlaps, and tests the convexity check, the fan and the removal of straight corners. One table
 * of rings, some clockwise or with repeated points, drives both the coverage and the convexity
 * test. Triangles come back as index triples into the ring as it was passed in.
 */
#include "src/world/PolygonTriangulator.h"

#include <gtest/gtest.h>

#include "tests/world/PolygonTestHelpers.h"

namespace ff {
namespace {

using test::Ring;

struct RingCase {
    const char* name;
    Ring ring;
    // Expected IsConvex result. Winding, points along an edge and repeated points do not make a
    // ring concave.
    bool convex;
};

std::vector<RingCase> Rings() {
    Ring star, spiral;
    // Ten points, 36 degrees apart, alternate between radius 1 and 0.4, which makes a five-pointed
    // star.
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 ? 0.4f : 1.0f, a = i * kPi / 5;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    // The spiral goes out along one side and comes back 0.3 further from the centre, forming a
    // thin band that turns through 6 radians, just short of a full circle.
    for (int i = 0; i <= 12; ++i)
        spiral.push_back(Vec2{std::cos(i * 0.5f), std::sin(i * 0.5f)} * (1.0f + i * 0.2f));
    for (int i = 12; i >= 0; --i)
        spiral.push_back(Vec2{std::cos(i * 0.5f), std::sin(i * 0.5f)} * (1.3f + i * 0.2f));
    return {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        {"clockwise box", {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, true},
        {"box with points along its edges",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}},
         true},
        {"repeated point", {{0, 0}, {2, 0}, {2, 0}, {2, 1}, {0, 1}}, true},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, false},
        {"comb",
         {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
         false},
        {"star", star, false},
        {"spiral", spiral, false},
        {"two boxes touching at a corner",
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}},
         false},
    };
}

TEST(PolygonTriangulatorTest, EarClippedMeshCoversTheRingExactly) {
    for (const RingCase& c : Rings()) {
        SCOPED_TRACE(c.name);
        std::vector<int> triangles = PolygonTriangulator::EarClip(c.ring);
        ASSERT_EQ(triangles.size() % 3, 0u);
        // A ring of n points needs at most n - 2 triangles, 4 for the L shape. Fewer are fine, as
        // points that add no corner can be left out.
        EXPECT_LE(triangles.size() / 3, c.ring.size() - 2);
        std::vector<Ring> pieces;
        double total = 0.0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            for (size_t k = 0; k < 3; ++k) ASSERT_LT(static_cast<size_t>(triangles[i + k]), c.ring.size());
            Ring t{c.ring[triangles[i]], c.ring[triangles[i + 1]], c.ring[triangles[i + 2]]};
            // This holds for clockwise rings too, so the winding is put right on the way.
            EXPECT_GT(test::SignedArea(t), 0.0) << "counter-clockwise, not degenerate";
            total += test::SignedArea(t);
            pieces.push_back(t);
        }
        // The ring's own area is negative when it runs clockwise, hence the fabs.
        double area = std::fabs(test::SignedArea(c.ring));
        EXPECT_NEAR(total, area, area * 1e-6);

        // Inside the ring: in exactly one triangle; outside: in none.
        std::vector<Ring> edges = pieces;
        edges.push_back(c.ring);
        for (Vec2 p : test::ClearSamples({-3, -3}, {6, 6}, edges, 1e-3f, 400)) {
            int containing = 0;
            for (const Ring& t : pieces) containing += test::Contains(t, p);
            EXPECT_EQ(containing, test::Contains(c.ring, p) ? 1 : 0) << "at " << p.x << ", " << p.y;
        }
    }
}

TEST(PolygonTriangulatorTest, ConvexityAndFan) {
    for (const RingCase& c : Rings()) EXPECT_EQ(PolygonTriangulator::IsConvex(c.ring), c.convex) << c.name;
    // Every triangle of a fan shares point 0, so 5 points give 3 triangles and 2 points give none.
    EXPECT_EQ(PolygonTriangulator::Fan(5), (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
    EXPECT_TRUE(PolygonTriangulator::Fan(2).empty());
}

TEST(PolygonTriangulatorTest, StraightCornersAreDropped) {
    // The ring holds a doubled point on the bottom edge, a midpoint on the right edge and a spike
    // out to (3, 2) and back. Only the four true corners may remain.
    Ring ring{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}, {2, 2}, {0, 2}};
    PolygonTriangulator::DropStraightCorners(ring);
    EXPECT_EQ(ring, (Ring{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    Ring line{{0, 0}, {1, 1}, {2, 2}};
    PolygonTriangulator::DropStraightCorners(line);
    EXPECT_LT(line.size(), 3u);
}

TEST(PolygonTriangulatorTest, RingWithoutAreaGivesNoTriangles) {
    // In order: no points, too few points, a path that runs back along its own line, and a
    // coordinate that is not a number.
    for (const Ring& ring : {Ring{}, Ring{{0, 0}, {1, 1}}, Ring{{0, 0}, {1, 1}, {2, 2}, {1, 1}},
                             Ring{{0, 0}, {NAN, 1}, {1, 0}}}) {
        EXPECT_TRUE(PolygonTriangulator::EarClip(ring).empty());
    }
}

}  // namespace
}  // namespace ff
