/*
 * Keeps the calendar's progress in four stored keys and derives the labels and the countdown from
 * it. Load turns the keys into a clamped State and resets the claims of a past day, Claim works on
 * a freshly loaded State and writes all four keys, and Labels and SecondsToNextDay take a State
 * without touching storage. Days are compared as midnights in clock ticks, so the hour of a claim
 * has no effect.
 */
#include "src/menus/DailyRewardsCalendar.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/platform/Clock.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
int64_t MidnightOf(int64_t ticks) {
    // Formatting to a date and parsing it back drops the time of day; if parsing fails, the
    // remainder of a division by one day is cut off instead.
    return Clock::ParseShortDate(Clock::ShortDate(ticks)).value_or(ticks - ticks % Clock::kTicksPerDay);
}

int64_t StoredClaimDay(int64_t nowTicks) {
    if (Storage::HasKey(SaveKeys::DailyRewardsTime)) {
        if (auto day = Clock::ParseShortDate(Storage::GetString(SaveKeys::DailyRewardsTime))) return *day;
    }
    // Two days back passes Load's test for a new day.
    return MidnightOf(nowTicks - 2 * Clock::kTicksPerDay);
}
}  // namespace

DailyRewardsCalendar::State DailyRewardsCalendar::Load(int64_t nowTicks) {
    State state;
    state.tileIndex = std::clamp(Storage::GetInt(SaveKeys::DailyReward), 0, kDays - 1);
    state.claimsToday = std::clamp(Storage::GetInt(SaveKeys::DailyOpened), 0, kClaimsPerDay);
    state.totalClaimed = std::max(0, Storage::GetInt(SaveKeys::TotalDailyClaimed));
    state.lastClaimDay = StoredClaimDay(nowTicks);
    // A day earlier than the last claim (the clock set back) is not a new day.
    if (MidnightOf(nowTicks) - state.lastClaimDay >= Clock::kTicksPerDay && state.claimsToday != 0) {
        state.claimsToday = 0;
        Storage::SetInt(SaveKeys::DailyOpened, 0);
    }
    return state;
}

std::optional<int> DailyRewardsCalendar::Claim(int64_t nowTicks) {
    const State state = Load(nowTicks);
    if (state.claimsToday >= kClaimsPerDay) return std::nullopt;
    const int claimed = state.tileIndex;
    // Tile 6 leads to (6 + 1) % 7 = 0, the first day again.
    Storage::SetInt(SaveKeys::DailyReward, (claimed + 1) % kDays);
    Storage::SetInt(SaveKeys::DailyOpened, state.claimsToday + 1);
    // The stored day never moves back, so a clock set back cannot open tomorrow's claim early.
    const int64_t day = std::max(MidnightOf(nowTicks), state.lastClaimDay);
    Storage::SetString(SaveKeys::DailyRewardsTime, Clock::ShortDate(day));
    Storage::SetInt(SaveKeys::TotalDailyClaimed, state.totalClaimed + 1);
    return claimed;
}

std::array<DailyRewardsCalendar::Status, DailyRewardsCalendar::kDays> DailyRewardsCalendar::Labels(
    const State& state) {
    std::array<Status, kDays> labels{};
    const int t = state.tileIndex;
    for (int i = 0; i < kDays; ++i) labels[static_cast<size_t>(i)] = i < t ? Status::Claimed : Status::Day;
    auto set = [&labels](int tile, Status status) {
        if (tile >= 0 && tile < kDays) labels[static_cast<size_t>(tile)] = status;
    };
    // Claim has already moved the tile on, so the labels step back by the claims made. With tile 3
    // and two claims, tile 1 is Today, tile 2 Tomorrow, tile 0 stays Claimed and tiles 3 to 6 stay
    // Day. After a wrap to tile 0 the indexes below 0 are skipped by set.
    switch (state.claimsToday) {
        case 0:
            set(t, Status::Today);
            set(t == kDays - 1 ? 0 : t + 1, Status::Tomorrow);
            break;
        case 1:
            set(t - 1, Status::Today);
            set(t, Status::Tomorrow);
            break;
        case 2:
            set(t - 2, Status::Today);
            set(t - 1, Status::Tomorrow);
            break;
        default:
            break;
    }
    return labels;
}

int64_t DailyRewardsCalendar::SecondsToNextDay(const State& state, int64_t nowTicks) {
    // With today's date stored, 18:00 leaves 21600 s; once that day has passed the value is
    // negative and is clamped to 0.
    const int64_t left = state.lastClaimDay + Clock::kTicksPerDay - nowTicks;
    return std::clamp<int64_t>(left / Clock::kTicksPerSecond, 0,
                               Clock::kTicksPerDay / Clock::kTicksPerSecond);
}

std::string DailyRewardsCalendar::CountdownText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char text[32];
    // Hours are not wrapped at a day: 86400 s prints 24:00:00.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace ff
