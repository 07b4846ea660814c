/*
 * Draws shapes into a frame that starts out black, reads the pixels back and compares single
 * points or whole areas with the expected colour. The fixture begins the frame, so a test draws
 * first and calls ReadPixels once its shapes are down. Coordinates are pixels with y growing
 * upwards on a 1280 by 720 target. Black left in an area means that nothing was drawn there, which
 * is how gaps and clipping are detected.
 */
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace ff {
namespace {

class Drawing : public test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Graphics::BeginFrame(Color::Black());
    }
};

TEST_F(Drawing, VertexColouredQuadShadesASkyFromBottomToTop) {
    Color ground = Color::FromHex("#fff3b0"), zenith = Color::FromHex("#2f6fd0");
    // Corners and colours pair up by index: the first two corners lie on the bottom edge and take
    // the ground colour, the last two on the top edge. Height 360 of 720 is therefore an even mix.
    Graphics::FillQuad({{0, 0}, {1280, 0}, {1280, 720}, {0, 720}}, {ground, ground, zenith, zenith});
    Bitmap frame = Graphics::ReadPixels();
    EXPECT_TRUE(Near(PixelAt(frame, {640, 2}), ground, 0.03f));
    EXPECT_TRUE(Near(PixelAt(frame, {640, 717}), zenith, 0.03f));
    EXPECT_TRUE(Near(PixelAt(frame, {100, 360}), Color::Lerp(ground, zenith, 0.5f), 0.03f));
}

TEST_F(Drawing, UprightPicturesMeetingAtAFractionalEdgeLeaveNoGap) {
    Bitmap white(8, 8);
    // All bits set is opaque white whatever the channel order.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) white.At(x, y) = 0xFFFFFFFFu;
    Texture texture(white);
    // Side by side and stacked, as a ground picture's tiles are drawn.
    for (float edge : {177.8f, 320.0f, 462.3f}) {
        Graphics::DrawQuad(&texture, {{edge - 142.2f, 100}, {edge, 100}, {edge, 300.6f}, {edge - 142.2f, 300.6f}},
                           {0, 0, 1, 1}, Color::White(), BlendMode::Alpha);
        Graphics::DrawQuad(&texture, {{edge - 142.2f, 300.6f}, {edge, 300.6f}, {edge, 400}, {edge - 142.2f, 400}},
                           {0, 0, 1, 1}, Color::White(), BlendMode::Alpha);
    }
    // The area spans x 40 to 460 and y 101 to 399, just inside the outer border of the six tiles.
    // Their joints, near x 177.8 and 320 and at y 300.6, lie within it, and black showing through
    // one would be counted.
    EXPECT_EQ(CountUnlike(Graphics::ReadPixels(), {40, 101, 420, 298}, Color::White()), 0);
}

TEST_F(Drawing, ClipRectanglesNestAsIntersectionsAndPopBack) {
    Color red{1, 0, 0, 1};
    Graphics::PushClipRect({100, 100, 200, 200});
    Graphics::PushClipRect({200, 200, 400, 400});  // leaves 200..300 on both axes
    Graphics::FillRect({0, 0, 1280, 720}, red);
    // Popping brings back the outer clip of 100..300, not an unclipped screen, so the green square
    // loses everything below 100.
    Graphics::PopClipRect();
    Graphics::FillRect({0, 0, 150, 150}, {0, 1, 0, 1});  // only 100..150 shows
    Graphics::PopClipRect();
    Graphics::PushClipRect({900, 600, 10, 10});
    Graphics::PushClipRect({0, 0, 10, 10});  // disjoint: nothing draws
    Graphics::FillRect({0, 0, 1280, 720}, {0, 0, 1, 1});
    Graphics::PopClipRect();
    Graphics::PopClipRect();

    Bitmap frame = Graphics::ReadPixels();
    EXPECT_TRUE(Near(PixelAt(frame, {250, 250}), red));
    // This point lies in the second rectangle alone and the next one in the first alone; red at
    // either would mean that a clip replaced the other instead of intersecting it.
    EXPECT_TRUE(Near(PixelAt(frame, {350, 250}), Color::Black()));
    EXPECT_TRUE(Near(PixelAt(frame, {150, 250}), Color::Black()));
    EXPECT_TRUE(Near(PixelAt(frame, {120, 120}), Color{0, 1, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(frame, {50, 50}), Color::Black()));
    EXPECT_EQ(CountUnlike(frame, {850, 550, 100, 100}, Color::Black()), 0);
    EXPECT_EQ(CountUnlike(frame, {0, 0, 20, 20}, Color::Black()), 0);
}

TEST_F(Drawing, PolylineHasItsWidthAndClosesWhenLooped) {
    Vec2 square[4] = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    // One width and one colour serve all four points.
    float width[1] = {10};
    Color white[1] = {Color::White()};
    Graphics::DrawPolyline(square, width, white, true);
    Bitmap frame = Graphics::ReadPixels();
    // The stroke is centred on its path: a width of 10 around y = 100 covers 95 to 105, so 103 is
    // inside and 108 outside.
    EXPECT_TRUE(Near(PixelAt(frame, {200, 103}), Color::White()));
    EXPECT_TRUE(Near(PixelAt(frame, {200, 108}), Color::Black()));
    EXPECT_TRUE(Near(PixelAt(frame, {102, 200}), Color::White()));  // the closing side
    EXPECT_TRUE(Near(PixelAt(frame, {200, 200}), Color::Black()));
}

}  // namespace
}  // namespace ff
