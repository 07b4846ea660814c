#pragma once
// Number texts of the save entry, "en-US" whatever the C locale: ints in plain decimal, floats in
// the general format with at most 7 significant digits ("0.6666667", "1E-05", "1.234568E+07").
// The float form is a stored format that older saves use, so it never changes; it keeps 7 digits,
// so a float needing 8 or 9 digits reads back as the nearest 7-digit value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ff::SaveNumberFormat {

std::string FormatInt(int value);
std::string FormatFloat(float value);

// Whole texts only: no spaces, no trailing characters; out-of-range or malformed gives nullopt.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// Invariant format ("." decimal point, optional exponent), plus the texts FormatFloat writes
// for infinities and NaN.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace ff::SaveNumberFormat
