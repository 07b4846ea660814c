#pragma once
// Frame timing. Game time (time, deltaTime) is scaled by timeScale, which is the pause: at 0 it
// stands still and no physics steps run. Real time keeps running. In headless runs real time is a
// virtual clock advanced by exactly one frame interval per frame, so runs are deterministic.
namespace ff {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // seconds of game time per physics step
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Inside FixedUpdate and physics callbacks this is the fixed step, elsewhere the frame's.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static double fixedTime();
    static double realtimeSinceStartup();
    static int frameCount();
    static bool inFixedTimeStep();

private:
    friend class Engine;
    friend class FrameClock;
    static void Reset();
    static void BeginFrame(double realSeconds);
    static bool NextFixedStep();
    static void EndFixedSteps();
};

}  // namespace ff
