#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace ff {

void AudioSystem::Install() {
    static AudioSystem system;
    Engine::AddSystem(&system);
}

void AudioSystem::OnInput() {
    AudioDevice::Advance(Time::unscaledDeltaTime());
    if (AudioListener* listener = AudioListener::Current()) {
        AudioDevice::SetListenerPosition(listener->transform()->position());
    }
}

}  // namespace ff
