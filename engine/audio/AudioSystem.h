#pragma once
// The engine system that moves every voice on by the real time between frames, at the start of
// each frame, and keeps the output's listener at the current AudioListener. Sources and listeners
// install it when they wake, so it needs no wiring; Install is idempotent. Outside headless runs
// the first install also opens the sound output (the silent device stays when none opens).
#include "engine/core/Engine.h"

namespace ff {

class AudioSystem : public EngineSystem {
public:
    static void Install();

    void OnInput() override;

private:
    double lastRealtime = 0.0;  // s since start-up at the last advance
};

}  // namespace ff
