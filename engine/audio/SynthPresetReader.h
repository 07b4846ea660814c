#pragma once
// Reads synthesiser recipes from JSON. Strict: an unknown key, a wrong type or a value out of its
// range throws SynthPresetError naming the field, so a typo in a preset is reported, not ignored.
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/SynthPatch.h"
#include "engine/audio/SynthSong.h"

namespace ff {

class SynthPresetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SynthPresetReader {
public:
    static SynthPatchDef ReadPatch(const nlohmann::json& preset);
    // The object under a preset's "song" key.
    static SynthSongDef ReadSong(const nlohmann::json& song);
    // "C4", "F#3", "Bb2" to a MIDI note number (A4 = 69); throws on anything else.
    static float ParseNote(const std::string& text);
    // A line of step tokens: notes, "x" (hit), "o" (soft hit), "." (rest), "-" (tie), each with an
    // optional ":n" length in steps; "|" marks bars for the reader and is skipped.
    static SynthTrackDef ParseTrack(const std::string& instrument, const std::string& line);
};

}  // namespace ff
