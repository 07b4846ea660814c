#pragma once
// The wall clock for stored moments: local civil time as ticks of 100 ns since 0001-01-01 00:00
// (the time zone's offset, daylight saving included, is already applied). Tests and the headless
// runner switch it to a manual clock that only moves when told to.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ff {

class Clock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    // Local time now: the system clock, or the manual value while one is set.
    static int64_t NowTicks();

    // Freezes the clock at the given local ticks until AdvanceManual, SetManual or UseSystemClock.
    static void SetManual(int64_t ticks);
    // Moves the manual clock by the ticks (negative sets it back); does nothing on the system clock.
    static void AdvanceManual(int64_t ticks);
    static void UseSystemClock();
    static bool IsManual();

    // Local ticks of a civil date and time; fields out of range give nullopt.
    static std::optional<int64_t> TicksFromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                                 int second = 0);

    // Stored moments are decimal tick texts; a text that is not a whole decimal number gives nullopt.
    static std::string TicksText(int64_t ticks);
    static std::optional<int64_t> ParseTicks(std::string_view text);

    // "en-US" short date of the day holding the ticks: "M/d/yyyy", e.g. "3/7/2024".
    static std::string ShortDate(int64_t ticks);
    // Midnight of the day written as "M/d/yyyy"; anything else gives nullopt.
    static std::optional<int64_t> ParseShortDate(std::string_view text);
};

}  // namespace ff
