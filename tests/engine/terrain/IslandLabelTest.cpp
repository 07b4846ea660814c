// Island labelling agrees with the outlines: one outer ring per island, corner contacts included.
#include <gtest/gtest.h>

#include <random>

#include "engine/terrain/ContourTracer.h"
#include "engine/terrain/IslandLabeler.h"
#include "engine/terrain/MaskStamp.h"

namespace ff {
namespace {

// Labels the islands of an alpha mask, traces the outlines of the same mask, and expects both to
// find the same number. OuterRings supplies the outline count: only closed rings of positive area
// are taken, so the ring round a hole adds nothing. The tests go from a bar with a known cut,
// through 2x2 masks at the limit of a corner join, to seeded random masks.
int OuterRings(const AlphaMask& mask) {
    int count = 0;
    for (const Contour& c :
         TraceContours(mask, {-1, -1, mask.width(), mask.height()}, ContourMode::Surface)) {
        count += c.closed && OutlineMath::RingArea2(c.points) > 0 ? 1 : 0;
    }
    return count;
}

TEST(IslandLabel, BarCutThroughItsMiddleGivesTwoEqualIslands) {
    AlphaMask bar(80, 10, 255);
    AlphaMask original = bar;
    ApplyStamp(bar, original, StampShape::Hole(), StampPlacement::Rotated({40, 5}, 8, 30, 0), StampMode::Cut);
    IslandMap map = LabelIslands(bar);
    // Must stop the test here when it fails, as the lines below index both islands.
    ASSERT_EQ(map.islands.size(), 2u);
    EXPECT_EQ(map.islands[0].texelCount, map.islands[1].texelCount);
    EXPECT_EQ(map.islands[0].texelCount + map.islands[1].texelCount, bar.CountSolid());
    EXPECT_NE(map.LabelAt(0, 5), map.LabelAt(79, 5));
    EXPECT_EQ(map.LabelAt(40, 5), -1);
}

TEST(IslandLabel, CornerContactJoinsExactlyWhenTheSaddleCellIsSolid) {
    struct Case {
        uint8_t solid;   // alpha of the two diagonal solid texels
        uint8_t others;  // alpha of the two empty texels of the saddle cell
        size_t islands;
    };
    // The four alphas add up to 510 and 260 where the texels stay apart, and to 512, 764 and 514
    // where they join, so 255 with 0 against 255 with 1 pins the limit from both sides.
    for (Case c : {Case{255, 0, 2}, Case{255, 1, 1}, Case{255, 127, 1}, Case{130, 0, 2}, Case{130, 127, 1}}) {
        AlphaMask mask(2, 2);
        mask.Set(0, 0, c.solid);
        mask.Set(1, 1, c.solid);
        mask.Set(1, 0, c.others);
        mask.Set(0, 1, c.others);
        // The cast prints a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(LabelIslands(mask).islands.size(), c.islands) << int(c.others);
        EXPECT_EQ(OuterRings(mask), static_cast<int>(c.islands)) << int(c.others);
    }
}

TEST(IslandLabel, RandomMasksHaveOneOuterRingPerIsland) {
    std::mt19937 random(3);
    for (int trial = 0; trial < 30; ++trial) {
        AlphaMask mask(40, 30);
        int density = 40 + trial;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x)
                mask.Set(x, y,
                         static_cast<int>(random() % 100) < density ? 100 + random() % 156 : random() % 128);
        }
        IslandMap map = LabelIslands(mask);
        EXPECT_EQ(static_cast<int>(map.islands.size()), OuterRings(mask)) << "trial " << trial;
        int64_t total = 0;
        for (size_t i = 0; i < map.islands.size(); ++i) {
            total += map.islands[i].texelCount;
            // Islands come largest first, and equal sizes may follow each other.
            if (i > 0) {
                EXPECT_GE(map.islands[i - 1].texelCount, map.islands[i].texelCount);
            }
        }
        EXPECT_EQ(total, mask.CountSolid());
    }
}

}  // namespace
}  // namespace ff
