/*
 * Renders sound patches into clips. RenderPatch does so at once and LazyPatch leaves it to the
 * clip, but both go through RenderVariant, so they give the same samples. RenderVariant mixes each
 * layer into one float buffer, then trims, fades and normalises it and converts it to PCM.
 * RenderLayer places a layer's repeats in time, and RenderShot computes each one sample by sample:
 * pitch, oscillator, filter, envelope. Noise seeds come from the clip's name, which makes the
 * result repeatable.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace ff {

namespace {

constexpr float kTwoPi = 2.0f * kPi;
// The last few milliseconds of every clip fade out so a cut tail never clicks.
constexpr float kEndFade = 0.004f;

// Band-limited step correction for the square and saw edges (polyBLEP).
float PolyBlep(float t, float dt) {
    // Just after the edge: -1 at t = 0, easing to 0 at t = dt.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    // Just before the edge: 0 at t = 1 - dt, rising towards 1 at the wrap.
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

class NoiseSource {
public:
    // The generator would stay at 0 for ever from a state of 0, so a zero seed is replaced.
    explicit NoiseSource(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {
        previous = Next();
        next = Next();
    }
    // Random values at `dt` cycles per sample, joined by straight lines: slow rates rumble.
    float Sample(float dt) {
        phase += dt;
        while (phase >= 1.0f) {
            phase -= 1.0f;
            previous = next;
            next = Next();
        }
        return previous + (next - previous) * phase;
    }

private:
    // Xorshift step; dividing by 2^31 and taking off 1 maps the state to -1..1, so a state of 2^31
    // gives 0.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    uint32_t state;
    float phase = 0.0f;
    float previous = 0.0f;
    float next = 0.0f;
};

// Topology-preserving state-variable filter; the cutoff may change every sample.
class StateVariableFilter {
public:
    // `k` is the damping, the inverse of the resonance; the floor of 0.1 keeps it at 10 or less.
    StateVariableFilter(SynthFilterType type_, float resonance, int sampleRate)
        : type(type_), k(1.0f / std::max(resonance, 0.1f)), rate(static_cast<float>(sampleRate)) {}

    void SetCutoff(float hz) {
        // The tangent below runs off to infinity at half the sample rate, so the cutoff stops
        // short of it: at 44100 Hz the limit is 19845 Hz.
        float fc = Mathf::Clamp(hz, 20.0f, rate * 0.45f);
        float g = std::tan(kPi * fc / rate);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // One step yields the band-pass part v1 and the low-pass part v2; the high-pass is what
    // remains of the input. ic1 and ic2 carry the filter's memory to the next sample, so samples
    // must come in order. SetCutoff must have run first, as the coefficients start at 0.
    float Process(float x) {
        float v3 = x - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        switch (type) {
            case SynthFilterType::LowPass:
                return v2;
            case SynthFilterType::HighPass:
                return x - k * v1 - v2;
            case SynthFilterType::BandPass:
                return k * v1;
            case SynthFilterType::None:
                break;
        }
        return x;
    }

private:
    SynthFilterType type;
    float k;
    float rate;
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    float ic1 = 0.0f, ic2 = 0.0f;
};

// Runs through attack, decay, hold and release, taking each stage's length off `t` before the
// next. The strict comparisons skip a stage of length 0, so none divides by zero. Decay falls from
// 1 + punch to the sustain level: with punch 0.5, sustain 0.4, curve 1, it is at 0.95 halfway.
float EnvelopeAt(const SynthEnvelopeDef& env, float t) {
    if (t < env.attack) return t / env.attack;
    t -= env.attack;
    if (t < env.decay) {
        float fall = std::pow(1.0f - t / env.decay, env.curve);
        return env.sustain + (1.0f + env.punch - env.sustain) * fall;
    }
    t -= env.decay;
    if (t < env.hold) return env.sustain;
    t -= env.hold;
    if (t < env.release) return env.sustain * std::pow(1.0f - t / env.release, env.curve);
    return 0.0f;
}

float Oscillator(SynthWave wave, float phase, float dt, float duty, NoiseSource& noise) {
    switch (wave) {
        case SynthWave::Square: {
            float v = phase < duty ? 1.0f : -1.0f;
            // The rising edge is at phase 0 and the falling one at `duty`; the second term shifts
            // the phase so that the falling edge lands on 0 too. At phase 0 the result is 1 - 1 =
            // 0, midway through the jump.
            return v + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 1.0f - duty, 1.0f), dt);
        }
        case SynthWave::Saw:
            return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        case SynthWave::Sine:
            return std::sin(kTwoPi * phase);
        case SynthWave::Triangle:
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case SynthWave::Noise:
            return noise.Sample(dt);
    }
    return 0.0f;
}

float Semitones(float semis) {
    // 12 semitones double the frequency, -12 halve it.
    return std::exp2(semis / 12.0f);
}

// One sounding of a layer (one repeat), mixed into out from `first` on.
void RenderShot(const SynthLayerDef& layer, const SynthEnvelopeDef& env, float ratio, float gain,
                uint32_t seed, int sampleRate, size_t first, std::vector<float>& out) {
    const float rate = static_cast<float>(sampleRate);
    const float length = env.Length();
    const size_t count = static_cast<size_t>(std::max(Mathf::CeilToInt(length * rate), 0));
    // Also keeps `length` above 0 for the division below.
    if (count == 0) return;
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    const float f0 = layer.freq * ratio;
    // A negative end value means no change, here and for duty and cutoff.
    const float f1 = (layer.freqEnd < 0.0f ? layer.freq : layer.freqEnd) * ratio;
    // Sliding in the logarithm makes equal times cover equal intervals: 880 to 220 Hz with shape 1
    // passes 440 halfway. The floors keep the logarithm finite.
    const float slideLog = std::log(std::max(f1, 0.01f) / std::max(f0, 0.01f));
    const float slideTime = layer.slideTime < 0.0f ? length : std::max(layer.slideTime, 1e-4f);
    const float duty1 = layer.dutyEnd < 0.0f ? layer.duty : layer.dutyEnd;
    const float c0 = layer.filter.cutoff;
    const float c1 = layer.filter.cutoffEnd < 0.0f ? c0 : layer.filter.cutoffEnd;
    const float cutoffLog = std::log(std::max(c1, 1.0f) / std::max(c0, 1.0f));
    const bool filtered = layer.filter.type != SynthFilterType::None;

    NoiseSource noise(seed);
    StateVariableFilter filter(layer.filter.type, layer.filter.resonance, sampleRate);
    if (filtered) filter.SetCutoff(c0);
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float u = std::min(t / length, 1.0f);
        float f = f0;
        if (slideLog != 0.0f)
            f *= std::exp(slideLog * std::pow(std::min(t / slideTime, 1.0f), layer.slideShape));
        if (!layer.arp.notes.empty()) {
            // Notes cycle: with a step of 0.05 s and three notes, t = 0.17 is step 3, the first
            // note again.
            size_t step = static_cast<size_t>(t / layer.arp.step) % layer.arp.notes.size();
            f *= Semitones(layer.arp.notes[step]);
        }
        if (layer.vibrato.depth > 0.0f && t >= layer.vibrato.delay) {
            f *= Semitones(layer.vibrato.depth *
                           std::sin(kTwoPi * layer.vibrato.rate * (t - layer.vibrato.delay)));
        }
        // Tones stay below half the sample rate; noise may draw a new value every sample.
        const float dt = std::min(f / rate, layer.wave == SynthWave::Noise ? 1.0f : 0.49f);
        const float duty = Mathf::Clamp(layer.duty + (duty1 - layer.duty) * u, 0.05f, 0.95f);
        float sample = Oscillator(layer.wave, phase, dt, duty, noise);
        // Adding up the phase, rather than computing it from `t`, keeps the wave unbroken while
        // the pitch moves.
        phase += dt;
        if (phase >= 1.0f) phase -= std::floor(phase);
        if (filtered) {
            // Updating every 16th sample saves most of the exp and tan calls.
            if ((i & 15) == 0 && cutoffLog != 0.0f) filter.SetCutoff(c0 * std::exp(cutoffLog * u));
            sample = filter.Process(sample);
        }
        // Adds to what is there, so repeats and layers may overlap.
        out[first + i] += sample * EnvelopeAt(env, t) * gain;
    }
}

std::string VariantName(const std::string& name, int variant, int variants) {
    return variants > 1 ? name + "_" + std::to_string(variant + 1) : name;
}

}  // namespace

float SynthLayerDef::Length() const {
    // With delay 0.1, three repeats 0.2 apart and an envelope of 0.3 s, this is 0.1 + 0.4 + 0.3 =
    // 0.8 s.
    return delay + static_cast<float>(std::max(repeat.count, 1) - 1) * repeat.interval + env.Length();
}

float SynthPatchDef::Length() const {
    // A set duration wins even when layers run longer; RenderVariant then cuts them off.
    if (duration > 0.0f) return duration;
    float longest = 0.0f;
    for (const auto& layer : layers) longest = std::max(longest, layer.Length());
    return longest;
}

void Synth::RenderLayer(const SynthLayerDef& layer, const SynthNote& note, int sampleRate, size_t start,
                        std::vector<float>& out) {
    SynthEnvelopeDef env = layer.env;
    // A negative hold keeps the layer's own.
    if (note.hold >= 0.0f) env.hold = note.hold;
    const float baseRatio = note.freqRatio * Semitones(layer.transpose);
    float ratio = baseRatio;
    float gain = note.gain * layer.gain;
    for (int k = 0; k < std::max(layer.repeat.count, 1); ++k) {
        // Each start is computed from `k`, so rounding errors do not add up: delay 0.05 and
        // interval 0.1 put the third repeat at sample 11025 at 44100 Hz.
        size_t first =
            start + static_cast<size_t>(std::max(
                        Mathf::RoundToInt((layer.delay + k * layer.repeat.interval) * sampleRate), 0));
        // Each repeat gets its own seed, so noise differs between them.
        RenderShot(layer, env, ratio, gain, note.seed + static_cast<uint32_t>(k) * 2654435761u, sampleRate,
                   first, out);
        // The steps compound: a pitchStep of 1.5 gives 1, 1.5, 2.25.
        ratio *= layer.repeat.pitchStep;
        gain *= layer.repeat.gainStep;
    }
}

namespace {

// Sizes both the lazy clip and the rendered buffer, so the two agree; even an empty patch gets one
// sample.
size_t PatchSampleCount(const SynthPatchDef& patch) {
    return static_cast<size_t>(std::max(Mathf::CeilToInt(patch.Length() * patch.sampleRate), 1));
}

std::vector<int16_t> RenderVariant(const SynthPatchDef& patch, const std::string& clipName, int variant) {
    const int variants = std::max(patch.variants, 1);
    const size_t count = PatchSampleCount(patch);
    const float fade = kEndFade * static_cast<float>(patch.sampleRate);
    const float centre = (variants - 1) * 0.5f;
    SynthNote note;
    // Spreads the variants evenly around 1: three with spread 0.1 get 0.9, 1.0 and 1.1. A single
    // one is kept apart because its centre is 0, which would divide by zero.
    note.freqRatio = variants > 1 ? 1.0f + patch.spread * (variant - centre) / centre : 1.0f;
    std::vector<float> samples(count, 0.0f);
    for (size_t l = 0; l < patch.layers.size(); ++l) {
        note.seed = Synth::Seed(clipName) + static_cast<uint32_t>(l) * 40503u;
        Synth::RenderLayer(patch.layers[l], note, patch.sampleRate, 0, samples);
    }
    // Layers may have grown the buffer past the patch's length.
    samples.resize(count);
    // Works back from the last sample, which becomes 0. It comes before normalising, so the peak
    // is measured on what is heard.
    for (size_t i = 0; i < count && static_cast<float>(i) < fade; ++i) {
        samples[count - 1 - i] *= static_cast<float>(i) / fade;
    }
    if (patch.peak > 0.0f) Synth::Normalize(samples, patch.peak);
    return AudioClip::ToPcm(samples);
}

}  // namespace

std::vector<AudioClipPtr> Synth::RenderPatch(const SynthPatchDef& patch, const std::string& name) {
    const int variants = std::max(patch.variants, 1);
    std::vector<AudioClipPtr> clips;
    for (int v = 0; v < variants; ++v) {
        const std::string clipName = VariantName(name, v, variants);
        clips.push_back(
            std::make_shared<AudioClip>(clipName, patch.sampleRate, RenderVariant(patch, clipName, v)));
    }
    return clips;
}

std::vector<AudioClipPtr> Synth::LazyPatch(const SynthPatchDef& patch, const std::string& name) {
    const int variants = std::max(patch.variants, 1);
    // One copy of the patch serves all variants and lives until the last renderer is dropped; the
    // caller's patch may go at once.
    auto shared = std::make_shared<const SynthPatchDef>(patch);
    const int count = static_cast<int>(PatchSampleCount(patch));
    std::vector<AudioClipPtr> clips;
    for (int v = 0; v < variants; ++v) {
        const std::string clipName = VariantName(name, v, variants);
        clips.push_back(std::make_shared<AudioClip>(clipName, patch.sampleRate, count, [shared, clipName, v] {
            return RenderVariant(*shared, clipName, v);
        }));
    }
    return clips;
}

void Synth::Normalize(std::vector<float>& samples, float peak) {
    float largest = 0.0f;
    for (float s : samples) largest = std::max(largest, std::fabs(s));
    // Near silence stays as it is, since scaling it would divide by almost nothing.
    if (largest < 1e-9f) return;
    const float scale = peak / largest;
    for (float& s : samples) s *= scale;
}

AudioClipPtr Synth::FallbackBlip(const std::string& name) {
    SynthPatchDef patch;
    SynthLayerDef blip;
    blip.wave = SynthWave::Square;
    blip.freq = 880.0f;
    blip.env.attack = 0.002f;
    blip.env.decay = 0.08f;
    patch.layers.push_back(blip);
    patch.peak = 0.5f;
    // There is a clip to take, as RenderPatch makes at least one.
    return RenderPatch(patch, name).front();
}

// FNV-1a hash: the same text gives the same seed on every run. Reading bytes as unsigned keeps it
// independent of whether char is signed.
uint32_t Synth::Seed(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace ff
