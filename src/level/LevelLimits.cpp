/*
 * Words a range for error messages.
 */
#include "src/level/LevelLimits.h"

#include <charconv>

namespace ff {

namespace {
std::string Shortest(float value) {
    char text[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float:
    // 0.1f gives "0.1".
    auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed);
    return std::string(text, written.ptr);
}
}  // namespace

std::string ValueRange::Describe(const char* noun) const {
    return std::string("a ") + noun + " from " + Shortest(low) + " to " + Shortest(high);
}

}  // namespace ff
