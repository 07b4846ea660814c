// Convex decomposition of traced rings: convex, small enough for Box2D, and covering the ring exactly.
#include <gtest/gtest.h>

#include <random>

#include "engine/terrain/ContourTracer.h"
#include "engine/terrain/ConvexDecomposer.h"
#include "engine/terrain/OutlineSimplifier.h"

namespace ff {
namespace {

// Adds up the doubled areas of the pieces and compares the sum with the ring's. Doubled areas on
// whole-number points are whole numbers, so the test is exact: a square of side 10 gives 200. The
// ring must have positive area, since the pieces must turn the same way.
void ExpectExactCover(const std::vector<OutlinePoint>& ring, int maxVertices) {
    int64_t area2 = 0;
    for (const ConvexPiece& piece : DecomposeConvex(ring, maxVertices)) {
        ASSERT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), static_cast<size_t>(maxVertices));
        for (size_t i = 0; i < piece.size(); ++i) {
            // Each three neighbouring corners, wrapping at the end, must turn strictly left. Zero
            // would mean a straight corner, which is refused too.
            EXPECT_GT(
                OutlineMath::Orient(piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]),
                0);
        }
        area2 += OutlineMath::RingArea2(piece);
    }
    EXPECT_EQ(area2, OutlineMath::RingArea2(ring));
}

TEST(ConvexDecomposer, HandMadeShapes) {
    std::vector<std::vector<OutlinePoint>> rings = {
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},                                        // square
        {{0, 0}, {20, 0}, {20, 4}, {4, 4}, {4, 20}, {0, 20}},                        // L
        {{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}},            // U
        {{0, 0}, {4, 0}, {8, 0}, {8, 4}, {8, 8}, {4, 8}, {0, 8}, {0, 4}},            // straight corners
        {{0, 0}, {10, 1}, {20, 0}, {21, 10}, {20, 20}, {10, 19}, {0, 20}, {1, 10}},  // pinched
    };
    for (const auto& ring : rings) {
        ExpectExactCover(ring, 8);
        // A limit of 3 allows triangles only, the hardest case for the count of corners.
        ExpectExactCover(ring, 3);
    }
}

TEST(ConvexDecomposer, RandomBlobRingsAreCoveredExactly) {
    std::mt19937 random(9);
    for (int trial = 0; trial < 40; ++trial) {
        AlphaMask mask(24, 24);
        for (int y = 2; y < 22; ++y) {
            // A border of two empty texels keeps the blobs off the mask's edge.
            for (int x = 2; x < 22; ++x) mask.Set(x, y, random() % 100 < 70 ? 255 : 0);
        }
        for (const Contour& ring : SimplifyContours(
                 TraceContours(mask, {-1, -1, 24, 24}, ContourMode::Surface), {}, {-1, -1, 24, 24})) {
            // Rings of zero or negative area can't meet the helper's left-turn rule, so they are
            // passed over.
            if (OutlineMath::RingArea2(ring.points) > 0) ExpectExactCover(ring.points, 8);
        }
    }
}

}  // namespace
}  // namespace ff
