/*
 * Keeps one clock and derives scaled, unscaled, real and fixed-step time from it. BeginFrame adds
 * the frame's scaled delta to an accumulator, and repeated NextFixedStep calls then pay it out in
 * fixed steps until too little is left. While a step runs, time and deltaTime answer with the
 * fixed values.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace ff {

namespace {
struct Clock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    double gameTime = 0.0;
    double unscaledGameTime = 0.0;
    double fixedGameTime = 0.0;
    double realtime = 0.0;
    double fixedAccumulator = 0.0;
    int frames = 0;
    bool inFixedStep = false;
};
Clock clock;
}  // namespace

float Time::deltaTime() { return clock.inFixedStep ? kFixedDeltaTime : clock.delta; }
float Time::unscaledDeltaTime() { return clock.unscaledDelta; }
float Time::timeScale() { return clock.scale; }
void Time::SetTimeScale(float scale) { clock.scale = std::max(0.0f, scale); }
double Time::time() { return clock.inFixedStep ? clock.fixedGameTime : clock.gameTime; }
double Time::unscaledTime() { return clock.unscaledGameTime; }
double Time::fixedTime() { return clock.fixedGameTime; }
double Time::realtimeSinceStartup() { return clock.realtime; }
int Time::frameCount() { return clock.frames; }
bool Time::inFixedTimeStep() { return clock.inFixedStep; }

void Time::Reset() { clock = Clock{}; }

// Real time never runs backwards here, and the cap is applied before the scale. After a 2 second
// stall at scale 1, realtime moves by 2 but game time by a third of a second, which gives 16 fixed
// steps from an empty accumulator.
void Time::BeginFrame(double realSeconds) {
    double interval = std::max(0.0, realSeconds - clock.realtime);
    clock.realtime = std::max(clock.realtime, realSeconds);
    clock.unscaledDelta = static_cast<float>(std::min<double>(interval, kMaximumDeltaTime));
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.gameTime += clock.delta;
    clock.unscaledGameTime += clock.unscaledDelta;
    clock.fixedAccumulator += clock.delta;
    clock.frames += 1;
}

bool Time::NextFixedStep() {
    // A small tolerance keeps 50 steps per game second despite float rounding of the deltas.
    if (clock.fixedAccumulator + 1e-6 < kFixedDeltaTime) {
        clock.inFixedStep = false;
        return false;
    }
    clock.fixedAccumulator -= kFixedDeltaTime;
    clock.fixedGameTime += kFixedDeltaTime;
    clock.inFixedStep = true;
    return true;
}

// Needed when the step loop is left before NextFixedStep has returned false.
void Time::EndFixedSteps() { clock.inFixedStep = false; }

}  // namespace ff
