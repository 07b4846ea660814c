/*
 * Breaks a set of outlines into triangles and Voronoi cells and checks that the pieces fit
 * together again. Helpers build the sources, shatter them from a given seed and move a piece back
 * into the frame of its source. One check then looks at a single piece, the other at all pieces of
 * a source together. The remaining tests cover piece counts, repeatability, unusable input and
 * whether thin shapes still give pieces that can be colliders.
 */
#include "src/world/SpriteFragmenter.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/ShapeGeometry.h"
#include "tests/world/PolygonTestHelpers.h"

namespace ff {
namespace {

using test::Ring;

struct SourceCase {
    const char* name;
    FragmentSource source;
};

// The UV rectangle has different offsets and sizes on its two axes, so a mapping that swaps the
// axes or drops the offset gives wrong numbers.
FragmentSource Source(std::vector<Ring> outline, Rect spriteRect) {
    return {std::move(outline), spriteRect, {0.25f, 0.5f, 0.5f, 0.25f}};
}

// Other tests pick the box, the triangle and the arch by index 0, 2 and 4, so new shapes belong at
// the end. In the frame both rings run counter-clockwise: the second is a hole by its place inside
// the first, not by its winding.
std::vector<SourceCase> Sources() {
    return {
        {"box", Source({SpriteFragmenter::BoxOutline({0, 0}, {2, 1})}, {-1, -0.5f, 2, 1})},
        {"plank with its pivot at a corner",
         Source({{{0, 0}, {3, 0}, {3, 0.5f}, {0, 0.5f}}}, {0, 0, 3, 0.5f})},
        {"triangle", Source({{{-1, -1}, {1, -1}, {0, 1}}}, {-1, -1, 2, 2})},
        {"L shape", Source({{{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}}}, {0, 0, 2, 2})},
        {"arch",
         Source(
             {{{-1.5f, 0}, {-0.5f, 0}, {-0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {1.5f, 0}, {1.5f, 2}, {-1.5f, 2}}},
             {-1.5f, 0, 3, 2})},
        {"frame with a window", Source({{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
                                        {{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}, {-0.4f, 0.4f}}},
                                       {-1, -1, 2, 2})},
    };
}

enum class Kind { Triangles, Voronoi };

// Each call starts its own generator from the seed, so the result does not depend on what was
// shattered before.
std::vector<Fragment> Shatter(Kind kind, const FragmentSource& source, int extra, int steps, unsigned seed) {
    std::mt19937 rng(seed);
    return kind == Kind::Triangles ? SpriteFragmenter::ShatterIntoTriangles(source, extra, steps, false, rng)
                                   : SpriteFragmenter::ShatterIntoVoronoiCells(source, extra, steps, rng);
}

// A piece stores its outline relative to its own centroid; adding the centroid back makes pieces
// comparable with each other and with the source.
Ring InSourceFrame(const Fragment& f) {
    Ring ring;
    for (Vec2 p : f.outline) ring.push_back(p + f.centroid);
    return ring;
}

// Mesh, collider, UVs and origin of one piece agree with each other.
void ExpectConsistentFragment(const Fragment& f, const FragmentSource& source) {
    ASSERT_GE(f.outline.size(), 3u);
    EXPECT_NEAR(f.area, test::SignedArea(f.outline), 1e-6) << "collider counter-clockwise, area matches";
    EXPECT_GT(f.area, 0.0f);

    // The origin of a piece is the average of its corners, not the balance point of its area; the
    // two differ for most shapes with more than three corners.
    Vec2 mean;
    for (Vec2 p : f.outline) mean += p;
    mean = mean / static_cast<float>(f.outline.size());
    EXPECT_NEAR(mean.x, 0.0f, 1e-5f);
    EXPECT_NEAR(mean.y, 0.0f, 1e-5f);

    ASSERT_EQ(f.triangles.size() % 3, 0u);
    double meshArea = 0.0;
    for (size_t i = 0; i < f.triangles.size(); i += 3) {
        // The indices are checked before they are used to read the outline. The cast turns a
        // negative index into a huge number, so that fails here too.
        for (size_t k = 0; k < 3; ++k) ASSERT_LT(static_cast<size_t>(f.triangles[i + k]), f.outline.size());
        double area = test::SignedArea(
            {f.outline[f.triangles[i]], f.outline[f.triangles[i + 1]], f.outline[f.triangles[i + 2]]});
        EXPECT_GT(area, 0.0) << "mesh triangles are counter-clockwise";
        meshArea += area;
    }
    EXPECT_NEAR(meshArea, f.area, 1e-5 * f.area) << "the mesh covers the collider";

    ASSERT_EQ(f.uvs.size(), f.outline.size());
    const Rect& r = source.spriteRect;
    const Rect& uv = source.uvRect;
    for (size_t i = 0; i < f.uvs.size(); ++i) {
        // The UVs follow from the place in the source: in the box, which spans x from -1 to 1, a
        // corner at x = 1 gets 0.25 + 2 / 2 * 0.5 = 0.75.
        Vec2 p = f.outline[i] + f.centroid;
        EXPECT_NEAR(f.uvs[i].x, uv.x + (p.x - r.x) / r.width * uv.width, 1e-5f);
        EXPECT_NEAR(f.uvs[i].y, uv.y + (p.y - r.y) / r.height * uv.height, 1e-5f);
    }
}

// The pieces cover the outline with neither gaps nor overlaps: their areas add up to the
// outline's (but for the slivers too thin for a collider, which cutting pieces again makes more
// of), and every sampled point inside the outline lies in exactly one piece.
void ExpectPiecesTileTheOutline(const std::vector<Fragment>& fragments, const FragmentSource& source,
                                double areaTolerance) {
    double outlineArea = 0.0;
    for (const Ring& path : source.outline) outlineArea += std::fabs(test::SignedArea(path));
    // The loop above added the hole as if it were solid, so it is taken off twice. For the frame
    // that is 4 + 0.64 - 1.28 = 3.36.
    if (source.outline.size() == 2) outlineArea -= 2 * std::fabs(test::SignedArea(source.outline[1]));

    std::vector<Ring> pieces;
    double total = 0.0;
    for (const Fragment& f : fragments) {
        pieces.push_back(InSourceFrame(f));
        total += f.area;
    }
    EXPECT_NEAR(total, outlineArea, outlineArea * areaTolerance);

    // A point on a shared border could count for two pieces or for none, so the sampler gets the
    // edges of the pieces and of the outline to keep clear of.
    std::vector<Ring> edges = pieces;
    edges.insert(edges.end(), source.outline.begin(), source.outline.end());
    const Rect& r = source.spriteRect;
    // The sampled area reaches 0.2 beyond the sprite, so a piece that sticks out of the outline is
    // caught, as is one that covers the window.
    for (Vec2 p : test::ClearSamples({r.x - 0.2f, r.y - 0.2f}, {r.x + r.width + 0.2f, r.y + r.height + 0.2f},
                                     edges, 3e-3f, 300)) {
        int containing = 0;
        for (const Ring& piece : pieces) containing += test::Contains(piece, p);
        EXPECT_EQ(containing, test::Contains(source.outline, p) ? 1 : 0) << "at " << p.x << ", " << p.y;
    }
}

TEST(SpriteFragmenterTest, PiecesTileTheOutline) {
    struct Shape {
        int extra;
        int steps;
    };
    for (const SourceCase& c : Sources()) {
        for (Kind kind : {Kind::Triangles, Kind::Voronoi}) {
            for (Shape s : {Shape{0, 0}, Shape{12, 0}, Shape{24, 0}, Shape{4, 1}}) {
                SCOPED_TRACE(std::string(c.name) + (kind == Kind::Triangles ? " triangles" : " voronoi") +
                             " extra " + std::to_string(s.extra) + " steps " + std::to_string(s.steps));
                std::vector<Fragment> fragments = Shatter(kind, c.source, s.extra, s.steps, 11);
                ASSERT_FALSE(fragments.empty());
                for (const Fragment& f : fragments) ExpectConsistentFragment(f, c.source);
                // Cutting the pieces again loses more slivers, so the allowed area error grows
                // from 0.2 to 2 percent.
                ExpectPiecesTileTheOutline(fragments, c.source, s.steps == 0 ? 2e-3 : 2e-2);
            }
        }
    }
}

TEST(SpriteFragmenterTest, PieceCountsWithoutRandomPoints) {
    FragmentSource box = Sources()[0].source;
    FragmentSource triangle = Sources()[2].source;
    std::mt19937 rng(1);
    // The box has four corners: they make two triangles, or four Voronoi cells with one around
    // each corner.
    EXPECT_EQ(SpriteFragmenter::ShatterIntoTriangles(box, 0, 0, false, rng).size(), 2u);
    EXPECT_EQ(SpriteFragmenter::ShatterIntoVoronoiCells(box, 0, 0, rng).size(), 4u);
    // Three outline points get their average, so the triangle splits into three around it.
    EXPECT_EQ(SpriteFragmenter::ShatterIntoTriangles(triangle, 0, 0, false, rng).size(), 3u);
    // One further step splits each of the three triangles around its own average, which gives 3 *
    // 3 = 9.
    EXPECT_EQ(SpriteFragmenter::ShatterIntoTriangles(triangle, 0, 1, false, rng).size(), 9u);
    // Zero points all sit at the origin: one extra site, four triangles.
    EXPECT_EQ(SpriteFragmenter::ShatterIntoTriangles(box, 5, 0, true, rng).size(), 4u);
}

// One further step is included, so the repeated cutting has to follow the seed too. The rings are
// compared in the source's frame, where a piece of the same shape in another place counts as
// different.
TEST(SpriteFragmenterTest, SameSeedBreaksTheSameWay) {
    FragmentSource arch = Sources()[4].source;
    auto outlines = [&](Kind kind, unsigned seed) {
        std::vector<Ring> rings;
        for (const Fragment& f : Shatter(kind, arch, 10, 1, seed)) rings.push_back(InSourceFrame(f));
        return rings;
    };
    for (Kind kind : {Kind::Triangles, Kind::Voronoi}) {
        EXPECT_EQ(outlines(kind, 5), outlines(kind, 5));
        EXPECT_NE(outlines(kind, 5), outlines(kind, 6));
    }
}

// Each way of shattering must log the problem once and return nothing. The capture is made anew
// for each bad value, so the count is 2 per pass.
TEST(SpriteFragmenterTest, OutlineThatIsNotFiniteGivesNoPiece) {
    for (float bad : {NAN, INFINITY}) {
        FragmentSource source = Source({{{0, 0}, {1, 0}, {1, bad}, {0, 1}}}, {0, 0, 1, 1});
        Log::Capture capture;
        std::mt19937 rng(3);
        EXPECT_TRUE(SpriteFragmenter::ShatterIntoTriangles(source, 6, 1, false, rng).empty());
        EXPECT_TRUE(SpriteFragmenter::ShatterIntoVoronoiCells(source, 6, 1, rng).empty());
        EXPECT_EQ(capture.Count("not finite"), 2);
    }
    // An outline without rings gives no pieces either.
    std::mt19937 rng(3);
    EXPECT_TRUE(SpriteFragmenter::ShatterIntoVoronoiCells(Source({}, {0, 0, 1, 1}), 6, 0, rng).empty());
}

// With a NaN in the rectangle no UV can be worked out, so every corner falls back to the origin of
// the UV rectangle. The geometry must not suffer: the areas still add up to 2 * 1, within the same
// 0.2 percent.
TEST(SpriteFragmenterTest, UnusableSpriteRectangleStillBreaksTheOutline) {
    FragmentSource source = Source({SpriteFragmenter::BoxOutline({0, 0}, {2, 1})}, {NAN, 0, 1, 1});
    std::mt19937 rng(3);
    std::vector<Fragment> fragments = SpriteFragmenter::ShatterIntoVoronoiCells(source, 6, 0, rng);
    ASSERT_FALSE(fragments.empty());
    double total = 0.0;
    for (const Fragment& f : fragments) {
        total += f.area;
        for (Vec2 uv : f.uvs) EXPECT_EQ(uv, (Vec2{source.uvRect.x, source.uvRect.y}));
    }
    EXPECT_NEAR(total, 2.0, 4e-3);
}

// Every piece must be solid enough for a collider: a sliver would leave a body with no shape.
TEST(SpriteFragmenterTest, EveryPieceCanBeACollider) {
    // Long narrow shapes are the likeliest to leave slivers; the first pillar is about twelve
    // times as high as it is wide.
    const FragmentSource pillars[] = {
        Source({SpriteFragmenter::BoxOutline({0, 0}, {0.75f, 9.2f})}, {-0.375f, -4.6f, 0.75f, 9.2f}),
        Source({SpriteFragmenter::BoxOutline({0, 0}, {0.4f, 1.2f})}, {-0.2f, -0.6f, 0.4f, 1.2f}),
    };
    int pieces = 0;
    for (const FragmentSource& pillar : pillars) {
        for (Kind kind : {Kind::Triangles, Kind::Voronoi}) {
            // A sliver depends on where the random points happen to fall, so many seeds are tried:
            // 2 pillars * 2 kinds * 300 seeds make 1200 breakings.
            for (unsigned seed = 1; seed <= 300; ++seed) {
                for (const Fragment& f : Shatter(kind, pillar, 12, 0, seed)) {
                    ++pieces;
                    const ShapeGeometry::Decomposition shape = ShapeGeometry::Decompose(f.outline);
                    EXPECT_TRUE(shape.error.empty()) << "seed " << seed << ": " << shape.error;
                }
            }
        }
    }
    // Without this, a shatter that returned no pieces would pass, since the check inside the loops
    // would not run.
    EXPECT_GT(pieces, 0);
}


}  // namespace
}  // namespace ff
