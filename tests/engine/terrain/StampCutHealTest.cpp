// Cut and heal stamps on a bare alpha mask: what changes, where, and that a heal undoes a cut.
#include <gtest/gtest.h>

#include <random>

#include "engine/terrain/MaskStamp.h"

namespace ff {
namespace {

// Solid mask except for row y = height - 1, which gets x * 7 % 256: 0 at x = 0, 252 at x = 36,
// then 3 at x = 37. Texels that start partly transparent let the tests catch a heal that simply
// writes 255 everywhere.
AlphaMask Ground(int width, int height) {
    AlphaMask mask(width, height, 255);
    // A soft rim on the top rows, as rasterised art has.
    for (int x = 0; x < width; ++x) mask.Set(x, height - 1, static_cast<uint8_t>(x * 7 % 256));
    return mask;
}

// One placement for the parameterised tests. The name becomes part of the test's name, so gtest
// needs it unique and made of letters and digits.
struct StampCase {
    const char* name;
    Vec2 centre;  // texels
    float width, height, angle;
};

class StampCutHeal : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampCutHeal, HealOfTheSameStampRestoresTheOriginal) {
    const StampCase& c = GetParam();
    for (const StampShape* shape : {&StampShape::Crater(), &StampShape::Hole(), &StampShape::DigStep()}) {
        // Each shape gets a fresh pair, so one shape's cut can't hide in another's heal. The
        // untouched original is also the reference that both calls read.
        AlphaMask original = Ground(120, 60);
        AlphaMask mask = original;
        StampPlacement placement = StampPlacement::Rotated(c.centre, c.width, c.height, c.angle);
        int64_t cutSolid = 0, healedSolid = 0;
        // The solid count is a signed change: a cut that loses 100 solid texels reports -100, and
        // the heal that brings them back must report 100.
        TexelRect cut = ApplyStamp(mask, original, *shape, placement, StampMode::Cut, &cutSolid);
        // The count it keeps as texels change is the count a sweep of the mask gives.
        EXPECT_EQ(cutSolid, mask.CountSolid() - original.CountSolid());
        TexelRect healed = ApplyStamp(mask, original, *shape, placement, StampMode::Heal, &healedSolid);
        EXPECT_EQ(healedSolid, -cutSolid);
        EXPECT_EQ(mask, original);
        // The heal has to touch exactly what the cut touched, so both report the same changed
        // rectangle.
        EXPECT_EQ(cut, healed);
    }
}

TEST_P(StampCutHeal, CutChangesOnlyTexelsInsideTheStampRectangle) {
    const StampCase& c = GetParam();
    AlphaMask original = Ground(120, 60);
    AlphaMask mask = original;
    StampPlacement placement = StampPlacement::Rotated(c.centre, c.width, c.height, c.angle);
    TexelRect changed = ApplyStamp(mask, original, StampShape::Crater(), placement, StampMode::Cut);
    TexelRect allowed = placement.TexelBounds(mask.Bounds());
    // Grows by one-texel rectangles, {3, 4, 4, 5} for texel (3, 4), into the tight box round the
    // real changes. If nothing changed it stays a default rectangle.
    TexelRect seen;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.At(x, y) == original.At(x, y)) continue;
            EXPECT_TRUE(allowed.Contains(x, y)) << x << "," << y;
            // A changed texel must have lost alpha; a cut that raised one would fail here.
            EXPECT_LT(mask.At(x, y), original.At(x, y));
            seen = TexelRect::Union(seen, {x, y, x + 1, y + 1});
        }
    }
    // Exact equality: returning the stamp's whole bounds would be too large wherever its edge
    // leaves texels alone.
    EXPECT_EQ(changed, seen);
}

