#include <gtest/gtest.h>

#include <limits>

#include "src/progress/PlayerProgress.h"
#include "src/progress/Storage.h"
#include "tests/progress/ProgressFixture.h"

namespace ff {
namespace {

using ManaBoundsTest = test::ProgressFixture;

// Spending and gaining go through the setter; whatever is asked, the mana, the stored value and
// the value announced stay within 0..MaxMana.
TEST_F(ManaBoundsTest, ManaStaysWithinZeroAndTheMaximum) {
    PlayerProgress* progress = Launch();
    ASSERT_EQ(progress->MaxMana(), 10);
    int announced = -1;
    Subscription announcements = progress->manaChanged.Subscribe([&](int value) { announced = value; });
    struct Row {
        int asked;
        int expected;
    };
    const Row rows[] = {
        {4, 4},   {-3, 0},
        {0, 0},   {10, 10},
        {11, 10}, {std::numeric_limits<int>::min(), 0},
        {9, 9},   {std::numeric_limits<int>::max(), 10},
    };
    for (const Row& row : rows) {
        progress->SetCurrentMana(row.asked);
        EXPECT_EQ(progress->CurrentMana(), row.expected) << row.asked;
        EXPECT_EQ(announced, row.expected) << row.asked;
        EXPECT_EQ(Storage::GetInt("CurrentMana"), row.expected) << row.asked;
    }
    // A cost larger than the mana left never goes below zero.
    progress->SetCurrentMana(2);
    progress->SetCurrentMana(progress->CurrentMana() - 3);
    EXPECT_EQ(progress->CurrentMana(), 0);
}

}  // namespace
}  // namespace ff
