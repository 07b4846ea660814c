/*
 * Checks that clipping an outline against a triangle or polygon cell returns hole-free,
 * counter-clockwise pieces covering exactly the shared area. Results are judged by summed signed
 * area, and for the outline with a hole also by sampling points, because equal area alone could
 * hide an overlap that makes up for a gap. Bad input must give an empty result rather than an
 * exception.
 */
#include "src/world/PolygonClipHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/world/PolygonTestHelpers.h"

namespace ff {
namespace {

using test::Ring;

const Ring kUnitBox{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The areas are signed, so a clockwise piece would lower the total instead of passing unnoticed.
double TotalArea(const std::vector<Ring>& pieces) {
    double total = 0.0;
    for (const Ring& p : pieces) total += test::SignedArea(p);
    return total;
}

TEST(PolygonClipHelperTest, IntersectsOutlineWithATriangle) {
    // The sloped sides lie on x + y = 0.25 and x - y = 0.75, so they meet the bottom edge at 0.25
    // and 0.75 and the box sides at height 0.25. The top side, at 1.25, clears the box. 0.9375 of
    // the area remains.
    DelaunayTriangle triangle{{0, 1, 2}, {Vec2{0.5f, -0.25f}, Vec2{2, 1.25f}, Vec2{-1, 1.25f}}};
    std::vector<Ring> pieces = PolygonClipHelper::ClipTriangle({kUnitBox}, triangle);
    ASSERT_EQ(pieces.size(), 1u);
    // The sloped sides cut a right triangle with legs 0.25 off both lower corners.
    EXPECT_NEAR(TotalArea(pieces), 1 - 2 * 0.25 * 0.25 / 2, 1e-6);
}

TEST(PolygonClipHelperTest, CoordinatesAreTruncatedToThousandths) {
    // 0.0019 is 1.9 thousandths: truncation gives 0.001, where rounding would give 0.002.
    std::vector<Ring> pieces = PolygonClipHelper::ClipPolygon({{{0.0019f, 0}, {1, 0}, {1, 1}, {0.0019f, 1}}},
                                                              {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});
    ASSERT_EQ(pieces.size(), 1u);
    for (Vec2 p : pieces[0]) EXPECT_TRUE(p.x == 0.001f || p.x == 1.0f) << p.x;
}

TEST(PolygonClipHelperTest, ResultsAreCounterClockwiseWhateverTheInputWinding) {
    Ring clockwiseBox(kUnitBox.rbegin(), kUnitBox.rend());
    // This cell runs clockwise too and covers the box from x = 0.5 on. The expected area of +0.5
    // therefore checks both size and winding.
    Ring clockwiseCell{{0.5f, -1}, {0.5f, 2}, {2, 2}, {2, -1}};
    std::vector<Ring> pieces = PolygonClipHelper::ClipPolygon({clockwiseBox}, clockwiseCell);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(test::SignedArea(pieces[0]), 0.5, 1e-6);
}

TEST(PolygonClipHelperTest, CellMissingTheOutlineGivesNothing) {
    // Three ways to get nothing: a cell apart from the box, an outline without paths, and a cell
    // of only two points.
    EXPECT_TRUE(PolygonClipHelper::ClipPolygon({kUnitBox}, {{2, 2}, {3, 2}, {3, 3}}).empty());
    EXPECT_TRUE(PolygonClipHelper::ClipPolygon({}, {{0, 0}, {1, 0}, {0, 1}}).empty());
    EXPECT_TRUE(PolygonClipHelper::ClipPolygon({kUnitBox}, {{0, 0}, {1, 1}}).empty());
}

// Outline paths are filled even-odd: a path inside another is a hole. A cell that holds the
// whole hole comes back as pieces without holes that still cover exactly the ring.
TEST(PolygonClipHelperTest, HoleInsideTheCellIsCutOpen) {
    Ring outer{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
    Ring hole{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Ring island{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<Ring> outline{outer, hole, island};
    std::vector<Ring> pieces = PolygonClipHelper::ClipPolygon(outline, {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}});
    // A ring needs at least two pieces if none may have a hole, and the island adds a third.
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_NEAR(TotalArea(pieces), 16 - 4 + 1, 1e-5);
    for (const Ring& p : pieces) EXPECT_GT(test::SignedArea(p), 0.0);

    // Samples must avoid the cuts between pieces as well as the outline itself, as a point on a
    // shared edge could count for both pieces or neither.
    std::vector<Ring> edges = pieces;
    edges.insert(edges.end(), outline.begin(), outline.end());
    for (Vec2 p : test::ClearSamples({-2.5f, -2.5f}, {2.5f, 2.5f}, edges, 1e-3f, 400)) {
        int containing = 0;
        for (const Ring& piece : pieces) containing += test::Contains(piece, p);
        EXPECT_EQ(containing, test::Contains(outline, p) ? 1 : 0) << "at " << p.x << ", " << p.y;
    }
}

TEST(PolygonClipHelperTest, UnusableCoordinatesGiveNothingAndNeverThrow) {
    const Ring cell{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
    // Each value is tried in the outline and then in the cell. 1e30 is finite but does not fit 64
    // bits once scaled by 1000.
    for (float bad : {NAN, INFINITY, -INFINITY, 1e30f}) {
        EXPECT_TRUE(PolygonClipHelper::ClipPolygon({{{0, 0}, {1, 0}, {bad, 1}}}, cell).empty());
        EXPECT_TRUE(PolygonClipHelper::ClipPolygon({kUnitBox}, {{0, 0}, {bad, 0}, {0, 1}}).empty());
    }
    // Within 64 bits after scaling but beyond what the clipper accepts: it throws, we log.
    Log::Capture capture;
    // 5e15 times 1000 is 5e18, still below the 64-bit limit of about 9.2e18, so the failure comes
    // from the clipper and must end up in the log.
    EXPECT_TRUE(PolygonClipHelper::ClipPolygon({{{0, 0}, {5e15f, 0}, {0, 1}}}, cell).empty());
    EXPECT_TRUE(capture.Contains("Fragment clip failed"));
}

}  // namespace
}  // namespace ff
