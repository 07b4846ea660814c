/*
 * Checks the camera arithmetic between world units, window pixels and viewport coordinates, and
 * the fitting of a fixed aspect ratio into a window. Tables of cases feed the parameterised tests,
 * and each view is a plain value built from a position, a size and a viewport, so no window or
 * drawing is involved. The size is half the visible height in world units.
 */
#include "engine/render/OrthographicView.h"

#include <gtest/gtest.h>

#include "engine/render/Graphics.h"

namespace ff {
namespace {

// The expected point is the viewport's centre plus the distance from the camera times the scale,
// which is viewport height / (2 * size). With size 9 and 720 px that is 40 px per unit, so one
// unit right and up of the camera lands at (640 + 40, 360 + 40).
struct ViewCase {
    Vec2 position;
    float size;
    Rect viewport;
    Vec2 world;
    Vec2 screen;  // where the world point lands
};

class ScreenWorldRoundTrip : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ScreenWorldRoundTrip, MapsBothWaysAndBack) {
    const ViewCase& c = GetParam();
    OrthographicView view{c.position, c.size, c.viewport};
    Vec2 screen = view.WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3);
    // Starts from the computed point, not the table's, so rounding in the expected value does not
    // enter the round trip.
    Vec2 back = view.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    Vec2 viewportPoint = view.WorldToViewportPoint(c.world);
    Vec2 again = view.ViewportToWorldPoint(viewportPoint);
    EXPECT_NEAR(again.x, c.world.x, 1e-4);
    EXPECT_NEAR(again.y, c.world.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenWorldRoundTrip,
    ::testing::Values(
        // Default camera: 720 px show 36 units, 20 px per unit, centre at (640, 360).
        ViewCase{{0, 0}, 18, {0, 0, 1280, 720}, {0, 0}, {640, 360}},
        ViewCase{{0, 0}, 18, {0, 0, 1280, 720}, {32, 18}, {1280, 720}},
        ViewCase{{0, 0}, 18, {0, 0, 1280, 720}, {-32, -18}, {0, 0}},
        // A moved and zoomed camera.
        ViewCase{{100, -5}, 9, {0, 0, 1280, 720}, {101, -4}, {680, 400}},
        // A pillarboxed viewport in a wide window.
        ViewCase{{0, 0}, 18, {240, 0, 1280, 720}, {0, 0}, {880, 360}},
        // A letterboxed viewport in a tall window: 1000 px wide, 562.5 px high, 15.625 px per unit.
        ViewCase{{2, 3}, 18, {0, 218.75f, 1000, 562.5f}, {4, 3}, {531.25f, 500}}));

struct LetterboxCase {
    float width, height;
    Rect expected;
};

class Letterboxing : public ::testing::TestWithParam<LetterboxCase> {};

// The side that runs out first sets the scale and the rest is split evenly: 1920 x 720 allows 720
// * 16 / 9 = 1280 of width, leaving (1920 - 1280) / 2 = 320 on each side. A window without width
// gives an all-zero rectangle.
TEST_P(Letterboxing, KeepsTheDesignAspectCentred) {
    const LetterboxCase& c = GetParam();
    Rect r = OrthographicView::Letterbox(c.width, c.height, 16.0f / 9.0f);
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Letterboxing,
    ::testing::Values(LetterboxCase{1280, 720, {0, 0, 1280, 720}},
                      LetterboxCase{1920, 720, {320, 0, 1280, 720}},   // bars left and right
                      LetterboxCase{1280, 1024, {0, 152, 1280, 720}},  // bars top and bottom
                      LetterboxCase{0, 720, {0, 0, 0, 0}}));

TEST(OrthographicView, EmptyViewportOrSizeNeverDividesByZero) {
    // With size 0 the view has no extent, so a screen point maps to the camera's own position.
    OrthographicView view{{3, 4}, 0, {0, 0, 1280, 720}};
    EXPECT_EQ(view.ScreenToWorldPoint({10, 10}), (Vec2{3, 4}));
    OrthographicView flat{{0, 0}, 18, {0, 0, 0, 0}};
    EXPECT_EQ(flat.WorldToViewportPoint({1, 1}), Vec2{});
}

}  // namespace
}  // namespace ff
