/*
 * Converts numbers to save texts and back. FormatFloat takes the sign off, gets rounded digits and
 * an exponent from RoundedDigits, and lays them out with FixedText or ExponentText. The parsers
 * accept a text only as a whole and give nullopt for leftovers or overflow.
 */
#include "src/progress/SaveNumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ff::SaveNumberFormat {

namespace {
constexpr int kSignificantDigits = 7;

// from_chars stops at the first character it can't use, so ptr must reach the end: "12a" is
// refused, as are "+5" and " 5".
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The exact decimal digits of a positive float, rounded half away from zero to 7 significant
// digits, trailing zeros removed; exponent is the power of ten of the first digit.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal RoundedDigits(float magnitude) {
    // A float's exact expansion has fewer than 120 significant digits, so this text is exact.
    char buffer[160];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                                std::chars_format::scientific, 120);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string all;
    for (char c : text.substr(0, e)) {
        if (c != '.') all += c;
    }
    Decimal decimal{all.substr(0, kSignificantDigits), std::atoi(std::string(text.substr(e + 1)).c_str())};
    // The digits are exact, so the eighth alone decides the rounding; precision 120 ensures that
    // it exists.
    if (all[kSignificantDigits] >= '5') {
        int i = kSignificantDigits - 1;
        while (i >= 0 && decimal.digits[i] == '9') decimal.digits[i--] = '0';
        if (i >= 0) {
            ++decimal.digits[i];
        } else {
            // All seven digits were 9. 0.01f is really 0.0099999997..., so its digits become
            // 1000000 and the exponent goes from -3 to -2, which prints "0.01".
            decimal.digits.insert(decimal.digits.begin(), '1');
            decimal.digits.pop_back();
            ++decimal.exponent;
        }
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

// Digits "15" give "0.015" for exponent -2, "1.5" for 0 and "1500" for 3.
std::string FixedText(const Decimal& d) {
    if (d.exponent < 0) return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    const size_t integerDigits = static_cast<size_t>(d.exponent) + 1;
    if (d.digits.size() <= integerDigits) return d.digits + std::string(integerDigits - d.digits.size(), '0');
    return d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
}

// The exponent has a sign and at least two digits: 1e7 gives "1E+07".
std::string ExponentText(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}
}  // namespace

std::string FormatInt(int value) {
    return std::to_string(value);
}

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal too and loses its sign; RoundedDigits needs a positive value.
    if (value == 0.0f) return "0";
    const Decimal decimal = RoundedDigits(std::fabs(value));
    // Fixed notation while the exponent lies in (-5, precision), as the general format does.
    const bool fixed = decimal.exponent > -5 && decimal.exponent < kSignificantDigits;
    return (value < 0 ? "-" : "") + (fixed ? FixedText(decimal) : ExponentText(decimal));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    if (text == "NaN") return std::nanf("");
    if (text == "Infinity") return HUGE_VALF;
    if (text == "-Infinity") return -HUGE_VALF;
    // from_chars would also take spellings such as "inf" or "nan"; this filter leaves the three
    // exact words above as the only ones.
    for (char c : text) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return std::nullopt;
    }
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps it and fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // "1e50" is out of float range and gives nullopt, not infinity.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace ff::SaveNumberFormat
