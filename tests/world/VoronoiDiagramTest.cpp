/*
 * Builds diagrams from the shared site sets and a few hand-made inputs and checks the sites and
 * cells that come out. Sites() and Regions() are read as parallel lists: the ring at position i is
 * the cell of the site at position i. The tiling test combines an area sum with sampled points, so
 * both gaps and overlaps between cells show up.
 */
#include "src/world/VoronoiDiagram.h"

#include <gtest/gtest.h>

#include "tests/world/PolygonTestHelpers.h"
#include "tests/world/VoronoiSiteSets.h"

namespace ff {
namespace {

using test::Ring;

TEST(VoronoiDiagramTest, SitesAreSortedDistinctAndKeepTheirFirstInputPosition) {
    for (const test::SiteSet& set : test::SiteSets()) {
        SCOPED_TRACE(set.name);
        VoronoiDiagram diagram(set.points, set.plot);
        const auto& sites = diagram.Sites();
        for (size_t i = 1; i < sites.size(); ++i) {
            Vec2 a = sites[i - 1].coord, b = sites[i].coord;
            // The order is by y, then by x, and strict, so two equal neighbours fail here as well.
            EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x));
        }
        // Counts the first occurrences in the input. In the set "duplicates" these are positions
        // 0, 1 and 3, so three sites must remain, carrying exactly those indices.
        size_t distinct = 0;
        for (size_t i = 0; i < set.points.size(); ++i) {
            bool firstOfItsKind = true;
            for (size_t j = 0; j < i; ++j) firstOfItsKind &= !(set.points[j] == set.points[i]);
            if (!firstOfItsKind) continue;
            ++distinct;
            auto it = std::find_if(sites.begin(), sites.end(),
                                   [&](const VoronoiDiagram::Site& s) { return s.coord == set.points[i]; });
            ASSERT_NE(it, sites.end());
            EXPECT_EQ(it->index, i);
        }
        EXPECT_EQ(sites.size(), distinct);
    }
}

// Every sampled point lies in exactly one cell: the cell of its nearest site.
TEST(VoronoiDiagramTest, RegionsTileThePlotByNearestSite) {
    for (const test::SiteSet& set : test::SiteSets()) {
        SCOPED_TRACE(set.name);
        VoronoiDiagram diagram(set.points, set.plot);
        std::vector<Ring> regions = diagram.Regions();
        ASSERT_EQ(regions.size(), diagram.Sites().size());
        // With fewer than two sites there is no dividing line and the cells stay empty, so the
        // area sum below would not hold.
        if (diagram.Sites().size() < 2) {
            for (const Ring& r : regions) EXPECT_TRUE(r.empty());
            continue;
        }

        double total = 0.0;
        std::vector<Ring> nonEmpty;
        for (const Ring& r : regions) {
            // A site can own nothing of the plot: (5, 5) meets (0, 0) at the line x + y = 5, while
            // the plot ends at x + y = 2.
            if (r.empty()) continue;
            EXPECT_GT(test::SignedArea(r), 0.0) << "cells are counter-clockwise";
            total += test::SignedArea(r);
            nonEmpty.push_back(r);
        }
        double plotArea = static_cast<double>(set.plot.width) * set.plot.height;
        // The tolerance grows with the plot: 4e-5 for the 2 by 2 square.
        EXPECT_NEAR(total, plotArea, plotArea * 1e-5);

        Vec2 lo{set.plot.x, set.plot.y}, hi{set.plot.x + set.plot.width, set.plot.y + set.plot.height};
        for (Vec2 p : test::ClearSamples(lo, hi, nonEmpty, 1e-3f, 300)) {
            size_t nearest = 0;
            for (size_t i = 1; i < diagram.Sites().size(); ++i) {
                if (Vec2::Distance(p, diagram.Sites()[i].coord) <
                    Vec2::Distance(p, diagram.Sites()[nearest].coord)) {
                    nearest = i;
                }
            }
            int containing = 0;
            for (const Ring& r : regions) containing += !r.empty() && test::Contains(r, p);
            // Zero would mean a gap and two an overlap; only a point on a shared edge could belong
            // to two cells.
            EXPECT_EQ(containing, 1) << "at " << p.x << ", " << p.y;
            EXPECT_TRUE(test::Contains(regions[nearest], p)) << "at " << p.x << ", " << p.y;
        }
    }
}

// Two cells that each touch the left and the right border: the corners go to the side each
// site lies on, not to the border nearer the dividing line.
TEST(VoronoiDiagramTest, CellAcrossTheWholeWidthTakesTheCornersOnItsOwnSide) {
    VoronoiDiagram diagram({{0, 0.8f}, {0, 0.9f}}, {-1, -1, 2, 2});
    std::vector<Ring> regions = diagram.Regions();
    ASSERT_EQ(regions.size(), 2u);
    // The dividing line is y = 0.85, so the lower cell is 2 wide and 1.85 high, from -1 up.
    EXPECT_NEAR(test::SignedArea(regions[0]), 2 * 1.85, 1e-5);
    EXPECT_TRUE(test::Contains(regions[0], {-0.99f, -0.99f}));
    EXPECT_TRUE(test::Contains(regions[1], {0.99f, 0.99f}));
}

TEST(VoronoiDiagramTest, PointsThatAreNotFiniteAreNoSites) {
    VoronoiDiagram diagram({{NAN, 0}, {0, 0}, {INFINITY, 1}, {1, 0}, {0, -INFINITY}}, {-1, -1, 2, 2});
    ASSERT_EQ(diagram.Sites().size(), 2u);
    // Dropped points still count in the numbering: the two finite ones keep input positions 1 and
    // 3.
    EXPECT_EQ(diagram.Sites()[0].index, 1u);
    EXPECT_EQ(diagram.Sites()[1].index, 3u);
    // The dividing line x = 0.5 leaves (0, 0) a plain rectangle with four corners.
    EXPECT_EQ(diagram.Regions()[0].size(), 4u);
}

TEST(VoronoiDiagramTest, UnusablePlotRectangleGivesEmptyCells) {
    // Zero width, negative height, a NaN width and infinite extents, in that order.
    for (Rect plot :
         {Rect{0, 0, 0, 1}, Rect{0, 0, 1, -1}, Rect{0, 0, NAN, 1}, Rect{-INFINITY, 0, INFINITY, 1}}) {
        VoronoiDiagram diagram({{0, 0}, {1, 0}, {0, 1}}, plot);
        for (const Ring& r : diagram.Regions()) EXPECT_TRUE(r.empty());
    }
}

}  // namespace
}  // namespace ff
