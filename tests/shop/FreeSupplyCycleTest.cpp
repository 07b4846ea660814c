// The money shop's supply cycle over the shipped reward tables and a real save: the first supply
// of each calendar day is free, a clock set back never makes another free, the cycle skips
// ammunition for a one-weapon player, an ammunition entry keeps its drawn weapon until taken, and
// a stored index out of the table is clamped. Also the gold offers: prices and refusals.
#include <gtest/gtest.h>

#include <vector>

#include "src/progress/SaveKeys.h"
#include "src/shop/BuyConfirmationPopup.h"
#include "src/shop/FreeSupplyCycle.h"
#include "tests/progress/ProgressFixture.h"

namespace ff::test {
namespace {

// Clock ticks for a day and hour of March 2024. The conversion's result is used unchecked, so pass
// only a real day and hour.
int64_t At(int day, int hour) {
    return *Clock::TicksFromCivil(2024, 3, day, hour, 0);
}

class FreeSupplyCycleTest : public ProgressFixture {
protected:
    // Takes that many supplies at one fixed moment and returns their table indices. A take that
    // yields nothing adds no entry, which makes the list shorter than count and fails the
    // comparison in the caller.
    std::vector<int> TakeIndices(PlayerProgress& progress, int count) {
        std::vector<int> taken;
        for (int i = 0; i < count; ++i) {
            auto supply = FreeSupplyCycle::Take(Table(progress), progress, At(10, 12));
            if (supply) taken.push_back(supply->index);
        }
        return taken;
    }
    static const std::vector<AdReward>& Table(const PlayerProgress& progress) {
        return progress.RewardsManager().supplyRewards;
    }
};

TEST_F(FreeSupplyCycleTest, TheFirstSupplyOfEachCalendarDayIsFree) {
    PlayerProgress* progress = Launch();
    struct Step {
        const char* what;
        int64_t now;
        bool take;
        bool collectedAfter;
    };
    // The rows share one save, so each builds on those before it. After the take on the 11th, the
    // 10th still counts as collected. The take on the set-back clock must not replace the later
    // date: at 22:00 on the 11th the supply is still collected, and only the 12th brings a new
    // one.
    const Step steps[] = {
        {"a new save", At(10, 9), false, false},
        {"the day's free supply", At(10, 9), true, true},
        {"late the same day", At(10, 23), false, true},
        {"the next day", At(11, 0), false, false},
        {"taken on the next day", At(11, 8), true, true},
        {"clock set back a day", At(10, 8), false, true},
        {"taken on the set-back clock", At(10, 9), true, true},
        {"still before the real day after", At(11, 22), false, true},
        {"the real day after", At(12, 0), false, false},
    };
    for (const Step& step : steps) {
        // Take does not refuse on a day already collected: on the set-back clock CollectedToday is
        // true, and the take still has to succeed.
        if (step.take) ASSERT_TRUE(FreeSupplyCycle::Take(Table(*progress), *progress, step.now)) << step.what;
        EXPECT_EQ(FreeSupplyCycle::CollectedToday(step.now), step.collectedAfter) << step.what;
    }
}

TEST_F(FreeSupplyCycleTest, AOneWeaponPlayerSkipsAmmunitionEntries) {
    PlayerProgress* progress = Launch();
    // The skipping depends on this: with a second weapon the ammunition entries would be handed
    // out.
    ASSERT_EQ(progress->Weapons().size(), 1u);
    // The shipped cycle: gold, gems, ammunition, gold, gems, ammunition, gems.
    EXPECT_EQ(TakeIndices(*progress, 6), (std::vector<int>{0, 1, 3, 4, 6, 0}));
}

TEST_F(FreeSupplyCycleTest, AmmunitionGoesToOneDrawnWeaponButTheFirstUntilItIsTaken) {
    PlayerProgress* progress = Launch();
    progress->AddWeapon(1, 3, PlayerProgress::kOwned);
    progress->AddWeapon(2, 3, PlayerProgress::kOwned);
    // Puts the cycle on the first ammunition entry directly, without taking the two supplies
    // before it.
    Storage::SetInt(SaveKeys::AdReward, 2);
    const auto first = FreeSupplyCycle::Current(Table(*progress), *progress);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, RewardType::Ammo);
    EXPECT_TRUE(first->weaponId == 1 || first->weaponId == 2);
    // Two weapons can be drawn, so an even draw made afresh at each look would agree ten times
    // running only about once in 1024 runs.
    for (int look = 0; look < 10; ++look)
        EXPECT_EQ(FreeSupplyCycle::Current(Table(*progress), *progress)->weaponId, first->weaponId);
    // With more than one weapon nothing is skipped, and seven takes make a whole round from index
    // 2 to index 1.
    EXPECT_EQ(TakeIndices(*progress, 7), (std::vector<int>{2, 3, 4, 5, 6, 0, 1}));
}

TEST_F(FreeSupplyCycleTest, AStoredIndexIsClampedAndAnAmmunitionEntryWithNoWeaponPaysGold) {
    PlayerProgress* progress = Launch();
    struct Case {
        int stored;
        int index;
        RewardType type;
        int amount;
    };
    // The table ends at index 6, so 42 is pulled down to 6 and -3 is raised to 0. Index 5 is valid
    // and stays: a stored ammunition entry is not skipped but pays gold in place of shots.
    const Case cases[] = {
        {42, 6, RewardType::Gems, 20},
        {-3, 0, RewardType::Gold, 100},
        {5, 5, RewardType::Gold, 10},  // ammunition, but only the first weapon is owned
    };
    for (const Case& c : cases) {
        Storage::SetInt(SaveKeys::AdReward, c.stored);
        const auto supply = FreeSupplyCycle::Current(Table(*progress), *progress);
        ASSERT_TRUE(supply) << c.stored;
        EXPECT_EQ(supply->index, c.index) << c.stored;
        EXPECT_EQ(supply->type, c.type) << c.stored;
        EXPECT_EQ(supply->amount, c.amount) << c.stored;
    }
}

class GoldForGemsTest : public ProgressFixture {};

TEST_F(GoldForGemsTest, AnOfferIsBoughtOnlyWhenTheGemsCoverItsPrice) {
    using R = BuyConfirmationPopup::Result;
    struct Case {
        int64_t gems;
        int quantity;
        int price;
        R result;
        int64_t gemsAfter;
        int64_t goldAfter;
    };
    // Nine gems are one short of the price and leave both balances alone, while exactly ten are
    // enough and leave none. A quantity of 0 or a negative price is not sold, even though the 50
    // gems would cover it.
    const Case cases[] = {
        {9, 1000, 10, R::TooFewGems, 9, 0},     {10, 1000, 10, R::Bought, 0, 1000},
        {400, 40000, 400, R::Bought, 0, 40000}, {50, 0, 10, R::NotSold, 50, 0},
        {50, 100, -1, R::NotSold, 50, 0},
    };
    PlayerProgress* progress = Launch();
    for (const Case& c : cases) {
        // Both balances are set anew for each row, so no row depends on an earlier purchase.
        progress->SetGold(0);
        progress->SetGems(c.gems);
        EXPECT_EQ(BuyConfirmationPopup::Purchase(c.quantity, c.price), c.result)
            << c.quantity << " for " << c.price;
        EXPECT_EQ(progress->Gems(), c.gemsAfter) << c.quantity << " for " << c.price;
        EXPECT_EQ(progress->Gold(), c.goldAfter) << c.quantity << " for " << c.price;
    }
}

TEST(GoldOfferBandsTest, PicturesGrowWithTheQuantity) {
    // The values sit on the edges of the bands: 500 still belongs to the lowest and 501 to the
    // next, while 99,999 stays in band 4 and exactly 100,000 reaches band 5.
    const int quantities[] = {500, 501, 2000, 10000, 25000, 99999, 100000};
    const int bands[] = {0, 1, 1, 2, 3, 4, 5};
    for (size_t i = 0; i < std::size(quantities); ++i)
        EXPECT_EQ(BuyConfirmationPopup::GoldBand(quantities[i]), bands[i]) << quantities[i];
}

}  // namespace
}  // namespace ff::test
