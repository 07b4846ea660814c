/*
 * Smooths the frame time every frame, even without a text, and shows it as a rate.
 */
#include "src/frame/ShowFPS.h"

#include <string>

#include "engine/time/Time.h"
#include "src/frame/DiagnosticsFrameRate.h"

namespace ff {

void ShowFPS::Update() {
    DiagnosticsFrameRate::Smooth(deltaTime, Time::deltaTime());
    if (fpsText) fpsText->text = "FPS: " + std::to_string(DiagnosticsFrameRate::RateRoundedUp(deltaTime));
}

}  // namespace ff
