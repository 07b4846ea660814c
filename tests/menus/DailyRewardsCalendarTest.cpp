// The daily calendar's rules on an injected clock: a new claim opens at the next local midnight
// (not 24 h after a claim), missed days keep the calendar where it was, a clock set back opens
// nothing early and grants nothing twice, the countdown never passes a day, and stored values
// out of range are clamped.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "src/menus/DailyRewardsCalendar.h"
#include "src/progress/SaveKeys.h"
#include "tests/progress/StorageFixture.h"

namespace ff::test {
namespace {

using Status = DailyRewardsCalendar::Status;

// All dates lie in March 2024. The result is dereferenced without a check, so the arguments must
// form a real date and time.
int64_t At(int day, int hour, int minute) {
    return *Clock::TicksFromCivil(2024, 3, day, hour, minute);
}

class DailyRewardsCalendarTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        // Storage is opened only after the base fixture has set itself up, and before a test
        // touches a key.
        Storage::Init();
    }
};

// The steps form one story on the same storage: each starts from what the step before left, so
// none can be moved or removed alone.
TEST_F(DailyRewardsCalendarTest, ClaimsAcrossDaysFollowTheCalendarDate) {
    struct Step {
        const char* what;
        int64_t now;
        bool claim;
        std::optional<int> claimed;  // the tile a claim hands out; none when refused
        int tileIndex;               // after the step
        int claimsToday;
        int64_t countdownSeconds;
    };
    // At 23:59 midnight is 60 s away, at 00:01 it is 86,400 - 60 = 86,340 s, and at 09:00 it is 15
    // hours. After the claim on the 13th the set-back clock still counts as that day: one more
    // claim is left, the next is refused on the 12th, and a new day opens only on the 14th. The
    // wait from the 11th would exceed a day, so it is capped at 86,400 s.
    const Step steps[] = {
        {"first run", At(10, 12, 0), false, std::nullopt, 0, 0, 0},
        {"claim at 23:59", At(10, 23, 59), true, 0, 1, 1, 60},
        {"the next day's for an ad", At(10, 23, 59), true, 1, 2, 2, 60},
        {"a third claim the same day", At(10, 23, 59), true, std::nullopt, 2, 2, 60},
        {"00:01 the next day opens a claim", At(11, 0, 1), true, 2, 3, 1, 86'340},
        {"a missed day keeps the calendar", At(13, 9, 0), false, std::nullopt, 3, 0, 0},
        {"claim after the missed day", At(13, 9, 0), true, 3, 4, 1, 15 * 3600},
        {"clock set back two days", At(11, 9, 0), false, std::nullopt, 4, 1, 86'400},
        {"next day's claim on the set-back clock", At(11, 9, 0), true, 4, 5, 2, 86'400},
        {"still the set-back day, later", At(12, 10, 0), true, std::nullopt, 5, 2, 86'400},
        {"the real next day", At(14, 0, 0), true, 5, 6, 1, 86'400},
    };
    for (const Step& step : steps) {
        Clock::SetManual(step.now);
        // The claim comes before Load, so the expected columns describe the state after it.
        if (step.claim) EXPECT_EQ(DailyRewardsCalendar::Claim(step.now), step.claimed) << step.what;
        const DailyRewardsCalendar::State state = DailyRewardsCalendar::Load(step.now);
        EXPECT_EQ(state.tileIndex, step.tileIndex) << step.what;
        EXPECT_EQ(state.claimsToday, step.claimsToday) << step.what;
        // With no claim made today there is nothing to wait for, so the 0 in those rows is not
        // compared.
        if (state.claimsToday > 0)
            EXPECT_EQ(DailyRewardsCalendar::SecondsToNextDay(state, step.now), step.countdownSeconds)
                << step.what;
    }
    // Eight steps try to claim and two are refused, which leaves the six that handed out tiles 0
    // to 5.
    EXPECT_EQ(Storage::GetInt(SaveKeys::TotalDailyClaimed), 6);
}

TEST_F(DailyRewardsCalendarTest, TheWeeklyChestWrapsTheCalendarToDayOne) {
    // Index 6 is the last of the seven tiles, so claiming it has to lead back to 0.
    Storage::SetInt(SaveKeys::DailyReward, 6);
    EXPECT_EQ(DailyRewardsCalendar::Claim(At(10, 8, 0)), 6);
    const DailyRewardsCalendar::State state = DailyRewardsCalendar::Load(At(10, 8, 0));
    EXPECT_EQ(state.tileIndex, 0);
    const auto labels = DailyRewardsCalendar::Labels(state);
    EXPECT_EQ(labels[0], Status::Tomorrow);
    // After the wrap the other tiles read Day and not Claimed, because a new round has begun.
    for (size_t i = 1; i < labels.size(); ++i) EXPECT_EQ(labels[i], Status::Day) << i;
}

TEST_F(DailyRewardsCalendarTest, LabelsFollowTodaysClaims) {
    struct Case {
        int tile;
        int claims;
        std::array<Status, 7> labels;
    };
    const Status D = Status::Day, T = Status::Today, M = Status::Tomorrow, C = Status::Claimed;
    // Today sits as many tiles back as there were claims: with tile 3 it is on 2 after one claim
    // and on 1 after two. Tomorrow is the tile after it, and from tile 6 it wraps to 0.
    const Case cases[] = {
        {0, 0, {T, M, D, D, D, D, D}},
        {6, 0, {M, C, C, C, C, C, T}},
        {3, 1, {C, C, T, M, D, D, D}},
        {3, 2, {C, T, M, D, D, D, D}},
    };
    for (const Case& c : cases) {
        DailyRewardsCalendar::State state;
        state.tileIndex = c.tile;
        state.claimsToday = c.claims;
        EXPECT_EQ(DailyRewardsCalendar::Labels(state), c.labels) << c.tile << " " << c.claims;
    }
}

TEST_F(DailyRewardsCalendarTest, StoredValuesOutOfRangeAreClampedAndABadDateOpensTheClaim) {
    struct Case {
        int dailyReward;
        int dailyOpened;
        const char* date;
        int tileIndex;
        int claimsToday;
    };
    // An index of 99 becomes 6 and -5 becomes 0; a count of 7 becomes 2 and -1 becomes 0. The
    // count survives only when the stored date is the day asked about, the 10th, so yesterday's
    // date resets it while the tile stays at 2.
    const Case cases[] = {
        {99, 7, "3/10/2024", 6, 2},
        {-5, -1, "3/10/2024", 0, 0},
        {2, 2, "not a date", 2, 0},  // counts as a claim two days ago
        {2, 2, "3/9/2024", 2, 0},
    };
    for (const Case& c : cases) {
        // All three keys are written for each case, so nothing is left over from the one before.
        Storage::SetInt(SaveKeys::DailyReward, c.dailyReward);
        Storage::SetInt(SaveKeys::DailyOpened, c.dailyOpened);
        Storage::SetString(SaveKeys::DailyRewardsTime, c.date);
        const DailyRewardsCalendar::State state = DailyRewardsCalendar::Load(At(10, 12, 0));
        EXPECT_EQ(state.tileIndex, c.tileIndex) << c.dailyReward << " " << c.date;
        EXPECT_EQ(state.claimsToday, c.claimsToday) << c.dailyOpened << " " << c.date;
    }
}

TEST(DailyRewardsCountdownTest, TextHasTwoDigitsPerField) {
    // 18,192 seconds in all, with each field padded to two digits. A negative time reads as zero.
    EXPECT_EQ(DailyRewardsCalendar::CountdownText(5 * 3600 + 3 * 60 + 12), "05:03:12");
    EXPECT_EQ(DailyRewardsCalendar::CountdownText(0), "00:00:00");
    EXPECT_EQ(DailyRewardsCalendar::CountdownText(-30), "00:00:00");
}

}  // namespace
}  // namespace ff::test
