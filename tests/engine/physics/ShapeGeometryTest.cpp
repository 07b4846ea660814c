/*
 * Checks how ShapeGeometry splits outlines into convex pieces and cleans chains of points.
 * RegularPolygon and Star generate outlines whose area has a closed formula; Decompose cuts them
 * up, and PiecesArea and ExpectValidPieces judge the result by its total area and the form of its
 * pieces, not by where the cuts fall. Rejected input must yield an empty result together with an
 * error text.
 */
#include "engine/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ff {
namespace {

// Sums signed areas, so a piece wound clockwise would lower the total and show up against the
// outline's area. SignedDoubleArea gives twice the area, hence the 0.5.
float PiecesArea(const ShapeGeometry::Decomposition& d) {
    float sum = 0;
    for (const auto& piece : d.pieces) sum += ShapeGeometry::SignedDoubleArea(piece) * 0.5f;
    return sum;
}

// Takes three consecutive vertices at a time, wrapping round so that the corners at the seam count
// too. The strict comparison also refuses a straight corner, where the cross product is 0. A
// failed ASSERT leaves only this helper; the calling test goes on.
void ExpectValidPieces(const ShapeGeometry::Decomposition& d) {
    for (const auto& piece : d.pieces) {
        ASSERT_GE(piece.size(), 3u);
        ASSERT_LE(piece.size(), static_cast<size_t>(ShapeGeometry::kMaxPolygonVertices));
        for (size_t i = 0; i < piece.size(); ++i) {
            Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            EXPECT_GT(Vec2::Cross(b - a, c - b), 0) << "piece is not strictly convex and counter-clockwise";
        }
    }
}

std::vector<Vec2> RegularPolygon(int n, float radius, bool clockwise = false) {
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) {
        float angle = (clockwise ? -1.0f : 1.0f) * 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// Alternates the two radii over 2 * tips points, counter-clockwise. Star(6, 2, 1) has a point
// every 30 degrees, and its inner points are dents because 1 is less than 2 * cos(30 degrees),
// about 1.73.
std::vector<Vec2> Star(int tips, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        float angle = kPi * static_cast<float>(i) / static_cast<float>(tips);
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return points;
}

TEST(ShapeGeometryTest, DecompositionKeepsTheAreaAndTheVertexLimit) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        float area;
        size_t minPieces;
    };
    const float twelveGonArea = 0.5f * 12 * 4 * std::sin(2 * kPi / 12);
    // Spokes from the centre cut the star into 12 triangles with sides 2 and 1 and 30 degrees
    // between them: 12 * 0.5 * 2 * 1 * 0.5 = 6.
    const float starArea = 12 * 0.5f * 2 * 1 * std::sin(kPi / 6);
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, 1},
        {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4, 1},
        {"convex 12-gon", RegularPolygon(12, 2), twelveGonArea, 2},
        {"clockwise 12-gon", RegularPolygon(12, 2, true), twelveGonArea, 2},
        {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5, 2},
        {"U shape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7, 3},
        {"6-point star", Star(6, 2, 1), starArea, 2},
        {"collinear points on an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, 1},
        {"repeated point", {{0, 0}, {2, 0}, {2, 0.001f}, {2, 2}, {0, 2}, {0, 0}}, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = ShapeGeometry::Decompose(c.outline);
        EXPECT_TRUE(d.error.empty()) << d.error;
        EXPECT_GE(d.pieces.size(), c.minPieces);
        // The clockwise rows expect the same positive area as their counter-clockwise twins, so
        // the pieces must not inherit the outline's winding.
        EXPECT_NEAR(PiecesArea(d), c.area, 1e-3f);
        ExpectValidPieces(d);
    }
}

TEST(ShapeGeometryTest, DegenerateOutlinesAreRejectedWithAReason) {
    // The bow tie's two halves wind opposite ways, so its signed area is 0. The sliver's last two
    // points stand only 0.002 apart and count as one.
    const std::vector<std::pair<const char*, std::vector<Vec2>>> cases = {
        {"empty", {}},
        {"two points", {{0, 0}, {1, 0}}},
        {"all collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"all coincident", {{1, 1}, {1, 1.001f}, {1.001f, 1}}},
        {"sliver", {{0, 0}, {10, 0}, {10, 0.002f}}},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}},
        {"not a number", {{0, 0}, {1, 0}, {NAN, 1}}},
        {"infinite", {{0, 0}, {INFINITY, 0}, {1, 1}}},
    };
    for (const auto& [name, outline] : cases) {
        SCOPED_TRACE(name);
        auto d = ShapeGeometry::Decompose(outline);
        EXPECT_TRUE(d.pieces.empty());
        EXPECT_FALSE(d.error.empty());
    }
}

TEST(ShapeGeometryTest, LargeConcaveOutlineStaysWithinLimits) {
    auto outline = Star(40, 10, 6);
    auto d = ShapeGeometry::Decompose(outline);
    // Must stop here on an error: with no pieces, the loop in ExpectValidPieces would pass without
    // checking anything.
    ASSERT_TRUE(d.error.empty()) << d.error;
    ExpectValidPieces(d);
    EXPECT_NEAR(PiecesArea(d), std::fabs(ShapeGeometry::SignedDoubleArea(outline)) * 0.5f, 1e-2f);
}

TEST(ShapeGeometryTest, ChainCleaningMergesNearCoincidentPoints) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        bool loop;
        size_t expected;  // 0: rejected
    };
    // A point near its predecessor is dropped, so the five near duplicates leave 3. The last point
    // is compared with the first only when loop is set: the open chain that returns to (0, 0)
    // keeps its 4 points.
    const std::vector<Case> cases = {
        {"clean chain", {{0, 0}, {1, 0}, {2, 1}}, false, 3},
        {"near duplicates", {{0, 0}, {0.001f, 0}, {1, 0}, {1, 0.004f}, {2, 1}}, false, 3},
        {"loop closing duplicate", {{0, 0}, {1, 0}, {1, 1}, {0.002f, 0}}, true, 3},
        {"open chain keeps closing point", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, false, 4},
        {"chain collapses to a point", {{0, 0}, {0.001f, 0}, {0.002f, 0}}, false, 0},
        {"loop of two points", {{0, 0}, {1, 0}, {1, 0.001f}}, true, 0},
        {"not a number", {{0, 0}, {NAN, 0}}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> cleaned;
        std::string error;
        bool ok = ShapeGeometry::CleanChain(c.points, c.loop, cleaned, error);
        EXPECT_EQ(ok, c.expected != 0);
        EXPECT_EQ(cleaned.size(), c.expected);
        EXPECT_EQ(error.empty(), ok);
        // Covers neighbours in list order, not the gap between last and first in a loop. Starting
        // at 1 skips the empty result of a rejected chain.
        for (size_t i = 1; i < cleaned.size(); ++i) {
            EXPECT_GT(Vec2::Distance(cleaned[i - 1], cleaned[i]), ShapeGeometry::kWeldDistance);
        }
    }
}

}  // namespace
}  // namespace ff
