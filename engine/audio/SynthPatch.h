#pragma once
// Recipes for generated sounds, in the manner of classic game sound generators: each layer is an
// oscillator with an envelope, a pitch slide, vibrato, an arpeggio, a filter sweep and repeats;
// a patch mixes layers into one clip. All times are seconds, frequencies Hz, pitches semitones.
#include <cstdint>
#include <vector>

namespace ff {

enum class SynthWave { Square, Saw, Sine, Triangle, Noise };
enum class SynthFilterType { None, LowPass, HighPass, BandPass };

struct SynthEnvelopeDef {
    float attack = 0.005f;  // rise from 0 to full
    float decay = 0.2f;     // fall from full (plus punch) to the sustain level
    float sustain = 0.0f;   // level 0..1 held after the decay
    float hold = 0.0f;      // time spent at the sustain level
    float release = 0.0f;   // fall from the sustain level to 0
    float punch = 0.0f;     // extra level at the start of the decay, 0..1
    float curve = 1.0f;     // decay and release shape: 1 linear, above 1 falls fast then lingers

    float Length() const { return attack + decay + hold + release; }
};

struct SynthFilterDef {
    SynthFilterType type = SynthFilterType::None;
    float cutoff = 1000.0f;    // at the start of the sound
    float cutoffEnd = -1.0f;   // at its end; below 0 keeps `cutoff`
    float resonance = 0.707f;  // Q
};

struct SynthVibratoDef {
    float depth = 0.0f;  // semitones either side
    float rate = 6.0f;   // Hz
    float delay = 0.0f;  // before it starts
};

struct SynthArpeggioDef {
    std::vector<float> notes;  // semitone offsets, cycled; empty for none
    float step = 0.06f;        // time per note
};

struct SynthRepeatDef {
    int count = 1;           // times the layer sounds
    float interval = 0.1f;   // between starts
    float pitchStep = 1.0f;  // frequency factor from one repeat to the next
    float gainStep = 1.0f;   // level factor from one repeat to the next
};

struct SynthLayerDef {
    SynthWave wave = SynthWave::Square;
    float freq = 440.0f;      // start frequency; for noise, the rate of new random values
    float freqEnd = -1.0f;    // end of the slide; below 0 keeps `freq`
    float slideShape = 1.0f;  // 1 glides evenly in pitch, above 1 holds then drops
    float slideTime = -1.0f;  // below 0 slides over the whole envelope
    float duty = 0.5f;        // square wave high fraction, 0.05..0.95
    float dutyEnd = -1.0f;
    float gain = 1.0f;
    float delay = 0.0f;      // start offset within the clip
    float transpose = 0.0f;  // semitones added to every frequency
    SynthEnvelopeDef env;
    SynthFilterDef filter;
    SynthVibratoDef vibrato;
    SynthArpeggioDef arp;
    SynthRepeatDef repeat;

    // Time from the layer's start to the end of its last repeat.
    float Length() const;
};

struct SynthPatchDef {
    int sampleRate = 44100;
    float duration = 0.0f;  // 0: as long as the longest layer
    float peak = 0.9f;      // the clip is scaled to this peak level; 0 leaves levels as mixed
    int variants = 1;       // clips made from the recipe, each a little different
    float spread = 0.0f;    // frequency spread across variants, as a fraction (0.1 = ±10 %)
    std::vector<SynthLayerDef> layers;

    float Length() const;
};

}  // namespace ff
