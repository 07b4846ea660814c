/*
 * Supplies local wall-clock time as a count of 100-nanosecond ticks since 0001-01-01, and converts
 * ticks to and from calendar dates. NowTicks reads the system clock unless SetManual has switched
 * to a stored value, which then moves only through SetManual and AdvanceManual. Date conversions
 * go through whole days counted from 1970-01-01, shifted by kDaysToUnixEpoch to reach the tick
 * origin.
 */
#include "engine/platform/Clock.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace ff {

namespace {
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kDaysToUnixEpoch = 719'162;

bool manual = false;
int64_t manualTicks = 0;

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, which puts the leap day last and keeps the month formula
    // regular. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097
    // + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + static_cast<int64_t>(doe) - 719'468;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil. For z = 0, era is 4, doe 135080, yoe 369, doy 306 and mp 10, which
// gives d = 1, m = 1 and, with the year added back for January and February, y = 1970.
CivilDate CivilFromDays(int64_t z) {
    z += 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const unsigned doe = static_cast<unsigned>(z - era * 146'097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// Plain division rounds toward zero, which would put tick -1 on the same day as tick 0.
// FloorDiv(-7, 2) is -3 - 1 = -4.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads a whole decimal number filling the view; nullopt for anything else.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" is caught by ptr != end.
    // Overflow sets ec. A leading minus is accepted, a plus or a space is not.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
}  // namespace

int64_t Clock::NowTicks() {
    if (manual) return manualTicks;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    const time_t seconds = static_cast<time_t>(ticks / kTicksPerSecond);
    tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff includes daylight saving, so the result can jump forward or back when the local
    // offset changes.
    return ticks + (static_cast<int64_t>(local.tm_gmtoff) + kDaysToUnixEpoch * 86'400) * kTicksPerSecond;
}

void Clock::SetManual(int64_t ticks) {
    manual = true;
    manualTicks = ticks;
}

void Clock::AdvanceManual(int64_t ticks) {
    if (manual) manualTicks += ticks;
}

void Clock::UseSystemClock() {
    manual = false;
}

bool Clock::IsManual() {
    return manual;
}

std::optional<int64_t> Clock::TicksFromCivil(int year, int month, int day, int hour, int minute, int second) {
    // The month range must be tested before DaysInMonth, which indexes its table with month - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysToUnixEpoch;
    return days * kTicksPerDay + (int64_t{hour} * 3600 + minute * 60 + second) * kTicksPerSecond;
}

std::string Clock::TicksText(int64_t ticks) {
    return std::to_string(ticks);
}

std::optional<int64_t> Clock::ParseTicks(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::string Clock::ShortDate(int64_t ticks) {
    const CivilDate date = CivilFromDays(FloorDiv(ticks, kTicksPerDay) - kDaysToUnixEpoch);
    std::string year = std::to_string(date.year);
    // The size test keeps the unsigned subtraction from wrapping when the year has more than four
    // characters. Year 33 becomes "0033".
    year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');  // "yyyy" pads to four digits
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" + year;
}

std::optional<int64_t> Clock::ParseShortDate(std::string_view text) {
    const size_t first = text.find('/');
    // When the first slash is missing, npos is passed on; npos + 1 would wrap to 0 and restart the
    // search.
    const size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view monthText = text.substr(0, first);
    const std::string_view dayText = text.substr(first + 1, second - first - 1);
    const std::string_view yearText = text.substr(second + 1);
    if (monthText.size() > 2 || dayText.size() > 2 || yearText.size() != 4) return std::nullopt;
    const auto month = ParseWhole<int>(monthText);
    const auto day = ParseWhole<int>(dayText);
    const auto year = ParseWhole<int>(yearText);
    if (!month || !day || !year) return std::nullopt;
    // Signs and impossible dates get this far: "2/30/2024" parses as three numbers and is turned
    // down by the range checks in TicksFromCivil.
    return TicksFromCivil(*year, *month, *day);
}

}  // namespace ff
