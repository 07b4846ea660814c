#include "src/frame/AudioEvent.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace ff {

namespace {
// A drawn pitch this close to 0 would keep a released object for ever; clips never play that slow.
constexpr float kSlowestReleasePitch = 0.05f;
}  // namespace

float RangedFloat::PickRandom() const {
    return Random::Range(minValue, maxValue);
}

float RangedInt::PickRandom() const {
    return static_cast<float>(Random::Range(minValue, maxValue));
}

AudioSource* AudioEvent::PlayAndRelease(AudioSource* source, bool loop, bool release) {
    AudioSource* played = PlayOn(source, loop, release);
    if (played && !loop && release && played->clip()) {
        float pitch = std::max(std::fabs(played->pitch()), kSlowestReleasePitch);
        Destroy(played->gameObject(), played->clip()->length() / pitch);
    }
    return played;
}

AudioSource* SimpleAudioEvent::PlayOn(AudioSource* source, bool loop, bool /*release*/) {
    if (AudioClips.empty() || !source) return nullptr;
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
