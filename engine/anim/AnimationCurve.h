#pragma once
// A float keyframe curve of an animation clip. Times are seconds from the clip's start;
// before the first key and after the last the curve holds the end values.
#include <cstddef>
#include <vector>

namespace ff {

enum class CurveInterpolation {
    Linear,  // straight lines between keys
    Step,    // a key's value holds until the next key (sprite swaps, active flags)
    Smooth,  // cubic Hermite through the keys, tangents from the neighbours, flat at the ends
};

struct Keyframe {
    float time = 0.0f;  // s
    float value = 0.0f;
};

class AnimationCurve {
public:
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<Keyframe> keys;  // ascending times

    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

private:
    float Tangent(std::size_t index) const;
};

}  // namespace ff
