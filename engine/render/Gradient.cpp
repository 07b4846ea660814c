/*
 * Clamps the time and blends the two keys around it; before the first and after the last key the
 * end colours hold.
 */
#include "engine/render/Gradient.h"

namespace ff {

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    t = Mathf::Clamp01(t);
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            // With keys at 0.2 and 0.6, t = 0.3 gives (0.3 - 0.2) / 0.4 = 0.25.
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return Color::Lerp(keys[i - 1].color, keys[i].color, f);
        }
    }
    return keys.back().color;
}

}  // namespace ff
