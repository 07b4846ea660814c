#include "engine/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ff {
namespace {

constexpr Pixel32 kBackground = 0xff000000;

struct Canvas {
    std::vector<Pixel32> pixels = std::vector<Pixel32>(64 * 64, kBackground);
    RasterTarget target{pixels.data(), 64, 64, 64, 0, 0, 64, 64};
    Pixel32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * 64 + x]; }
};

// A quad of two triangles sharing a diagonal, turned by `degrees` around (32, 32).
std::vector<RasterVertex> Quad(float degrees, Pixel32 color) {
    std::vector<RasterVertex> quad;
    Vec2 corners[4] = {{-12, -12}, {12, -12}, {12, 12}, {-12, 12}};
    Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        quad.push_back({Vec2{32, 32} + Vec2::Rotate(corners[i], degrees), uvs[i], color});
    return quad;
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

class SharedEdges : public ::testing::TestWithParam<float> {};

TEST_P(SharedEdges, HalfTransparentQuadHasNoSeamAndNoHoles) {
    Canvas canvas;
    SoftwareRasterizer::DrawTriangles(canvas.target, nullptr, Quad(GetParam(), 0x80ffffff), kQuadIndices,
                                      BlendMode::Alpha);
    // Every touched pixel was blended exactly once, so only one colour besides the background shows.
    std::set<Pixel32> colours(canvas.pixels.begin(), canvas.pixels.end());
    colours.erase(kBackground);
    EXPECT_EQ(colours.size(), 1u);
    // The centre (on the shared diagonal) is covered.
    EXPECT_NE(canvas.At(32, 32), kBackground);
    EXPECT_NE(canvas.At(31, 31), kBackground);
}

INSTANTIATE_TEST_SUITE_P(Angles, SharedEdges, ::testing::Values(0.0f, 30.0f, 45.0f, 90.0f, 137.0f));

TEST(SoftwareRasterizer, TexturesTintsAndClips) {
    Canvas canvas;
    canvas.target.clipX1 = 32;  // the right half is masked
    Bitmap texture(2, 1);
    texture.At(0, 0) = 0xffff0000;  // red on the left
    texture.At(1, 0) = 0xff0000ff;  // blue on the right
    SoftwareRasterizer::DrawTriangles(canvas.target, &texture, Quad(0, 0xffffffff), kQuadIndices,
                                      BlendMode::Alpha);
    EXPECT_EQ(canvas.At(25, 32), 0xffff0000u);
    EXPECT_EQ(canvas.At(40, 32), kBackground);

    // Half-clear texels blend over what is there; clear ones leave it.
    Canvas layered;
    texture.At(0, 0) = 0x80ffffff;
    texture.At(1, 0) = 0x00ffffff;
    SoftwareRasterizer::DrawTriangles(layered.target, &texture, Quad(0, 0xffffffff), kQuadIndices,
                                      BlendMode::Alpha);
    EXPECT_NEAR(static_cast<int>((layered.At(25, 32) >> 16) & 0xff), 128, 2);
    EXPECT_EQ(layered.At(40, 32), kBackground);
    texture.At(0, 0) = 0xffff0000;

    Canvas tinted;
    SoftwareRasterizer::DrawTriangles(tinted.target, &texture, Quad(0, 0xff00ff00), kQuadIndices,
                                      BlendMode::Alpha);
    // Red texel times a green tint leaves black.
    EXPECT_EQ(tinted.At(25, 32) & 0xffffff, 0u);
}

TEST(SoftwareRasterizer, AdditiveBrightensAndVertexColoursBlend) {
    Canvas canvas;
    std::fill(canvas.pixels.begin(), canvas.pixels.end(), 0xff404040);
    SoftwareRasterizer::DrawTriangles(canvas.target, nullptr, Quad(0, 0xff404040), kQuadIndices,
                                      BlendMode::Additive);
    EXPECT_EQ(canvas.At(32, 32), 0xff808080u);

    Canvas gradient;
    auto quad = Quad(0, 0xffff0000);
    quad[2].color = quad[3].color = 0xff0000ff;  // red on rows above the centre, blue below
    SoftwareRasterizer::DrawTriangles(gradient.target, nullptr, quad, kQuadIndices, BlendMode::Alpha);
    Pixel32 near = gradient.At(32, 21), far = gradient.At(32, 43);
    EXPECT_GT((near >> 16) & 0xff, (far >> 16) & 0xff);
    EXPECT_LT(near & 0xff, far & 0xff);
}

// Opaque untextured quads take the span fill; drawn additively on black they take the per-pixel
// blend, which gives the colour itself there. Both must cover the same pixels with the same colours.
struct FillCase {
    const char* name;
    float degrees;
    Pixel32 bottom, top;  // colours of the two lower and the two upper corners
};

class OpaqueFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(OpaqueFill, SpanFillMatchesTheBlendedPath) {
    const FillCase& c = GetParam();
    auto quad = Quad(c.degrees, c.bottom);
    quad[2].color = quad[3].color = c.top;
    // Fractional corners, so the edge rules matter too.
    for (RasterVertex& v : quad) v.position += Vec2{0.3f, -0.6f};
    Canvas fast;
    std::fill(fast.pixels.begin(), fast.pixels.end(), 0xff3366aa);
    SoftwareRasterizer::DrawTriangles(fast.target, nullptr, quad, kQuadIndices, BlendMode::Alpha);
    Canvas blended;
    SoftwareRasterizer::DrawTriangles(blended.target, nullptr, quad, kQuadIndices, BlendMode::Additive);
    int covered = 0;
    for (size_t i = 0; i < fast.pixels.size(); ++i) {
        if (blended.pixels[i] == kBackground && fast.pixels[i] == 0xff3366aa) continue;
        ++covered;
        ASSERT_EQ(fast.pixels[i], blended.pixels[i]) << c.name << " at pixel " << i;
    }
    EXPECT_GT(covered, 500) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Quads, OpaqueFill,
                         ::testing::Values(FillCase{"Plain", 0.0f, 0xffc08040, 0xffc08040},
                                           FillCase{"SkyGradient", 0.0f, 0xffd4ecf7, 0xff5fa6dc},
                                           FillCase{"SidewaysGradient", 90.0f, 0xffd4ecf7, 0xff5fa6dc},
                                           FillCase{"TurnedGradient", 30.0f, 0xff102030, 0xfff0e0d0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareRasterizer, DegenerateAndOutOfRangeInputIsSkipped) {
    Canvas canvas;
    std::vector<RasterVertex> line = {
        {{0, 0}, {}, 0xffffffff}, {{10, 10}, {}, 0xffffffff}, {{20, 20}, {}, 0xffffffff}};
    int badIndices[3] = {0, 1, 7};
    SoftwareRasterizer::DrawTriangles(canvas.target, nullptr, line, {}, BlendMode::Alpha);
    SoftwareRasterizer::DrawTriangles(canvas.target, nullptr, Quad(0, 0xffffffff), badIndices,
                                      BlendMode::Alpha);
    for (Pixel32 p : canvas.pixels) EXPECT_EQ(p, kBackground);
}

// A 2 x 2 picture: red, green on the top row; blue, white below.
Bitmap Quadrants() {
    Bitmap picture(2, 2);
    picture.At(0, 0) = 0xffff0000;
    picture.At(1, 0) = 0xff00ff00;
    picture.At(0, 1) = 0xff0000ff;
    picture.At(1, 1) = 0xffffffff;
    return picture;
}

struct UprightCase {
    const char* name;
    bool flipX, flipY;
    Pixel32 topLeft, topRight, bottomLeft, bottomRight;  // of the 16 x 16 copy at (8, 8)
};

class UprightCopies : public ::testing::TestWithParam<UprightCase> {};

TEST_P(UprightCopies, StretchAndMirrorKeepEachTexelInItsPlace) {
    const UprightCase& c = GetParam();
    Canvas canvas;
    UprightCopy copy{.sourceWidth = 2,
                     .sourceHeight = 2,
                     .destinationX = 8,
                     .destinationY = 8,
                     .destinationWidth = 16,
                     .destinationHeight = 16,
                     .flipX = c.flipX,
                     .flipY = c.flipY};
    SoftwareRasterizer::DrawUpright(canvas.target, Quadrants(), copy, BlendMode::Alpha);
    EXPECT_EQ(canvas.At(8, 8), c.topLeft);
    EXPECT_EQ(canvas.At(23, 8), c.topRight);
    EXPECT_EQ(canvas.At(8, 23), c.bottomLeft);
    EXPECT_EQ(canvas.At(23, 23), c.bottomRight);
    // Nothing outside the destination.
    EXPECT_EQ(canvas.At(7, 8), kBackground);
    EXPECT_EQ(canvas.At(24, 23), kBackground);
    EXPECT_EQ(canvas.At(8, 24), kBackground);
}

INSTANTIATE_TEST_SUITE_P(
    Mirrors, UprightCopies,
    ::testing::Values(UprightCase{"Plain", false, false, 0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff},
                      UprightCase{"FlipX", true, false, 0xff00ff00, 0xffff0000, 0xffffffff, 0xff0000ff},
                      UprightCase{"FlipY", false, true, 0xff0000ff, 0xffffffff, 0xffff0000, 0xff00ff00},
                      UprightCase{"FlipBoth", true, true, 0xffffffff, 0xff0000ff, 0xff00ff00, 0xffff0000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareRasterizer, UprightCopyTakesItsSourceRectTintAndClip) {
    Canvas canvas;
    canvas.target.clipX1 = 16;
    // The picture's bottom row alone, squeezed into 4 pixels, half of them past the clip.
    UprightCopy row{.sourceY = 1,
                    .sourceWidth = 2,
                    .sourceHeight = 1,
                    .destinationX = 14,
                    .destinationY = 2,
                    .destinationWidth = 4,
                    .destinationHeight = 1};
    SoftwareRasterizer::DrawUpright(canvas.target, Quadrants(), row, BlendMode::Alpha);
    EXPECT_EQ(canvas.At(14, 2), 0xff0000ffu);
    EXPECT_EQ(canvas.At(15, 2), 0xff0000ffu);
    EXPECT_EQ(canvas.At(16, 2), kBackground);

    // A green tint over white leaves green; over red, black.
    UprightCopy tinted{.sourceWidth = 2,
                       .sourceHeight = 2,
                       .destinationX = 0,
                       .destinationY = 4,
                       .destinationWidth = 2,
                       .destinationHeight = 2,
                       .tint = 0xff00ff00};
    SoftwareRasterizer::DrawUpright(canvas.target, Quadrants(), tinted, BlendMode::Alpha);
    EXPECT_EQ(canvas.At(1, 5), 0xff00ff00u);
    EXPECT_EQ(canvas.At(0, 4), 0xff000000u);

    // Half-clear texels blend, clear ones leave what is there.
    Bitmap faint(2, 1);
    faint.At(0, 0) = 0x80ffffff;
    faint.At(1, 0) = 0x00ffffff;
    UprightCopy over{.sourceWidth = 2,
                     .sourceHeight = 1,
                     .destinationX = 0,
                     .destinationY = 8,
                     .destinationWidth = 2,
                     .destinationHeight = 1};
    SoftwareRasterizer::DrawUpright(canvas.target, faint, over, BlendMode::Alpha);
    EXPECT_NEAR(static_cast<int>((canvas.At(0, 8) >> 16) & 0xff), 128, 2);
    EXPECT_EQ(canvas.At(1, 8), kBackground);

    // A source reaching past the picture's right edge keeps its inside column over the whole
    // destination; one wholly outside draws nothing.
    UprightCopy past{.sourceX = 1,
                     .sourceWidth = 2,
                     .sourceHeight = 2,
                     .destinationX = 0,
                     .destinationY = 12,
                     .destinationWidth = 2,
                     .destinationHeight = 2};
    SoftwareRasterizer::DrawUpright(canvas.target, Quadrants(), past, BlendMode::Alpha);
    EXPECT_EQ(canvas.At(0, 12), 0xff00ff00u);
    EXPECT_EQ(canvas.At(1, 13), 0xffffffffu);
    UprightCopy outside{.sourceX = 2,
                        .sourceWidth = 2,
                        .sourceHeight = 2,
                        .destinationX = 4,
                        .destinationY = 12,
                        .destinationWidth = 2,
                        .destinationHeight = 2};
    SoftwareRasterizer::DrawUpright(canvas.target, Quadrants(), outside, BlendMode::Alpha);
    EXPECT_EQ(canvas.At(4, 12), kBackground);
}

}  // namespace
}  // namespace ff
