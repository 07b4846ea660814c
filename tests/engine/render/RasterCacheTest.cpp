/*
 * Counts decodes and cached bytes around Bitmap::Load calls to pin down when RasterCache reuses a
 * picture, decodes it again or drops it. The cache is static state shared by the tests, so the
 * fixture empties it before and after each one and puts the default budget back. Decode counts are
 * compared with a reading taken inside the test, not with a fixed number.
 */
#include "engine/render/RasterCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/render/RenderFixture.h"

namespace ff {
namespace {

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override { RasterCache::Clear(); }
    void TearDown() override {
        RasterCache::SetBudget(RasterCache::kDefaultBudgetBytes);
        RasterCache::Clear();
    }
};

void WriteSvg(const std::string& path, int width, const char* fill) {
    std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
                        << "\" height=\"16\"><rect width=\"" << width << "\" height=\"16\" fill=\"" << fill
                        << "\"/></svg>";
}

TEST_F(RasterCacheTest, SamePictureIsDecodedOncePerScale) {
    const size_t before = RasterCache::DecodeCount();
    Bitmap first = Bitmap::Load("assets/art/test/marker.svg");
    Bitmap again = Bitmap::Load("assets/art/test/marker.svg");
    EXPECT_EQ(RasterCache::DecodeCount(), before + 1);
    EXPECT_EQ(again.pixels(), first.pixels());
    // The scale is part of what tells entries apart: the same path at 0.5 costs a second decode.
    EXPECT_EQ(Bitmap::Load("assets/art/test/marker.svg", 0.5f).width(), 64);
    EXPECT_EQ(RasterCache::DecodeCount(), before + 2);
}

TEST_F(RasterCacheTest, RewrittenFileIsDecodedAfresh) {
    const std::string path = test::TempPath("raster_cache.svg");
    WriteSvg(path, 8, "#ff0000");
    ASSERT_EQ(Bitmap::Load(path).At(2, 2), 0xffff0000u);
    WriteSvg(path, 8, "#0000ff");  // same length, other bytes, likely the same timestamp
    EXPECT_EQ(Bitmap::Load(path).At(2, 2), 0xff0000ffu);
}

TEST_F(RasterCacheTest, MissingFilesAreNotKeptAndTheBudgetDropsTheOldest) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A new capture per attempt makes the second load log its own message, which a remembered
        // failure would not do.
        Log::Capture capture;
        EXPECT_TRUE(Bitmap::Load("assets/art/test/none.svg").empty());
        EXPECT_TRUE(capture.Contains("assets/art/test/none.svg"));
    }
    EXPECT_EQ(RasterCache::Bytes(), 0u);

    const std::string small = test::TempPath("raster_small.svg"), other = test::TempPath("raster_other.svg");
    WriteSvg(small, 8, "#00ff00");
    WriteSvg(other, 8, "#00ff00");
    RasterCache::SetBudget(8 * 16 * 4);  // room for one of them
    Bitmap::Load(small);
    Bitmap::Load(other);
    EXPECT_EQ(RasterCache::Bytes(), 8u * 16u * 4u);
    const size_t before = RasterCache::DecodeCount();
    Bitmap::Load(other);
    EXPECT_EQ(RasterCache::DecodeCount(), before);  // the newer one stayed
    // Loading the other picture pushed this one out, so it has to be decoded again.
    Bitmap::Load(small);
    EXPECT_EQ(RasterCache::DecodeCount(), before + 1);
}

}  // namespace
}  // namespace ff
