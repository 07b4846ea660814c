/*
 * Loads the game's sounds from a folder and answers lookups by event type or by name. Load reads
 * the synth presets, then the events, whose clips are resolved at once, then the named sounds,
 * whose preset is resolved only when asked for. Bad data is logged and replaced by a default or
 * skipped, so loading carries on past a faulty entry. WriteSoundWav uses the shared bank to write
 * the clips of one event or named sound to a file.
 */
#include "src/frame/SoundBank.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/Synth.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

namespace ff {

using nlohmann::json;

namespace {

constexpr float kWavGapSeconds = 0.3f;

// A failed read gives a null json, which the callers' is_object test turns into their "no list"
// case.
json ReadJsonFile(const std::string& path) {
    std::string problem;
    std::optional<json> parsed = DataFile::LoadJson(path, problem);
    if (!parsed) {
        Log::Error("Sounds: ", path, " ", problem);
        return json();
    }
    return std::move(*parsed);
}

// A [min, max] pair within [lo, hi]; anything else keeps `range` and logs.
void ReadRange(const json& entry, const char* key, float lo, float hi, const std::string& owner,
               RangedFloat& range) {
    // A missing key keeps the range without a log line; only a present but unusable value is
    // reported.
    if (!entry.contains(key)) return;
    const json& value = entry.at(key);
    bool valid = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
    if (valid) {
        float a = value[0].get<float>(), b = value[1].get<float>();
        // Both ends must fit before either is stored: a volume of [0.5, 1.2] breaks the limit of
        // 1, so the whole pair is refused and the earlier range stays.
        valid = std::isfinite(a) && std::isfinite(b) && a >= lo && b >= lo && a <= hi && b <= hi;
        if (valid) {
            range = {a, b};
            return;
        }
    }
    Log::Error("Sounds: ", owner, " has a bad ", key, " range (", value.type_name(),
               ", expected [min, max] from ", lo, " to ", hi, "); using ", range.minValue, " to ",
               range.maxValue);
}

// Reads one number with both limits allowed. A pitch of 5 against a limit of 3 is logged and gives
// the fallback, not 3: values are never clamped.
float ReadLevel(const json& entry, const char* key, float fallback, float lo, float hi,
                const std::string& owner) {
    if (!entry.contains(key)) return fallback;
    const json& value = entry.at(key);
    if (value.is_number() && std::isfinite(value.get<float>()) && value.get<float>() >= lo &&
        value.get<float>() <= hi) {
        return value.get<float>();
    }
    Log::Error("Sounds: ", owner, " has a bad ", key, " (", value.type_name(), ", expected a number from ",
               lo, " to ", hi, "); using ", fallback);
    return fallback;
}

// A missing key gives the fallback silently; a value of another type gives it with a log line.
std::string ReadText(const json& entry, const char* key, const std::string& fallback,
                     const std::string& owner) {
    if (!entry.contains(key)) return fallback;
    if (entry.at(key).is_string()) return entry.at(key).get<std::string>();
    Log::Error("Sounds: ", owner, " has a bad ", key, " (", entry.at(key).type_name(),
               ", expected a text); using \"", fallback, "\"");
    return fallback;
}

// Only a JSON true or false counts: a 1 is logged and read as false.
bool ReadFlag(const json& entry, const char* key, const std::string& owner) {
    if (!entry.contains(key)) return false;
    if (entry.at(key).is_boolean()) return entry.at(key).get<bool>();
    Log::Error("Sounds: ", owner, " has a bad ", key, " (", entry.at(key).type_name(),
               ", expected true or false); using false");
    return false;
}

}  // namespace

// The bank is loaded on the first call and is const from then on, so later edits to the files have
// no effect on it while the program runs.
const SoundBank& SoundBank::Shared() {
    static const SoundBank bank = [] {
        SoundBank loaded;
        loaded.Load(kFolder);
        return loaded;
    }();
    return bank;
}

// The presets must come first, because LoadEvents copies their clips into the events straight
// away. Starting from a new SynthBank drops the presets of an earlier load.
void SoundBank::Load(const std::string& folder) {
    presets = SynthBank();
    presets.LoadFolder(folder + "/presets");
    LoadEvents(folder + "/events.json");
    LoadNamedSounds(folder + "/named.json");
}

// Never returns an empty list: an unknown preset, or one without clips, yields a single fallback
// blip. Clip relies on this when it takes the front element. The user argument only names the
// culprit in the log.
std::vector<AudioClipPtr> SoundBank::ClipsForPreset(const std::string& preset,
                                                    const std::string& user) const {
    const auto& clips = presets.Clips(preset);
    if (!clips.empty()) return clips;
    Log::Error("Sounds: ", user, " names the unknown preset \"", preset, "\"; using a default blip");
    return {Synth::FallbackBlip(preset)};
}

void SoundBank::LoadEvents(const std::string& path) {
    // Every slot gets a fresh event before the file is read, so an early return below still leaves
    // each type with an event that has no clips, and the code further down can use the slots
    // without a null test.
    for (int i = 0; i < kAudioEventTypeCount; ++i) {
        events[i] = std::make_shared<SimpleAudioEvent>();
        events[i]->name = std::string(AudioEventTypeName(static_cast<AudioEventType>(i)));
    }
    json file = ReadJsonFile(path);
    if (!file.is_object() || !file.contains("events") || !file.at("events").is_array()) {
        Log::Error("Sounds: ", path, " holds no \"events\" list; every event plays nothing");
        return;
    }
    std::set<int> seen;
    const json& entries = file.at("events");
    for (size_t i = 0; i < entries.size(); ++i) {
        const json& entry = entries[i];
        // An entry that is not an object gets an empty name and goes through the same name check
        // as the others.
        std::string name = entry.is_object() ? ReadText(entry, "name", "", path) : std::string();
        auto type = AudioEventTypeFromName(name);
        if (!type) {
            Log::Error("Sounds: ", path, " events[", i, "] names no known event (\"", name, "\")");
            continue;
        }
        int index = static_cast<int>(*type);
        // The type is marked as seen before its clips are read, so an entry whose clips are all
        // refused still counts as listed and is not reported as missing at the end.
        if (!seen.insert(index).second) {
            Log::Error("Sounds: ", path, " lists ", name, " twice; the first entry is kept");
            continue;
        }
        SimpleAudioEvent& event = *events[index];
        const json clipNames = entry.contains("clips") ? entry.at("clips") : json::array();
        // A single value is treated as a list of one: "clips": "hit" is read as ["hit"]. A missing
        // key gives an empty list, so the event stays without clips.
        for (const json& preset : clipNames.is_array() ? clipNames : json::array({clipNames})) {
            if (!preset.is_string()) {
                Log::Error("Sounds: ", name, " has a clip that is not a preset name (", preset.type_name(),
                           ")");
                continue;
            }
            auto clips = ClipsForPreset(preset.get<std::string>(), name);
            // One preset can bring several clips, and all of them join the event's list.
            event.AudioClips.insert(event.AudioClips.end(), clips.begin(), clips.end());
        }
        ReadRange(entry, "volume", 0.0f, 1.0f, name, event.Volume);
        ReadRange(entry, "pitch", 0.05f, 3.0f, name, event.Pitch);
    }
    std::string missing;
    for (int i = 0; i < kAudioEventTypeCount; ++i) {
        // The names are joined for a single log line, with the separator added only from the
        // second name on.
        if (!seen.count(i)) missing += (missing.empty() ? "" : ", ") + events[i]->name;
    }
    if (!missing.empty()) Log::Error("Sounds: ", path, " has no entry for ", missing, "; they play nothing");
}

void SoundBank::LoadNamedSounds(const std::string& path) {
    // Cleared before reading, so a failed load leaves no named sounds instead of those from an
    // earlier one.
    namedSounds.clear();
    json file = ReadJsonFile(path);
    if (!file.is_object() || !file.contains("sounds") || !file.at("sounds").is_array()) {
        Log::Error("Sounds: ", path, " holds no \"sounds\" list; there are no named sounds");
        return;
    }
    const json& entries = file.at("sounds");
    for (size_t i = 0; i < entries.size(); ++i) {
        const json& entry = entries[i];
        if (!entry.is_object() || !entry.contains("name") || !entry.at("name").is_string()) {
            Log::Error("Sounds: ", path, " sounds[", i, "] is a named sound without a name");
            continue;
        }
        NamedSoundDef sound;
        sound.name = entry.at("name").get<std::string>();
        // Without a "clip" key the sound's own name serves as the preset name: an entry with only
        // the name "wind" uses the preset "wind".
        sound.clip = ReadText(entry, "clip", sound.name, sound.name);
        // The defaults for volume and pitch are the ones NamedSoundDef starts with.
        sound.volume = ReadLevel(entry, "volume", sound.volume, 0.0f, 1.0f, sound.name);
        sound.pitch = ReadLevel(entry, "pitch", sound.pitch, 0.05f, 3.0f, sound.name);
        sound.loop = ReadFlag(entry, "loop", sound.name);
        namedSounds.push_back(sound);
    }
}

const std::shared_ptr<SimpleAudioEvent>& SoundBank::Event(AudioEventType type) const {
    static const std::shared_ptr<SimpleAudioEvent> kSilent = std::make_shared<SimpleAudioEvent>();
    int index = static_cast<int>(type);
    return index >= 0 && index < kAudioEventTypeCount && events[index] ? events[index] : kSilent;
}

// The first match wins when a name is listed twice. The pointer leads into namedSounds and is
// valid only until the next Load.
const NamedSoundDef* SoundBank::FindNamedSound(const std::string& name) const {
    for (const auto& sound : namedSounds) {
        if (sound.name == name) return &sound;
    }
    return nullptr;
}

AudioClipPtr SoundBank::Clip(const std::string& preset) const {
    return ClipsForPreset(preset, preset).front();
}

std::vector<AudioClipPtr> SoundBank::ClipsOf(const std::string& eventOrSoundName) const {
    // Event names go first, so a named sound that shares a name with an event cannot be reached
    // here.
    if (auto type = AudioEventTypeFromName(eventOrSoundName)) return Event(*type)->AudioClips;
    if (const NamedSoundDef* sound = FindNamedSound(eventOrSoundName)) return {Clip(sound->clip)};
    return {};
}

// Returns false when there are no clips to write or when writing the file fails.
bool WriteSoundWav(const std::string& eventOrSoundName, const std::string& path) {
    auto clips = SoundBank::Shared().ClipsOf(eventOrSoundName);
    if (clips.empty()) {
        Log::Error("Sounds: no event or named sound is called \"", eventOrSoundName, "\"");
        return false;
    }
    if (!WriteWav(clips, kWavGapSeconds, path)) return false;
    Log::Info("Sounds: wrote ", clips.size(), " clip(s) of ", eventOrSoundName, " to ", path);
    return true;
}

}  // namespace ff
