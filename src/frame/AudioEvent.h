#pragma once
// Sound event assets: a set of clips with a volume and pitch range. Each play draws a clip, a
// volume and a pitch at random. SimpleAudioEvent is the one kind the game uses; its records
// come from assets/sounds/events.json.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace ff {

class AudioSource;

struct RangedFloat {
    float minValue = 0.0f;
    float maxValue = 0.0f;
    // Uniform between the two, both ends included.
    float PickRandom() const;
};

struct RangedInt {
    int minValue = 0;
    int maxValue = 0;
    // From minValue up to but not including maxValue, as a float.
    float PickRandom() const;
};

class AudioEvent {
public:
    virtual ~AudioEvent() = default;

    // Sets up and starts the source; none when there is nothing to play.
    virtual AudioSource* PlayOn(AudioSource* source, bool loop, bool release) = 0;
    virtual bool HasClips() const = 0;
    // The clips, or null when there are none.
    virtual const std::vector<AudioClipPtr>* GetClips() const = 0;

    // PlayOn, then, when not looping and `release` is set, destroys the source's whole object once
    // its clip has played out: the clip's length divided by the drawn pitch, since a slower clip
    // lasts longer. Nothing is scheduled when PlayOn played nothing.
    AudioSource* PlayAndRelease(AudioSource* source, bool loop, bool release);
};

class SimpleAudioEvent : public AudioEvent {
public:
    std::string name;
    std::vector<AudioClipPtr> AudioClips;  // picked with equal chance
    RangedFloat Volume{0.5f, 0.75f};
    RangedFloat Pitch{0.95f, 1.05f};

    // Draws, in this order: the clip, the volume, the pitch; then sets the loop flag and plays.
    AudioSource* PlayOn(AudioSource* source, bool loop, bool release) override;
    // False, with an error line, when the list is empty.
    bool HasClips() const override;
    const std::vector<AudioClipPtr>* GetClips() const override;
};

}  // namespace ff
