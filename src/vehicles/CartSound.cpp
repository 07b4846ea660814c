/*
 * Holds one looping source from the sound manager, which Follow pauses and resumes until Stop
 * destroys it.
 */
#include "src/vehicles/CartSound.h"

#include "engine/time/Time.h"
#include "src/frame/SoundManager.h"

namespace ff {

void CartSound::Start() {
    if (source) return;
    if (SoundManager* sounds = SoundManager::Instance()) source = sounds->PlayEvent(AudioEventType::Cart_Moving, true);
}

void CartSound::Follow(bool rolling) {
    if (!source) return;
    const bool playing = rolling && Time::timeScale() != 0.0f;
    if (playing && !source->isPlaying()) {
        source->UnPause();
    } else if (!playing && source->isPlaying()) {
        source->Pause();
    }
}

void CartSound::Stop() {
    // Destroys the whole sound object; clearing the Ref lets a later Start play anew.
    if (source) Destroy(source->gameObject());
    source = nullptr;
}

}  // namespace ff
