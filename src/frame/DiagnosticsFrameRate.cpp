#include "src/frame/DiagnosticsFrameRate.h"

#include <cmath>

#include "engine/core/Math.h"

namespace ff {

void DiagnosticsFrameRate::Smooth(float& smoothedSeconds, float stepSeconds) {
    if (!(stepSeconds > 0.0f) || !std::isfinite(stepSeconds)) return;
    smoothedSeconds += (stepSeconds - smoothedSeconds) * kSmoothing;
}

int DiagnosticsFrameRate::RateRoundedUp(float smoothedSeconds) {
    if (!(smoothedSeconds > 0.0f)) return 0;
    // The float smoothing settles a few units of the last place below a steady frame time; that
    // noise must not round a steady 60 up to 61.
    constexpr double kRoundingNoise = 1e-3;
    return Mathf::SaturatingToInt(std::ceil(1.0 / static_cast<double>(smoothedSeconds) - kRoundingNoise));
}

}  // namespace ff
