/*
 * Evaluates easing curves from a few base functions. Most families define the In curve and get Out
 * by mirroring it as 1 - in(1 - t); elastic and bounce start from Out instead. InOut joins two
 * half-size copies of an In curve at t = 0.5.
 */
#include "engine/time/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace ff {

namespace {
constexpr float kBack = 1.70158f;
// InOut halves the curve and its overshoot with it; the larger constant makes up for that, so both
// back curves dip to about -0.1.
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // Each arc is a parabola with its lowest point at centre / d. As n equals d squared,
    // neighbouring arcs meet at 1: at t = 1 / d the second gives 0.25 + 0.75.
    auto arc = [&](float centre, float floor) {
        float x = t - centre / d;
        return n * x * x + floor;
    };
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float OutElastic(float t) {
    // The formula ends near 1.0005 at t = 1, so the ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

// With InQuad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f; }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
// The power alone would start at about 0.001 instead of 0.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float InBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float InElastic(float t) { return 1.0f - OutElastic(1.0f - t); }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InBackForInOut(float t) { return t * t * ((kBackInOut + 1.0f) * t - kBackInOut); }
}  // namespace

float EvaluateEase(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return 1.0f - InQuad(1.0f - t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return 1.0f - InCubic(1.0f - t);
        case Ease::InOutCubic: return InOut(InCubic, t);
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return 1.0f - InSine(1.0f - t);
        case Ease::InOutSine: return InOut(InSine, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return 1.0f - InExpo(1.0f - t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1.0f - InBack(1.0f - t);
        case Ease::InOutBack: return InOut(InBackForInOut, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(InElastic, t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(InBounce, t);
    }
    // A value outside the enum falls through to linear.
    return t;
}

}  // namespace ff
