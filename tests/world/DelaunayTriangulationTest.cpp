/*
 * Checks the triangles that VoronoiDiagram reports against geometry worked out here from the site
 * coordinates. The first test takes each shared site set in turn: collinear sites must give no
 * triangles, and other sets are checked for corner indices, winding, empty circumcircles, total
 * area and overlap. The second test pins the exact number of triangles for sets picked by name.
 */
#include <gtest/gtest.h>

#include <set>

#include "src/world/VoronoiDiagram.h"
#include "tests/world/PolygonTestHelpers.h"
#include "tests/world/VoronoiSiteSets.h"

namespace ff {
namespace {

using test::Ring;

Ring TriangleRing(const DelaunayTriangle& t) {
    return {t.points[0], t.points[1], t.points[2]};
}

// Triangles of the sweep: real triangles of distinct sites, clockwise, covering the convex hull
// once, none with a site inside its circumcircle.
TEST(DelaunayTriangulationTest, TrianglesTileTheHullWithEmptyCircumcircles) {
    for (const test::SiteSet& set : test::SiteSets()) {
        SCOPED_TRACE(set.name);
        VoronoiDiagram diagram(set.points, set.plot);
        const auto& sites = diagram.Sites();
        const auto& triangles = diagram.Triangles();
        if (set.collinear) {
            EXPECT_TRUE(triangles.empty());
            continue;
        }
        ASSERT_FALSE(triangles.empty());

        std::vector<Vec2> coords;
        for (const auto& s : sites) coords.push_back(s.coord);
        double covered = 0.0;
        std::vector<Ring> rings;
        for (const DelaunayTriangle& t : triangles) {
            // The set drops repeats, so a triangle that used one site twice would come out smaller
            // than three.
            std::set<int> distinct(t.sites.begin(), t.sites.end());
            ASSERT_EQ(distinct.size(), 3u);
            for (int k = 0; k < 3; ++k) {
                ASSERT_GE(t.sites[k], 0);
                ASSERT_LT(t.sites[k], static_cast<int>(sites.size()));
                EXPECT_EQ(t.points[k], sites[t.sites[k]].coord);
            }
            Ring ring = TriangleRing(t);
            double area = test::SignedArea(ring);
            // A clockwise ring has a negative signed area, so this checks the winding and also
            // rejects a flat triangle.
            EXPECT_LT(area, 0.0);
            covered += std::fabs(area);
            rings.push_back(ring);

            // Circumcircle, relative to the first corner for precision.
            double ax = t.points[0].x, ay = t.points[0].y;
            double bx = t.points[1].x - ax, by = t.points[1].y - ay;
            double cx = t.points[2].x - ax, cy = t.points[2].y - ay;
            // For corners (0,0), (0,1), (1,0), d is -2, the centre (ux, uy) is (0.5, 0.5) and r is
            // about 0.707.
            double d = 2 * (bx * cy - by * cx);
            double ux = (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / d;
            double uy = (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / d;
            double r = std::hypot(ux, uy);
            for (Vec2 q : coords) {
                // The triangle's own corners are among the sites and lie on the circle, so the
                // factor leaves room for rounding.
                EXPECT_GE(std::hypot(q.x - ax - ux, q.y - ay - uy), r * (1 - 1e-5))
                    << "site " << q.x << ", " << q.y << " inside a circumcircle";
            }
        }
        double hull = test::HullArea(coords);
        EXPECT_NEAR(covered, hull, hull * 1e-5);

        // Matching areas alone could hide an overlap as large as a gap, so sampled points must
        // also lie in at most one triangle.
        for (Vec2 p : test::ClearSamples({-1, -1}, {1, 1}, rings, 1e-3f, 200)) {
            int containing = 0;
            for (const Ring& r : rings) containing += test::Contains(r, p);
            EXPECT_LE(containing, 1) << "overlap at " << p.x << ", " << p.y;
        }
    }
}

TEST(DelaunayTriangulationTest, TriangleCountsOfRegularSets) {
    struct Case {
        const char* name;
        size_t triangles;
    };
    // A full grid has two triangles per cell: 3x3 sites make 2 x 2 cells and 8 triangles, 5x4
    // sites make 4 x 3 cells and 24.
    for (Case c : {Case{"three", 1}, Case{"box corners on the border", 2}, Case{"box corners and centre", 4},
                   Case{"grid 3x3", 8}, Case{"grid 5x4", 24}, Case{"collinear with one off the line", 2},
                   Case{"duplicates", 1}}) {
        SCOPED_TRACE(c.name);
        // A case runs only for a set of the same name, so the names here must match those in
        // SiteSets() exactly.
        for (const test::SiteSet& set : test::SiteSets()) {
            if (set.name == c.name) {
                EXPECT_EQ(VoronoiDiagram(set.points, set.plot).Triangles().size(), c.triangles);
            }
        }
    }
}

}  // namespace
}  // namespace ff
