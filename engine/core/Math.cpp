/*
 * Parses hex colour strings into float channels, falling back to white on malformed input.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace ff {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::FromHex(const char* hex) {
    if (hex == nullptr || hex[0] != '#') return White();
    size_t digits = std::strlen(hex + 1);
    if (digits != 6 && digits != 8) return White();
    // Alpha stays 1 when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < digits / 2; ++i) {
        int hi = HexDigit(hex[1 + i * 2]), lo = HexDigit(hex[2 + i * 2]);
        if (hi < 0 || lo < 0) return White();
        // Two digits make one byte: "80" gives 8 * 16 + 0 = 128, then 128 / 255, about 0.502.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace ff
