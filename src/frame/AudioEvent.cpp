/*
 * Plays sound events with random variation: PlayAndRelease leaves the choice of clip and the start
 * to the subclass's PlayOn, then schedules the end of the source's object if asked. The ranges
 * supply the random volume and pitch.
 */
#include "src/frame/AudioEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace ff {

float RangedFloat::PickRandom() const {
    return Random::Range(minValue, maxValue);
}

float RangedInt::PickRandom() const {
    return static_cast<float>(Random::Range(minValue, maxValue));
}

AudioSource* AudioEvent::PlayAndRelease(AudioSource* source, bool loop, bool release) {
    AudioSource* played = PlayOn(source, loop, release);
    // A looping source has no natural end, so it is left alive even when release is set.
    if (played && !loop && release) Destroy(played->gameObject(), played->playSeconds());
    return played;
}

AudioSource* SimpleAudioEvent::PlayOn(AudioSource* source, bool loop, bool /*release*/) {
    if (AudioClips.empty() || !source) return nullptr;
    // The integer range leaves out its upper end: three clips give 0, 1 or 2. The empty test above
    // keeps the range from being empty.
    source->SetClip(AudioClips[Random::Range(0, static_cast<int>(AudioClips.size()))]);
    source->SetVolume(Volume.PickRandom());
    source->SetPitch(Pitch.PickRandom());
    source->SetLoop(loop);
    source->Play();
    return source;
}

bool SimpleAudioEvent::HasClips() const {
    if (!AudioClips.empty()) return true;
    Log::Error("There are NO Audio Clips in the AudioEvent Scriptable Object!");
    return false;
}

const std::vector<AudioClipPtr>* SimpleAudioEvent::GetClips() const {
    return AudioClips.empty() ? nullptr : &AudioClips;
}

}  // namespace ff
