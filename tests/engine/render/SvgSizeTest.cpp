/*
 * Feeds SVG texts to SvgSize::FromText and compares the pixel size it reads from the root element,
 * then checks that a picture loaded at a scale has the matching dimensions.
 */
#include "engine/render/SvgSize.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Bitmap.h"

namespace ff {
namespace {

struct SizeCase {
    const char* name;
    const char* text;
    int width, height;  // 0: unknown
};

class SvgSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgSizes, ReadFromTheRootElementOrUnknown) {
    const SizeCase& c = GetParam();
    std::optional<SvgPixelSize> size = SvgSize::FromText(c.text);
    // A width of 0 marks a case where no size may be returned; the height is then ignored.
    if (c.width == 0) {
        EXPECT_FALSE(size.has_value());
        return;
    }
    // Ends the case here, since the lines below read through the optional.
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
}

// Fractions go up to the next whole pixel: 10.2 gives 11, while 7.0 stays 7. One unusable
// dimension makes the whole size unknown, as in Percent, whose height of 50 is fine.
INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSizes,
    ::testing::Values(
        SizeCase{"Plain", R"(<?xml version="1.0"?><svg xmlns="x" width="1536" height="512"><path/></svg>)",
                 1536, 512},
        SizeCase{"FractionsRoundUp", R"(<svg width="10.2" height="7.0" viewBox="0 0 5 3">)", 11, 7},
        SizeCase{"Units", R"(<svg width="10mm" height="20mm">)", 0, 0},
        SizeCase{"Percent", R"(<svg width="100%" height="50">)", 0, 0},
        SizeCase{"Missing", R"(<svg viewBox="0 0 10 10">)", 0, 0},
        SizeCase{"OnlyStrokeWidth", R"(<svg stroke-width="3" height="4">)", 0, 0},
        SizeCase{"Zero", R"(<svg width="0" height="5">)", 0, 0},
        SizeCase{"Negative", R"(<svg width="-5" height="5">)", 0, 0},
        SizeCase{"Huge", R"(<svg width="1e9" height="5">)", 0, 0},
        SizeCase{"Unclosed", R"(<svg width="5" height="5")", 0, 0},
        SizeCase{"NotSvg", R"(<html width="5" height="5">)", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SvgSize, AScaledPictureHasItsDeclaredSizeTimesTheScale) {
    // The far hills declare 1536 x 512.
    Bitmap hills = Bitmap::Load("assets/art/backdrop/hills_far_summer.svg", 0.25f);
    // 1536 * 0.25 = 384, and 512 * 0.25 = 128.
    EXPECT_EQ(hills.width(), 384);
    EXPECT_EQ(hills.height(), 128);
}

}  // namespace
}  // namespace ff
