/*
 * Draws values from one generator shared by the whole process, so reseeding restarts the sequence
 * for all callers.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace ff {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(20261230);
    return generator;
}
}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

float Random::Range(float a, float b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    // The distribution excludes its upper end, so that end is moved one double above b to make b
    // reachable; the clamp catches float rounding.
    std::uniform_real_distribution<double> distribution(a, std::nextafter(static_cast<double>(b), 1e300));
    return std::clamp(static_cast<float>(distribution(Generator())), a, b);
}

int Random::Range(int a, int b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    // Both ends are inclusive here, so Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(a, b - 1);
    return distribution(Generator());
}

float Random::value() { return Range(0.0f, 1.0f); }

Vec2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 2.0f * kPi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

bool Random::Chance(float probability) { return value() < probability; }

}  // namespace ff
