/*
 * Checks the conversion between calendar dates, tick counts and their texts, and the switch
 * between the system clock and a manual one. Conversions that can fail return an empty optional.
 * The clock mode is shared, so a test that sets it must switch back.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace ff {
namespace {

TEST(Clock, CivilDatesMapToTicksSinceYearOne) {
    EXPECT_EQ(Clock::TicksFromCivil(1, 1, 1), 0);
    // 1970 begins 719162 days after the start of year 1: 719162 * 86400 seconds * 10000000 ticks.
    EXPECT_EQ(Clock::TicksFromCivil(1970, 1, 1), 621'355'968'000'000'000);
    EXPECT_EQ(Clock::TicksFromCivil(2024, 2, 29, 12, 30, 15),
              *Clock::TicksFromCivil(2024, 2, 29) + (12 * 3600 + 30 * 60 + 15) * Clock::kTicksPerSecond);
    // Impossible dates are refused, not rolled over into the next month, year or day.
    EXPECT_FALSE(Clock::TicksFromCivil(2023, 2, 29));
    EXPECT_FALSE(Clock::TicksFromCivil(2024, 13, 1));
    EXPECT_FALSE(Clock::TicksFromCivil(2024, 1, 1, 24));
}

TEST(Clock, ShortDateIsUsEnglishAndReadsBack) {
    struct Case {
        int year, month, day;
        const char* text;
    };
    for (const Case c : {Case{2024, 3, 7, "3/7/2024"}, Case{1999, 12, 31, "12/31/1999"},
                         Case{2000, 2, 29, "2/29/2000"}, Case{1, 1, 1, "1/1/0001"}}) {
        const int64_t midnight = *Clock::TicksFromCivil(c.year, c.month, c.day);
        // The last tick of the day must still give that day's date, while parsing returns its
        // midnight.
        EXPECT_EQ(Clock::ShortDate(midnight + Clock::kTicksPerDay - 1), c.text);
        EXPECT_EQ(Clock::ParseShortDate(c.text), midnight);
    }
    for (const char* bad :
         {"", "3/7", "3-7-2024", "13/1/2024", "2/30/2024", "3/7/24", "a/b/cdef", "3/7/2024 "}) {
        EXPECT_FALSE(Clock::ParseShortDate(bad)) << bad;
    }
}

TEST(Clock, TickTextsThatAreNotWholeNumbersCountAsAbsent) {
    // Too large for a double to hold exactly, so a detour through floating point would lose the
    // final 1.
    EXPECT_EQ(Clock::ParseTicks(Clock::TicksText(638'000'000'000'000'001)), 638'000'000'000'000'001);
    for (const char* bad : {"", "12a", " 12", "1.5", "99999999999999999999"})
        EXPECT_FALSE(Clock::ParseTicks(bad));
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    Clock::SetManual(1000);
    EXPECT_TRUE(Clock::IsManual());
    EXPECT_EQ(Clock::NowTicks(), 1000);
    Clock::AdvanceManual(-400);
    EXPECT_EQ(Clock::NowTicks(), 600);
    // The system clock test below relies on this switch back.
    Clock::UseSystemClock();
    EXPECT_FALSE(Clock::IsManual());
    Clock::AdvanceManual(5);  // ignored on the system clock
}

TEST(Clock, SystemClockGivesLocalTime) {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0. Seconds can read 60 in a leap second, hence the
    // cap at 59.
    const int64_t expected = *Clock::TicksFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                    local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
    // Five seconds cover the time between the two readings; rounding to double costs far less than
    // that.
    EXPECT_NEAR(static_cast<double>(Clock::NowTicks()), static_cast<double>(expected),
                5.0 * Clock::kTicksPerSecond);
}

}  // namespace
}  // namespace ff
