/*
 * Runs shapes through ShapeValidation::Validate, which carries each LocalShape into body space
 * with an Affine2 and sorts the outcome into accepted shapes and rejections with a reason. Small
 * builders make the input, and tables of cases pair it with the transform and the expected
 * outcome. One polygon may come out as several shapes, so the accepted list can be longer than the
 * input. The last two tests pin the transformed coordinates and show that a rejection does not
 * affect the other shapes of the same call.
 */
#include "engine/physics/ShapeValidation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/ShapeGeometry.h"

namespace ff {
namespace {

using detail::LocalShape;
using Kind = LocalShape::Kind;

// Leaves kind at its default, which the accepted rows below expect to come out as Kind::Polygon.
LocalShape Polygon(std::vector<Vec2> points) {
    LocalShape shape;
    shape.points = std::move(points);
    return shape;
}

// Centred on the origin and counter-clockwise for positive sizes. A size of 0 still gives four
// points, some on top of each other: Box(2, 0) has only the two distinct positions (-1, 0) and (1,
// 0).
LocalShape Box(float width, float height) {
    float x = width * 0.5f, y = height * 0.5f;
    return Polygon({{-x, -y}, {x, -y}, {x, y}, {-x, y}});
}

LocalShape Circle(Vec2 center, float radius) {
    LocalShape shape;
    shape.kind = Kind::Circle;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

// Serves both Kind::Segments and Kind::Chain. The points are handed on as given, so a loop is
// marked by the flag and needs no repeated first point.
LocalShape Line(Kind kind, std::vector<Vec2> points, bool loop = false) {
    LocalShape shape;
    shape.kind = kind;
    shape.points = std::move(points);
    shape.loop = loop;
    return shape;
}

std::vector<Vec2> RegularPolygon(int n, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) {
        float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// Scale alone, with no move or turn, keeps the expected points easy to work out by hand. A
// negative factor mirrors the shape, and 0 flattens it.
Affine2 Scaled(Vec2 scale) {
    return Affine2::FromTRS({0, 0}, 0, scale);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(ShapeValidationTest, HostileShapesAreRejectedWithAReason) {
    struct Case {
        const char* name;
        LocalShape shape;
        Affine2 toBody;
        const char* what;
        const char* reason;  // part of the reason given
    };
    // The scaled rows show that checks must apply to transformed values: Box(1, 1) is sound until
    // a scale of 0 brings its corners together, and 5e29 * 1e30 exceeds the largest float, about
    // 3.4e38. Welding comes into the point count as well, so the triangle ending at (0, 0.001) is
    // left with two points. The figure of eight passes through (2, 0) twice and crosses itself
    // there, at a shared vertex and not in the middle of an edge.
    const std::vector<Case> cases = {
        {"no points", Polygon({}), {}, "polygon", "fewer than 3"},
        {"two points", Polygon({{0, 0}, {1, 0}}), {}, "polygon", "fewer than 3"},
        {"all on one line", Polygon({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), {}, "polygon", "fewer than 3"},
        {"points closer than the weld distance",
         Polygon({{1, 1}, {1, 1.004f}, {1.004f, 1}}),
         {},
         "polygon",
         "fewer than 3"},
        {"last point on top of the first",
         Polygon({{0, 0}, {2, 0}, {0, 0.001f}}),
         {},
         "polygon",
         "fewer than 3"},
        {"bow tie", Polygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), {}, "polygon", "crosses itself"},
        {"figure of eight over 8 points",
         Polygon({{0, 0}, {1, -1}, {2, 0}, {3, 1}, {4, 0}, {3, -1}, {2, 0}, {1, 1}, {0.5f, 0.8f}}),
         {},
         "polygon",
         "crosses itself"},
        {"sliver thinner than the weld distance",
         Polygon({{0, 0}, {10, 0}, {10, 0.002f}}),
         {},
         "polygon",
         "fewer than 3"},
        {"not a number", Polygon({{0, 0}, {1, 0}, {kNaN, 1}}), {}, "polygon", "not a finite number"},
        {"infinite point", Polygon({{0, 0}, {kInf, 0}, {1, 1}}), {}, "polygon", "not a finite number"},
        {"zero-size box", Box(0, 0), {}, "polygon", "fewer than 3"},
        {"box of no height", Box(2, 0), {}, "polygon", "fewer than 3"},
        {"box flattened by its scale", Box(1, 1), Scaled({1, 0}), "polygon", "fewer than 3"},
        {"box shrunk to nothing", Box(1, 1), Scaled({0, 0}), "polygon", "fewer than 3"},
        {"box under a scale that overflows", Box(1e30f, 1e30f), Scaled({1e30f, 1e30f}), "polygon",
         "not a finite number"},
        {"negative radius", Circle({0, 0}, -1), {}, "circle", "non-negative"},
        {"radius not a number", Circle({0, 0}, kNaN), {}, "circle", "finite"},
        {"infinite radius", Circle({0, 0}, kInf), {}, "circle", "finite"},
        {"infinite centre", Circle({kInf, 0}, 1), {}, "circle", "finite"},
        {"radius overflowing under its scale", Circle({0, 0}, 1e30f), Scaled({1e30f, 1}), "circle", "finite"},
        {"edge of one point", Line(Kind::Segments, {{0, 0}}), {}, "edge", "2 distinct points"},
        {"edge collapsing to a point",
         Line(Kind::Segments, {{0, 0}, {0.001f, 0}, {0.002f, 0}}),
         {},
         "edge",
         "2 distinct points"},
        {"edge flattened by its scale", Line(Kind::Segments, {{0, 0}, {0, 1}}), Scaled({1, 0}), "edge",
         "2 distinct points"},
        {"chain loop of two points",
         Line(Kind::Chain, {{0, 0}, {1, 0}, {1, 0.001f}}, true),
         {},
         "chain",
         "3 distinct points"},
        {"chain through a non-number",
         Line(Kind::Chain, {{0, 0}, {kNaN, 0}, {2, 0}}),
         {},
         "chain",
         "not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer and the count 1 pass this row's shape alone, so whatever is rejected must
        // come from it.
        ShapeValidation::Result result = ShapeValidation::Validate({&c.shape, 1}, c.toBody);
        EXPECT_TRUE(result.shapes.empty());
        // An ASSERT, because the lines below index the first rejection and must not run on an
        // empty list.
        ASSERT_EQ(result.rejected.size(), 1u);
        EXPECT_STREQ(result.rejected[0].what, c.what);
        // Looks for a fragment, so the rest of the wording may change without breaking the table.
        EXPECT_NE(result.rejected[0].reason.find(c.reason), std::string::npos) << result.rejected[0].reason;
    }
}

TEST(ShapeValidationTest, GoodShapesComeOutReadyForTheLibrary) {
    struct Case {
        const char* name;
        LocalShape shape;
        Affine2 toBody;
        Kind kind;
        // An exact count, so a change in how polygons are cut shows up here even when the pieces
        // stay valid.
        size_t shapes;
        size_t points;  // of the first shape
    };
    // The 12-gon's first piece takes 8 points; a single cut shares its two ends, which leaves 12 +
    // 2 - 8 = 6 for the second. The scale of -2 by 3 reverses the box's winding, yet it must come
    // out counter-clockwise. A circle of radius 0 is accepted, as only negative radii are refused,
    // and it carries no points. The chain loop drops its fourth point, which lies 0.002 from the
    // first.
    const std::vector<Case> cases = {
        {"box", Box(1, 1), {}, Kind::Polygon, 1, 4},
        {"concave cup",
         Polygon({{-3, 0}, {3, 0}, {3, 4}, {1, 4}, {1, 1}, {-1, 1}, {-1, 4}, {-3, 4}}),
         {},
         Kind::Polygon,
         3,
         4},
        {"12-gon split under the vertex limit", Polygon(RegularPolygon(12, 2)), {}, Kind::Polygon, 2, 8},
        {"box mirrored and scaled", Box(1, 1), Scaled({-2, 3}), Kind::Polygon, 1, 4},
        {"point-sized circle", Circle({0, 0}, 0), {}, Kind::Circle, 1, 0},
        {"edge with a near-duplicate point",
         Line(Kind::Segments, {{-10, 0}, {0, 0}, {0.001f, 0}, {10, 0}}),
         {},
         Kind::Segments,
         1,
         3},
        {"chain loop", Line(Kind::Chain, {{0, 0}, {1, 0}, {1, 1}, {0.002f, 0}}, true), {}, Kind::Chain, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeValidation::Result result = ShapeValidation::Validate({&c.shape, 1}, c.toBody);
        EXPECT_TRUE(result.rejected.empty());
        ASSERT_EQ(result.shapes.size(), c.shapes);
        EXPECT_EQ(result.shapes[0].kind, c.kind);
        EXPECT_EQ(result.shapes[0].points.size(), c.points);
        for (const ShapeValidation::BodyShape& shape : result.shapes) {
            // Neither the vertex limit nor the winding applies to the other kinds: a circle has no
            // points, and a line need not enclose an area.
            if (shape.kind != Kind::Polygon) continue;
            EXPECT_LE(shape.points.size(), static_cast<size_t>(ShapeGeometry::kMaxPolygonVertices));
            EXPECT_GT(ShapeGeometry::SignedDoubleArea(shape.points), 0) << "not counter-clockwise";
        }
    }
}

TEST(ShapeValidationTest, ShapesAreCarriedIntoBodySpace) {
    // Scale comes first, then the turn, then the move: the centre (1, 0) goes to (2, 0), by 90
    // degrees to (0, 2), and by (5, 1) to (5, 3). Another order would give a different centre.
    const Affine2 toBody = Affine2::FromTRS({5, 1}, 90, {2, 0.5f});
    const LocalShape circle = Circle({1, 0}, 0.5f);
    ShapeValidation::Result round = ShapeValidation::Validate({&circle, 1}, toBody);
    ASSERT_EQ(round.shapes.size(), 1u);
    EXPECT_NEAR(round.shapes[0].center.x, 5, 1e-4f);
    EXPECT_NEAR(round.shapes[0].center.y, 3, 1e-4f);
    // The radius is 0.5 * max(2, 0.5) = 1, so the circle stays a circle under uneven scale.
    EXPECT_FLOAT_EQ(round.shapes[0].radius, 1.0f) << "a circle takes the larger of its two scales";

    // Mirrored, a chain runs backwards, so that it stays solid on the same side.
    const LocalShape chain = Line(Kind::Chain, {{0, 0}, {1, 0}, {2, 0}});
    ShapeValidation::Result mirrored = ShapeValidation::Validate({&chain, 1}, Scaled({-1, 1}));
    ASSERT_EQ(mirrored.shapes.size(), 1u);
    // Mirroring alone gives 0, -1, -2 along x, and the reversal then puts -2 first. The middle
    // point stays although it lies on a straight line, unlike in a polygon, where such points are
    // dropped.
    EXPECT_EQ(mirrored.shapes[0].points, (std::vector<Vec2>{{-2, 0}, {-1, 0}, {0, 0}}));
    const LocalShape segments = Line(Kind::Segments, {{0, 0}, {1, 0}, {2, 0}});
    ShapeValidation::Result twoSided = ShapeValidation::Validate({&segments, 1}, Scaled({-1, 1}));
    ASSERT_EQ(twoSided.shapes.size(), 1u);
    // The same mirror leaves segments in their given order, so the reversal must not spread to
    // this kind.
    EXPECT_EQ(twoSided.shapes[0].points, (std::vector<Vec2>{{0, 0}, {-1, 0}, {-2, 0}}));
}

TEST(ShapeValidationTest, OneBadShapeLeavesTheOthersIn) {
    // Good and bad shapes are interleaved to show that both lists keep the input order. An index
    // in a result list is not an input index: the circle given fourth comes out as shapes[1].
    const std::vector<LocalShape> shapes = {Box(1, 1), Polygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}),
                                            Circle({0, 0}, -1), Circle({3, 0}, 0.5f)};
    ShapeValidation::Result result = ShapeValidation::Validate(shapes, {});
    ASSERT_EQ(result.shapes.size(), 2u);
    EXPECT_EQ(result.shapes[0].kind, Kind::Polygon);
    EXPECT_EQ(result.shapes[1].kind, Kind::Circle);
    ASSERT_EQ(result.rejected.size(), 2u);
    EXPECT_STREQ(result.rejected[0].what, "polygon");
    EXPECT_STREQ(result.rejected[1].what, "circle");
}

}  // namespace
}  // namespace ff
