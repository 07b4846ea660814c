// Labelling only around a cut gives what labelling the whole mask again gives.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/terrain/IslandLabeler.h"
#include "engine/terrain/MaskStamp.h"

namespace ff {
namespace {

// Keeps one island map up to date through a series of stamps and compares it, after each one, with
// a fresh LabelIslands of the same mask. ApplyStamp changes the mask and returns the changed
// rectangle, which RelabelAfterCut or RelabelAfterHeal then uses to correct the map. The map is
// carried from stamp to stamp, so a mistake in one step would also be there for the next.
// Hand-made tables pin the island counts, while the noisy masks rely on the full labelling alone.
void ExpectSameMap(const IslandMap& local, const IslandMap& full) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the loops over
    // random stamps look at HasFailure themselves.
    ASSERT_EQ(local.islands.size(), full.islands.size());
    for (size_t i = 0; i < full.islands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(local.islands[i].texelCount, full.islands[i].texelCount);
        EXPECT_EQ(local.islands[i].bounds, full.islands[i].bounds);
        EXPECT_EQ(local.islands[i].first, full.islands[i].first);
    }
    // The label numbers themselves must match, not just the grouping of texels, so the local
    // update has to number islands in the same order as a full labelling.
    EXPECT_TRUE(local.labels == full.labels);
}

// Rectangles are half open: {2, 2, 30, 18} fills columns 2 to 29 and rows 2 to 17, which is 28 *
// 16 = 448 texels. Texels outside the blocks keep the alpha of a new mask.
AlphaMask Blocks(int width, int height, std::initializer_list<TexelRect> blocks) {
    AlphaMask mask(width, height);
    for (const TexelRect& b : blocks) {
        for (int y = b.yMin; y < b.yMax; ++y) {
            for (int x = b.xMin; x < b.xMax; ++x) mask.Set(x, y, 255);
        }
    }
    return mask;
}

struct Cut {
    Vec2 centre;
    float width, height, angle;
};

// islandsAfter needs an entry for each cut, since the test reads it with the index of the cut.
struct Case {
    const char* name;
    std::function<AlphaMask()> mask;
    std::vector<Cut> cuts;
    std::vector<size_t> islandsAfter;  // after each cut
};

TEST(IslandRelabel, AgreesWithAFullLabellingAfterEachCut) {
    const Case cases[] = {
        {"a corner bitten off at the sprite's edge",
         [] { return AlphaMask(60, 20, 255); },
         {{{0, 0}, 9, 9, 0}, {{60, 20}, 7, 12, 30}, {{30, 20}, 6, 5, 0}},
         {1, 1, 1}},
        {"a bar cut in two, then one half in two again",
         [] { return AlphaMask(80, 10, 255); },
         {{{40, 5}, 6, 30, 0}, {{20, 5}, 4, 30, 10}},
         {2, 3}},
        {"a cut that takes a whole piece away",
         [] {
             // The cut is 14 wide around x = 39, so it reaches from 32 to 46: it covers the small
             // block at 36 to 42 and stays clear of the large one, which ends at 30.
             return Blocks(50, 20, {{2, 2, 30, 18}, {36, 6, 42, 12}});
         },
         {{{39, 9}, 14, 14, 0}},
         {1}},
        {"the larger piece cut in two smaller than the other",
         [] {
             // The left block has 20 * 16 = 320 texels and the right one 18 * 16 = 288. Cut down
             // the middle, the left halves have fewer than 160 each, so the untouched right block
             // must move up to first place.
             return Blocks(50, 20, {{2, 2, 22, 18}, {26, 2, 44, 18}});
         },
         {{{12, 10}, 8, 30, 0}},
         {3}},
        {"a hole makes the larger piece the smaller",
         [] {
             // Here the blocks have 320 and 19 * 16 = 304 texels, so a hole of more than 16 texels
             // swaps their order without splitting anything.
             return Blocks(50, 20, {{2, 2, 22, 18}, {26, 2, 45, 18}});
         },
         {{{12, 10}, 6, 6, 0}},
         {2}},
        {"a hole in the middle leaves a ring",
         [] { return AlphaMask(30, 30, 255); },
         {{{15, 15}, 8, 8, 45}, {{15, 4}, 4, 12, 0}},
         {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlphaMask mask = c.mask();
        const AlphaMask original = mask;
        // Labelled in full just once; from here on only RelabelAfterCut changes this map.
        IslandMap map = LabelIslands(mask);
        for (size_t i = 0; i < c.cuts.size(); ++i) {
            SCOPED_TRACE(i);
            const Cut& cut = c.cuts[i];
            TexelRect changed = ApplyStamp(
                mask, original, StampShape::Hole(),
                StampPlacement::Rotated(cut.centre, cut.width, cut.height, cut.angle), StampMode::Cut);
            // A stamp that changed nothing would let the comparison pass without testing the
            // update.
            ASSERT_FALSE(changed.IsEmpty());
            // The map still describes the mask before the cut, while the mask is already cut; the
            // rectangle tells where the two differ.
            RelabelAfterCut(map, mask, changed);
            IslandMap full = LabelIslands(mask);
            // Counting in the full labelling shows that the cut did what the table says, apart
            // from whether the local update is right.
            EXPECT_EQ(full.islands.size(), c.islandsAfter[i]);
            ExpectSameMap(map, full);
            // Clearing every other island leaves one island whose labelling needs no new look.
            for (size_t keep = 0; keep < full.islands.size(); ++keep) {
                // Works on a copy, because the next cut needs the mask with all its islands.
                AlphaMask alone = mask;
                for (int y = 0; y < mask.height(); ++y) {
                    for (int x = 0; x < mask.width(); ++x) {
                        // Texels labelled -1 keep their alpha; faint ones still have a say in
                        // whether two corners join.
                        if (full.LabelAt(x, y) >= 0 && full.LabelAt(x, y) != static_cast<int32_t>(keep))
                            alone.Set(x, y, 0);
                    }
                }
                // The kept island is the only one left, so it must also be renumbered: with keep =
                // 2 of three islands, its texels go from label 2 to label 0.
                ExpectSameMap(KeepOnlyIsland(full, static_cast<int>(keep)), LabelIslands(alone));
            }
        }
    }
}

struct Stamp {
    StampMode mode;
    Cut where;
    size_t islandsAfter;
};

// Each cut brought up to date by RelabelAfterCut, each heal by RelabelAfterHeal.
void ExpectLocalLabellingAgrees(AlphaMask mask, const std::vector<Stamp>& stamps) {
    // Copied before the first stamp and never changed, so each ApplyStamp is given the same
    // starting picture. The mask itself came in by value, which leaves the caller's table alone.
    const AlphaMask original = mask;
    IslandMap map = LabelIslands(mask);
    for (size_t i = 0; i < stamps.size(); ++i) {
        SCOPED_TRACE(i);
        const Stamp& s = stamps[i];
        TexelRect changed =
            ApplyStamp(mask, original, StampShape::Hole(),
                       StampPlacement::Rotated(s.where.centre, s.where.width, s.where.height, s.where.angle),
                       s.mode);
        ASSERT_FALSE(changed.IsEmpty());
        // The two updates are not interchangeable: a cut can shrink, split or remove islands, a
        // heal can grow, join or create them.
        if (s.mode == StampMode::Cut)
            RelabelAfterCut(map, mask, changed);
        else
            RelabelAfterHeal(map, mask, changed);
        IslandMap full = LabelIslands(mask);
        EXPECT_EQ(full.islands.size(), s.islandsAfter);
        ExpectSameMap(map, full);
    }
}

TEST(IslandRelabel, HealsAgreeWithAFullLabelling) {
    constexpr StampMode kCut = StampMode::Cut, kHeal = StampMode::Heal;
    // The pieces follow from the stamp widths. In the second case cuts at 20 and 60 leave about
    // 17, 35 and 27 columns, and the heal at 60 joins the last two. In the fifth, the cut opens
    // columns 10 to 30, the small heal fills 18 to 22 as an island of its own, and the 24 wide
    // heal covers the whole gap.
    const struct {
        const char* name;
        AlphaMask mask;
        std::vector<Stamp> stamps;
    } cases[] = {
        {"a bar cut in two and healed whole again",
         AlphaMask(80, 10, 255),
         {{kCut, {{40, 5}, 6, 30, 0}, 2}, {kHeal, {{40, 5}, 8, 30, 0}, 1}}},
        {"three pieces, the smaller two joined by a heal",
         AlphaMask(90, 10, 255),
         {{kCut, {{20, 5}, 5, 30, 0}, 2}, {kCut, {{60, 5}, 5, 30, 0}, 3}, {kHeal, {{60, 5}, 7, 30, 0}, 2}}},
        {"all three pieces joined by one wide heal",
         AlphaMask(90, 10, 255),
         {{kCut, {{40, 5}, 4, 30, 0}, 2}, {kCut, {{50, 5}, 4, 30, 0}, 3}, {kHeal, {{45, 5}, 20, 30, 0}, 1}}},
        {"a piece cut away whole and partly healed back as its own island",
         Blocks(50, 20, {{2, 2, 30, 18}, {36, 6, 42, 12}}),
         {{kCut, {{39, 9}, 14, 14, 0}, 1}, {kHeal, {{37, 9}, 4, 4, 0}, 2}}},
        {"a healed patch inside a hole, clear of its rim",
         AlphaMask(40, 40, 255),
         {{kCut, {{20, 20}, 20, 20, 0}, 1}, {kHeal, {{20, 20}, 4, 4, 0}, 2}, {kHeal, {{20, 20}, 24, 24, 0}, 1}}},
        {"a heal at the sprite's corner",
         AlphaMask(30, 30, 255),
         {{kCut, {{0, 0}, 16, 16, 0}, 1}, {kHeal, {{0, 0}, 6, 6, 0}, 2}, {kHeal, {{0, 0}, 20, 20, 0}, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLocalLabellingAgrees(c.mask, c.stamps);
    }
}

// Faint texels and corner joins everywhere: many small cuts, each checked against a full labelling.
TEST(IslandRelabel, AgreesOnNoisyMasksUnderManySmallCuts) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 6; ++trial) {
        AlphaMask mask(48, 36);
        for (int y = 0; y < 36; ++y) {
            for (int x = 0; x < 48; ++x)
                mask.Set(x, y, static_cast<int>(random() % 100) < 70 ? 100 + random() % 156 : random() % 128);
        }
        const AlphaMask original = mask;
        IslandMap map = LabelIslands(mask);
        // Centres reach two texels past each side of the 48x36 mask, so some cuts only graze the
        // edge. The seed repeats the run on one toolchain; another may draw other cuts, as neither
        // the distributions' output nor the order of evaluating the arguments below is fixed by
        // the language.
        std::uniform_real_distribution<float> x(-2, 50), y(-2, 38), size(1.5f, 7.0f), angle(0, 90);
        for (int cut = 0; cut < 40; ++cut) {
            TexelRect changed = ApplyStamp(
                mask, original, StampShape::Crater(),
                StampPlacement::Rotated({x(random), y(random)}, size(random), size(random), angle(random)),
                StampMode::Cut);
            // Nothing changed, for instance where earlier cuts had already emptied the spot, so
            // the map is still right.
            if (changed.IsEmpty()) continue;
            RelabelAfterCut(map, mask, changed);
            SCOPED_TRACE(testing::Message() << "trial " << trial << " cut " << cut);
            ExpectSameMap(map, LabelIslands(mask));
            // Stops at the first difference; later cuts would build on a wrong map and bury the
            // cause.
            if (testing::Test::HasFailure()) return;
        }
    }
}

TEST(IslandRelabel, AgreesOnNoisyMasksUnderMixedCutsAndHeals) {
    std::mt19937 random(23);
    for (int trial = 0; trial < 6; ++trial) {
        AlphaMask mask(48, 36);
        for (int y = 0; y < 36; ++y) {
            for (int x = 0; x < 48; ++x)
                mask.Set(x, y, static_cast<int>(random() % 100) < 80 ? 100 + random() % 156 : random() % 128);
        }
        const AlphaMask original = mask;
        IslandMap map = LabelIslands(mask);
        std::uniform_real_distribution<float> x(-2, 50), y(-2, 38), size(1.5f, 9.0f), angle(0, 90);
        for (int stamp = 0; stamp < 60; ++stamp) {
            // About one stamp in three heals, so cuts stay ahead and the heals have gaps to fill.
            const StampMode mode = random() % 3 == 0 ? StampMode::Heal : StampMode::Cut;
            TexelRect changed = ApplyStamp(
                mask, original, StampShape::Crater(),
                StampPlacement::Rotated({x(random), y(random)}, size(random), size(random), angle(random)), mode);
            if (changed.IsEmpty()) continue;
            if (mode == StampMode::Cut)
                RelabelAfterCut(map, mask, changed);
            else
                RelabelAfterHeal(map, mask, changed);
            SCOPED_TRACE(testing::Message() << "trial " << trial << " stamp " << stamp);
            // Checked after every stamp that changed something, so a failure names the very step
            // that broke the map.
            ExpectSameMap(map, LabelIslands(mask));
            if (testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace ff
