#pragma once
// Songs for the step sequencer: instruments are synthesiser layers, patterns hold one line of
// notes per instrument, the song plays patterns in order.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SynthPatch.h"

namespace ff {

struct SynthInstrumentDef {
    std::vector<SynthLayerDef> layers;  // layers tuned to A4 (440 Hz); a note scales them
    float gain = 1.0f;
};

// One step event of a track line.
struct SynthStep {
    enum class Kind { Rest, Note, Hit } kind = Kind::Rest;
    float midiNote = 69.0f;  // for Note; A4 = 69
    int steps = 1;           // how many steps it lasts (ties included)
    float velocity = 1.0f;
};

struct SynthTrackDef {
    std::string instrument;
    std::vector<SynthStep> steps;  // one entry per event; events last `steps` steps each
};

struct SynthPatternDef {
    std::vector<SynthTrackDef> tracks;
    int length = 0;  // steps: the longest track
};

struct SynthSongDef {
    int sampleRate = 44100;
    float bpm = 120.0f;
    int stepsPerBeat = 4;
    float peak = 0.85f;
    std::map<std::string, SynthInstrumentDef> instruments;
    std::map<std::string, SynthPatternDef> patterns;
    std::vector<std::string> order;  // pattern names, played one after another

    float StepSeconds() const { return 60.0f / (bpm * static_cast<float>(stepsPerBeat)); }
    int TotalSteps() const;
    float Length() const { return static_cast<float>(TotalSteps()) * StepSeconds(); }
};

}  // namespace ff
