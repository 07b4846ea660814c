#pragma once
// The rules of the seven-day reward calendar, over the stored keys and a clock passed in: which
// tile is next, how many claims today has seen, when a new calendar day opens the next claim (at
// local midnight, not 24 h after a claim) and what each tile's label says. Stored values out of
// range are clamped; a clock set back never opens a claim early, never allows a third claim in a
// day and never shows a countdown longer than a day.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ff {

class DailyRewardsCalendar {
public:
    static constexpr int kDays = 7;
    static constexpr int kWeeklyChestTile = 6;  // day 7 opens the weekly chest
    static constexpr int kClaimsPerDay = 2;     // today's reward, then the next day's for an ad

    enum class Status { Day = 0, Today = 1, Tomorrow = 2, Claimed = 3 };

    struct State {
        int tileIndex = 0;         // tile claimed next, 0..6
        int claimsToday = 0;       // 0..2
        int64_t lastClaimDay = 0;  // local ticks of the midnight of the last claim's day
        int totalClaimed = 0;
    };

    // Reads the keys and opens a new day when the calendar date has moved on since the last
    // claim (storing the reset). A date that is absent or unreadable counts as two days ago.
    static State Load(int64_t nowTicks);
    // Claims the next tile: advances it (7 wraps to day 1), counts the claim and stores the day.
    // None when today's two claims are spent.
    static std::optional<int> Claim(int64_t nowTicks);

    // Each tile's label: claimed ones, the plain days, and Today and Tomorrow by today's claims.
    static std::array<Status, kDays> Labels(const State& state);
    // Whole seconds until the next claim opens: to the midnight after the last claim's day,
    // within 0..86400 whatever the clock says.
    static int64_t SecondsToNextDay(const State& state, int64_t nowTicks);
    // "hh:mm:ss", each field with at least two digits.
    static std::string CountdownText(int64_t seconds);
};

}  // namespace ff
