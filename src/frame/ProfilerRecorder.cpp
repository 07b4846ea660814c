#include "src/frame/ProfilerRecorder.h"

#include "engine/render/Graphics.h"
#include "engine/time/Time.h"
#include "src/frame/DiagnosticsFrameRate.h"

namespace ff {

int ProfilerRecorder::ShownRate() const {
    return DiagnosticsFrameRate::RateRoundedUp(smoothedSeconds);
}

void ProfilerRecorder::Update() {
    DiagnosticsFrameRate::Smooth(smoothedSeconds, Time::deltaTime());
    // Read before this frame is drawn: the count of the frame drawn last.
    const int drawCalls = Graphics::DrawCallCount();
    statsText = "FPS: " + std::to_string(ShownRate()) + " (" +
                std::to_string(DiagnosticsFrameRate::RefreshRate()) +
                ")\nDraw Calls: " + std::to_string(drawCalls);
    if (value) value->text = statsText;
}

}  // namespace ff
