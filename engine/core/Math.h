/*
 * Provides plain values and pure functions that keep no state, so they can be called from anywhere
 * in any order. The vector and colour Lerps extrapolate when t leaves 0 to 1, whereas Mathf::Lerp
 * clamps it. Conversions from float to int go through SaturatingToInt after rounding.
 */
#pragma once
// Small value types shared by every layer: 2D vectors, colours, rectangles and the
// scalar helpers the game's formulas are written with. Angles are degrees unless named *Rad.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ff {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; enough for comparing distances, provided the other side is squared
    // too.
    constexpr float SqrLength() const { return x * x + y * y; }
    // A zero vector stays zero instead of becoming NaN.
    Vec2 Normalized() const {
        float length = Length();
        // Lengths up to 1e-6 count as zero, which also keeps the division from blowing up tiny
        // vectors.
        return length > 1e-6f ? Vec2{x / length, y / length} : Vec2{};
    }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1, swapped they give -1.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Signed angle from a to b in degrees, counter-clockwise positive.
    static float SignedAngle(Vec2 a, Vec2 b) { return std::atan2(Cross(a, b), Dot(a, b)) * kRad2Deg; }
    // Turns counter-clockwise for positive angles: (1, 0) by 90 degrees gives (0, 1), up to
    // rounding.
    static Vec2 Rotate(Vec2 v, float degrees) {
        float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // "#rrggbb" or "#rrggbbaa"; anything else gives white.
    static Color FromHex(const char* hex);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;

    // All four edges belong to the rectangle, so a point on the border shared by two neighbours is
    // inside both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Overlaps(const Rect& o) const {
        // Touching counts as overlapping: spans 0 to 1 and 1 to 2 meet at 1 and pass the test.
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
};

namespace Mathf {
// The lower bound is applied last, so it wins if lo exceeds hi; a NaN value also comes out as lo.
inline float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// An empty range gives 0 instead of dividing by zero. Reversed ranges work: from 10 to 0, the
// value 7.5 gives -2.5 / -10 = 0.25.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Never overshoots for a non-negative maxDelta: with a step of 3 towards 10, 2 becomes 5 and 9
// becomes 10.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000, but never drops below
    // 1e-6, so values around zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Wraps an angle into (-180, 180].
inline float DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference, hence a correction on both sides: from 350 to 10 is
    // -340, which becomes 20. Exactly -180 becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
// Float to int that never invokes undefined behaviour: NaN gives 0, out of range saturates.
inline int SaturatingToInt(double v) {
    if (std::isnan(v)) return 0;
    // The bounds are checked before the cast, because converting an out-of-range double to int is
    // undefined.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(float v) { return SaturatingToInt(std::nearbyint(static_cast<double>(v))); }
inline int FloorToInt(float v) { return SaturatingToInt(std::floor(static_cast<double>(v))); }
inline int CeilToInt(float v) { return SaturatingToInt(std::ceil(static_cast<double>(v))); }
}  // namespace Mathf

}  // namespace ff
