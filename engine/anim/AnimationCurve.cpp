/*
 * Finds the pair of keys around a time and blends them by the curve's interpolation, taking the
 * slopes of smooth curves from Tangent.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace ff {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // upper_bound gives the first key later than time, so i is the last key at or before it; of
    // keys with equal times the later one wins.
    size_t i = static_cast<size_t>(next - keys.begin()) - 1;
    const Keyframe& a = keys[i];
    const Keyframe& b = keys[i + 1];
    float span = b.time - a.time;
    if (interpolation == CurveInterpolation::Step || span <= 0.0f) return a.value;
    float u = (time - a.time) / span;
    if (interpolation == CurveInterpolation::Linear) return a.value + (b.value - a.value) * u;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return h00 * a.value + h10 * span * Tangent(i) + h01 * b.value + h11 * span * Tangent(i + 1);
}

// Slope in value per second between the two neighbours; Evaluate multiplies it by span because its
// u runs from 0 to 1.
float AnimationCurve::Tangent(size_t index) const {
    if (index == 0 || index + 1 >= keys.size()) return 0.0f;
    float span = keys[index + 1].time - keys[index - 1].time;
    return span > 0.0f ? (keys[index + 1].value - keys[index - 1].value) / span : 0.0f;
}

}  // namespace ff
