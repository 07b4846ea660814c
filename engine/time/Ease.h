#pragma once
// Easing curves: map linear progress t in [0, 1] to eased progress (back and elastic overshoot).
namespace ff {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

float EvaluateEase(Ease ease, float t);

}  // namespace ff
