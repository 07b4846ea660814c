#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace ff {

void AudioSystem::Install() {
    static AudioSystem system;
    static bool outputTried = false;
    Engine::AddSystem(&system);
    // Headless runs stay silent and deterministic; a windowed game opens its output once.
    if (!outputTried && !Engine::IsHeadless()) {
        outputTried = true;
        if (!AudioDevice::HasOutput()) AudioDevice::Open();
    }
}

void AudioSystem::OnInput() {
    AudioDevice::Advance(Time::unscaledDeltaTime());
    if (AudioListener* listener = AudioListener::Current()) {
        AudioDevice::SetListenerPosition(listener->transform()->position());
    }
}

}  // namespace ff
