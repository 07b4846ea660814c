/*
 * Looks up a measured stop for a partly filled bar: the row is the segment count minus 2 and the
 * column the shots minus 1, so 2 shots of 4 read row 2, column 1, which is 0.753.
 */
#include "src/shop/AmmoBarFill.h"

#include <array>
#include <cstddef>

namespace ff::AmmoBarFill {

namespace {
// Stops for 1 to segments - 1 shots, by bars of 2 to 7 segments.
constexpr std::array<std::array<float, 6>, 6> kStops = {{
    {0.752f},
    {0.704f, 0.801f},
    {0.657f, 0.753f, 0.847f},
    {0.623f, 0.708f, 0.793f, 0.878f},
    {0.612f, 0.68f, 0.752f, 0.823f, 0.893f},
    {0.596f, 0.658f, 0.721f, 0.786f, 0.845f, 0.903f},
}};
}  // namespace

float Target(int shots, int segments) {
    if (shots >= segments) return 1.0f;
    if (shots <= 0) return 0.0f;
    // Keeps the table index in range; 3 shots of 9 segments show a full bar.
    if (segments < 2 || segments > kMaxSegments) return 1.0f;
    return kStops[static_cast<size_t>(segments - 2)][static_cast<size_t>(shots - 1)];
}

}  // namespace ff::AmmoBarFill
