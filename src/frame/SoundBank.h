#pragma once
// Every sound of the game: the clips from the synthesiser presets in assets/sounds/presets/
// (read at load time, each rendered when first played), the event table (assets/sounds/events.json: clips,
// volume and pitch range of each AudioEventType) and the named sounds (assets/sounds/named.json). Bad data is
// logged and replaced by something safe: a missing clip by a short blip, a bad range by the default.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SynthBank.h"
#include "src/frame/AudioEvent.h"
#include "src/frame/AudioEventType.h"

namespace ff {

// A named sound as authored: the record the sound service makes its sources from.
struct NamedSoundDef {
    std::string name;
    std::string clip;  // preset name in the synthesiser bank
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

class SoundBank {
public:
    static constexpr const char* kFolder = "assets/sounds";

    // Loaded on first use and kept for the whole run.
    static const SoundBank& Shared();

    // Loads presets, events and named sounds from a folder laid out like kFolder.
    void Load(const std::string& folder);

    // Never null: a type without data has an event with no clips.
    const std::shared_ptr<SimpleAudioEvent>& Event(AudioEventType type) const;
    const std::vector<NamedSoundDef>& NamedSounds() const { return namedSounds; }
    const NamedSoundDef* FindNamedSound(const std::string& name) const;
    // The first clip of a preset; a short blip (logged) for an unknown name.
    AudioClipPtr Clip(const std::string& preset) const;
    const SynthBank& Presets() const { return presets; }
    // Every clip of an event or of a named sound, by its name; empty when neither exists.
    std::vector<AudioClipPtr> ClipsOf(const std::string& eventOrSoundName) const;

private:
    void LoadEvents(const std::string& path);
    void LoadNamedSounds(const std::string& path);
    std::vector<AudioClipPtr> ClipsForPreset(const std::string& preset, const std::string& user) const;

    SynthBank presets;
    std::array<std::shared_ptr<SimpleAudioEvent>, kAudioEventTypeCount> events;
    std::vector<NamedSoundDef> namedSounds;
};

// Writes every clip of an event or named sound into one WAV file (variants one after another,
// a short silence between); false with a log line for an unknown name or an unwritable path.
bool WriteSoundWav(const std::string& eventOrSoundName, const std::string& path);

}  // namespace ff