// The placements cover a plain stamp, a rotated one, two that hang over the mask's border, one
// that swallows it, a negative width and a stamp about one texel across at a fractional centre.
INSTANTIATE_TEST_SUITE_P(Placements, StampCutHeal,
                         ::testing::Values(StampCase{"Inside", {60, 30}, 20, 20, 0},
                                           StampCase{"Rotated", {50, 25}, 30, 12, 37},
                                           StampCase{"OverLeftEdge", {2, 30}, 20, 20, 10},
                                           StampCase{"OverCorner", {119, 59}, 26, 26, 80},
                                           StampCase{"LargerThanMask", {60, 30}, 400, 300, 45},
                                           StampCase{"Mirrored", {70, 20}, -18, 24, 15},
                                           StampCase{"Tiny", {30.3f, 30.7f}, 1.2f, 1.2f, 0}),
                         [](const auto& info) { return info.param.name; });

// Two placements lie off the mask, one has zero width, and the rest hold NaN, infinity or values
// far beyond the integer range, which must be rejected before they turn into texel indices.
TEST(StampCut, StampsOutsideTheMaskOrWithoutAreaChangeNothing) {
    const StampPlacement placements[] = {
        StampPlacement::Rotated({-40, 30}, 20, 20, 0),
        StampPlacement::Rotated({60, 200}, 20, 20, 30),
        StampPlacement::Rotated({60, 30}, 0, 20, 0),
        StampPlacement::Rotated({std::numeric_limits<float>::quiet_NaN(), 30}, 20, 20, 0),
        StampPlacement::Rotated({60, 30}, std::numeric_limits<float>::infinity(), 20, 0),
        StampPlacement::Rotated({1e30f, -1e30f}, 1e30f, 1e30f, 0),
    };
    for (const StampPlacement& placement : placements) {
        AlphaMask original = Ground(120, 60);
        AlphaMask mask = original;
        EXPECT_TRUE(ApplyStamp(mask, original, StampShape::Crater(), placement, StampMode::Cut).IsEmpty());
        EXPECT_EQ(mask, original);
    }
}

// The 40 x 40 stamp at (50, 50) has radius 20. Row 32 is 18 from the centre and is emptied, row 28
// is 22 away and stays, and (32, 32) is about 25 away on the diagonal, so it stays too.
TEST(StampCut, FullCoverageEmptiesTheMiddleAndSparesTheCorners) {
    AlphaMask original(100, 100, 255);
    AlphaMask mask = original;
    ApplyStamp(mask, original, StampShape::Hole(), StampPlacement::Rotated({50, 50}, 40, 40, 0),
               StampMode::Cut);
    EXPECT_EQ(mask.At(50, 50), 0);
    EXPECT_EQ(mask.At(50, 32), 0);    // just inside the rim
    EXPECT_EQ(mask.At(50, 28), 255);  // just outside
    EXPECT_EQ(mask.At(32, 32), 255);  // the corners of the square stay
}

// Forty random cuts overlap each other and the border, then one heal covers them all. The checks
// compare whole masks, so they don't depend on where the stamps fell.
TEST(StampHeal, NeverRaisesATexelAboveTheOriginalAndRefillsOverlappingCuts) {
    AlphaMask original = Ground(120, 60);
    AlphaMask mask = original;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0, 120), y(0, 60), size(3, 30), angle(0, 90);
    for (int i = 0; i < 40; ++i) {
        ApplyStamp(mask, original, StampShape::Crater(),
                   StampPlacement::Rotated({x(random), y(random)}, size(random), size(random), angle(random)),
                   StampMode::Cut);
    }
    // At 500 across, the stamp reaches 250 from the middle while the mask's corners are only about
    // 67 away, so every texel is healed at full strength.
    ApplyStamp(mask, original, StampShape::Hole(), StampPlacement::Rotated({60, 30}, 500, 500, 0),
               StampMode::Heal);
    EXPECT_EQ(mask, original);
    // A second heal on a restored mask must change nothing, which fails if healing adds alpha
    // without stopping at the original.
    ApplyStamp(mask, original, StampShape::Hole(), StampPlacement::Rotated({60, 30}, 500, 500, 0),
               StampMode::Heal);
    EXPECT_EQ(mask, original);
}

}  // namespace
}  // namespace ff
