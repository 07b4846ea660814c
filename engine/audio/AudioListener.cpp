/*
 * Keeps the enabled listeners in a list whose last entry is in use, so disabling the newest hands
 * over to the one enabled before it.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace ff {

namespace {
std::vector<AudioListener*> enabledListeners;  // in the order they were enabled
}

AudioListener* AudioListener::Current() {
    return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

void AudioListener::OnEnable() {
    AudioSystem::Install();
    enabledListeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(enabledListeners, this);
}

AudioListener::~AudioListener() {
    // Leaves no dangling pointer; erasing an absent listener does nothing.
    std::erase(enabledListeners, this);
}

}  // namespace ff
