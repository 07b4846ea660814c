#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace ff {

void AudioSystem::Install() {
    static AudioSystem system;
    static bool outputTried = false;
    Engine::AddSystem(&system);
    // Voices started from now on count from this frame, not from whenever the system last ran.
    system.lastRealtime = Time::realtimeSinceStartup();
    // Headless runs stay silent and deterministic; a windowed game opens its output once.
    if (!outputTried && !Engine::IsHeadless()) {
        outputTried = true;
        if (!AudioDevice::HasOutput()) AudioDevice::Open();
    }
}

void AudioSystem::OnInput() {
    // Real time rather than the frame step: the step is capped after a hitch, the output is not.
    const double now = Time::realtimeSinceStartup();
    AudioDevice::Advance(static_cast<float>(std::max(now - lastRealtime, 0.0)));
    lastRealtime = now;
    if (AudioListener* listener = AudioListener::Current()) {
        AudioDevice::SetListenerPosition(listener->transform()->position());
    }
}

}  // namespace ff
