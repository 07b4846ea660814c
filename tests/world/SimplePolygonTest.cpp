/*
 * Checks the signed double area, the plain area and the winding of a polygon against a table of
 * rings, including a straight line and an empty ring, which have no winding.
 */
#include "src/world/SimplePolygon.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

TEST(SimplePolygonTest, AreaAndWindingOfRings) {
    using W = SimplePolygon::Winding;
    struct Case {
        const char* name;
        std::vector<Vec2> ring;
        // Twice the area, positive for counter-clockwise rings: the 2 by 2 box has area 4 and runs
        // clockwise, which gives -8.
        double signedDoubleArea;
        W winding;
    };
    for (const Case& c : {
             Case{"counter-clockwise triangle", {{0, 0}, {1, 0}, {0, 1}}, 1.0, W::COUNTERCLOCKWISE},
             Case{"clockwise triangle", {{0, 0}, {0, 1}, {1, 0}}, -1.0, W::CLOCKWISE},
             Case{"clockwise box", {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, -8.0, W::CLOCKWISE},
             Case{"straight line", {{0, 0}, {1, 1}, {2, 2}}, 0.0, W::NONE},
             Case{"empty", {}, 0.0, W::NONE},
         }) {
        SCOPED_TRACE(c.name);
        SimplePolygon polygon(c.ring);
        EXPECT_DOUBLE_EQ(polygon.SignedDoubleArea(), c.signedDoubleArea);
        EXPECT_DOUBLE_EQ(polygon.Area(), std::fabs(c.signedDoubleArea) / 2);
        EXPECT_EQ(polygon.GetWinding(), c.winding);
    }
}

}  // namespace
}  // namespace ff
