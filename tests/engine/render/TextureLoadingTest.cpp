#include <gtest/gtest.h>

#include <future>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderFixture.h"

namespace ff {
namespace {

class TextureLoading : public ::testing::Test {
protected:
    void TearDown() override { TextureCache::Clear(); }
};

TEST_F(TextureLoading, SvgRasterisesAtTheRequestedDensity) {
    Bitmap full = Bitmap::Load("assets/art/test/marker.svg");
    ASSERT_EQ(full.width(), 128);
    ASSERT_EQ(full.height(), 64);
    // Left half blue, right half brass, as drawn.
    EXPECT_EQ(full.At(10, 30) & 0xffffff, 0x2f6fd0u);
    EXPECT_EQ(full.At(100, 30) & 0xffffff, 0xd8a93au);

    Bitmap half = Bitmap::Load("assets/art/test/marker.svg", 0.5f);
    EXPECT_EQ(half.width(), 64);
    EXPECT_EQ(half.height(), 32);
}

TEST_F(TextureLoading, PngRoundTripsAndScales) {
    Bitmap image(8, 4, PackColor(Color::FromHex("#6dbb45")));
    image.At(0, 0) = 0;  // one transparent pixel survives the trip
    std::string path = test::TempPath("roundtrip.png");
    ASSERT_TRUE(image.SavePng(path));
    Bitmap loaded = Bitmap::Load(path);
    ASSERT_EQ(loaded.width(), 8);
    EXPECT_EQ(AlphaOf(loaded.At(0, 0)), 0);
    EXPECT_EQ(loaded.At(5, 2), image.At(5, 2));
    EXPECT_EQ(Bitmap::Load(path, 2.0f).width(), 16);
}

TEST_F(TextureLoading, CacheSharesByPathAndScaleAndReportsMissingFiles) {
    auto a = TextureCache::Get("assets/art/test/crate.svg", 0.5f);
    auto b = TextureCache::Get("assets/art/test/crate.svg", 0.5f);
    auto c = TextureCache::Get("assets/art/test/crate.svg", 1.0f);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(c->width(), 64);

    Log::Capture capture;
    EXPECT_EQ(TextureCache::Get("assets/art/test/none.svg"), nullptr);
    EXPECT_TRUE(capture.Contains("assets/art/test/none.svg"));

    a.reset();
    b.reset();
    c.reset();
    TextureCache::ReleaseUnused();
    EXPECT_EQ(TextureCache::Count(), 0);
}

// Cached SVG textures decode in the background: their size is there at once, and their pixels are
// the same as a decode on this thread, whichever use comes first. The long, thin tank parts are
// where the rasteriser's kept aspect ratio makes a side differ from the declared size times the
// scale (the roof is 291 pixels wide at half size, not 301).
TEST_F(TextureLoading, BackgroundDecodesMatchDecodesOnTheMainThread) {
    for (const char* file :
         {"assets/art/test/marker.svg", "assets/art/vehicles/tank/roof.svg", "assets/art/vehicles/tank/cannon.svg"}) {
        for (float scale : {1.0f, 0.5f, 0.37f, 0.3125f}) {
            SCOPED_TRACE(std::string(file) + " at " + std::to_string(scale));
            RasterCache::Clear();
            auto texture = TextureCache::Get(file, scale);
            ASSERT_TRUE(texture);
            const int plannedWidth = texture->width(), plannedHeight = texture->height();
            const Bitmap background = texture->bitmap();
            RasterCache::Clear();
            const Bitmap direct = Bitmap::Load(file, scale);
            EXPECT_EQ(plannedWidth, direct.width());
            EXPECT_EQ(plannedHeight, direct.height());
            EXPECT_EQ(background.pixels(), direct.pixels());
        }
    }
}

// A decode that misses the size its sprites were cut from keeps that size: what it did decode
// stands at the top left, the rest is transparent.
TEST_F(TextureLoading, ADecodeThatMissesItsPlannedSizeKeepsThatSize) {
    const Pixel32 white = PackColor(Color::White());
    for (Bitmap delivered : {Bitmap(), Bitmap(4, 3, white), Bitmap(12, 8, white)}) {
        std::promise<Bitmap> decode;
        decode.set_value(delivered);
        Log::Capture capture;
        Texture texture(10, 6, decode.get_future(), "assets/art/test/broken.svg");
        ASSERT_EQ(texture.bitmap().width(), 10);
        ASSERT_EQ(texture.bitmap().height(), 6);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool decoded = x < delivered.width() && y < delivered.height();
                EXPECT_EQ(texture.bitmap().At(x, y), decoded ? white : 0u) << x << "," << y;
            }
        }
        EXPECT_TRUE(capture.Contains("assets/art/test/broken.svg"));
    }
}

TEST_F(TextureLoading, SpriteKeepsItsWorldSizeWhateverTheDensity) {
    auto sharp = Sprite::Load("assets/art/test/marker.svg", 64, {0.5f, 0.5f}, 1.0f);
    auto soft = Sprite::Load("assets/art/test/marker.svg", 64, {0, 0}, 0.25f);
    ASSERT_TRUE(sharp && soft);
    EXPECT_FLOAT_EQ(sharp->size().x, 2.0f);
    EXPECT_FLOAT_EQ(soft->size().x, 2.0f);
    EXPECT_FLOAT_EQ(soft->size().y, 1.0f);
    EXPECT_FLOAT_EQ(sharp->bounds().x, -1.0f);
    EXPECT_FLOAT_EQ(soft->bounds().x, 0.0f);
}

TEST_F(TextureLoading, ShaderVariantsWorkOnPixels) {
    Texture texture(Bitmap::Load("assets/art/test/crate.svg"));
    EXPECT_GT(texture.AlphaAt(0.5f, 0.5f), 0.9f);
    EXPECT_EQ(texture.AlphaAt(1.5f, 0.5f), 0.0f);

    auto grey = texture.GreyVariant();
    Color g = UnpackColor(grey->bitmap().At(32, 20));
    EXPECT_NEAR(g.r, g.g, 1e-6);
    EXPECT_NEAR(g.g, g.b, 1e-6);

    // Dissolve: amount 1 keeps every pixel, 0 none, a half some.
    auto opaque = [](const Texture& t) {
        int n = 0;
        for (Pixel32 p : t.bitmap().pixels()) n += AlphaOf(p) > 0;
        return n;
    };
    int all = opaque(texture);
    EXPECT_EQ(opaque(*texture.DissolvedVariant(1.0f, Color::White())), all);
    EXPECT_EQ(opaque(*texture.DissolvedVariant(0.0f, Color::White())), 0);
    int half = opaque(*texture.DissolvedVariant(0.5f, Color::White()));
    EXPECT_GT(half, all / 10);
    EXPECT_LT(half, all * 9 / 10);
}

TEST_F(TextureLoading, MaterialTableGivesBlackVariantsOfItsFamilies) {
    auto black = Material::Find("Arabic_Black");
    ASSERT_TRUE(black);
    EXPECT_EQ(black->shader, Material::kBlackShader);
    EXPECT_EQ(black->name, "Arabic_Black");
    Log::Capture capture;
    EXPECT_EQ(Material::Find("Nothing_Black"), nullptr);
    EXPECT_TRUE(capture.Contains("Nothing_Black"));
}

}  // namespace
}  // namespace ff
