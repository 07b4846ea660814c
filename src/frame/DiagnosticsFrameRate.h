#pragma once
// The frame-rate readout shared by the diagnostics overlays: a smoothed frame time and the rate
// it gives.
namespace ff {

class DiagnosticsFrameRate {
public:
    static constexpr float kSmoothing = 0.1f;  // share of each new frame step
    // The engine cannot query the display's refresh rate; desktop and phone screens run at 60 Hz.
    static constexpr int kRefreshRate = 60;

    // smoothed += (step - smoothed) x 0.1, in seconds. A step of 0 or less (game time paused) says
    // nothing about the frame rate and is skipped, so the readout holds its last value.
    static void Smooth(float& smoothedSeconds, float stepSeconds);
    // 1 / smoothed, rounded up; 0 until a frame was measured.
    static int RateRoundedUp(float smoothedSeconds);
    // The screen's refresh rate.
    static int RefreshRate() { return kRefreshRate; }
};

}  // namespace ff
