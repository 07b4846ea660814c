/*
 * Installs the audio system when a source wakes, and passes Play on to the voice only while the
 * source is active and enabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ff {

void AudioSource::Awake() {
    AudioSystem::Install();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on ", gameObject()->name, " is disabled or inactive and cannot play");
        return;
    }
    voice.Play();
}

}  // namespace ff
