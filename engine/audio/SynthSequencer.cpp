/*
 * Mixes a song into one mono clip by walking its playing order, the tracks of each pattern and the
 * steps of each track. RenderNote turns each sounding step into samples, kept in a cache that
 * lives for one Mix call, and Mix adds them into a ring buffer. SampleCount fixes that buffer's
 * size and also gives Lazy its clip length before anything is rendered, so both must keep using
 * the same figure.
 */
#include "engine/audio/SynthSequencer.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/core/Math.h"

namespace ff {

namespace {

// Notes with the same instrument, pitch, length and velocity sound the same: render them once.
using NoteKey = std::tuple<std::string, int, int, int>;

// The returned reference points into the cache; it stays valid while later notes are added because
// std::map never moves its elements.
const std::vector<float>& RenderNote(const SynthSongDef& song, const SynthInstrumentDef& instrument,
                                     const std::string& instrumentName, const SynthStep& step,
                                     std::map<NoteKey, std::vector<float>>& cache) {
    // Pitch is keyed in hundredths of a semitone (60.5 gives 6050) and velocity in thousandths. A
    // hit ignores its pitch, so all hits share -1.
    NoteKey key{instrumentName,
                step.kind == SynthStep::Kind::Hit ? -1 : Mathf::RoundToInt(step.midiNote * 100.0f),
                step.steps, Mathf::RoundToInt(step.velocity * 1000.0f)};
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;

    const float gate = static_cast<float>(step.steps) * song.StepSeconds();
    std::vector<float> samples;
    for (size_t l = 0; l < instrument.layers.size(); ++l) {
        const SynthLayerDef& layer = instrument.layers[l];
        SynthNote note;
        // Equal temperament relative to A4: note 81 gives 2, note 57 gives 0.5. Hits play the
        // layer as tuned.
        note.freqRatio =
            step.kind == SynthStep::Kind::Note ? std::exp2((step.midiNote - 69.0f) / 12.0f) : 1.0f;
        // Attack and decay use up part of the gate: 0.5 s with 0.1 s each leaves a hold of 0.3 s.
        // A shorter gate holds for 0.
        note.hold = std::max(gate - layer.env.attack - layer.env.decay, 0.0f);
        note.gain = step.velocity * instrument.gain;
        note.seed = Synth::Seed(instrumentName) + static_cast<uint32_t>(l) * 40503u;
        Synth::RenderLayer(layer, note, song.sampleRate, 0, samples);
    }
    return cache.emplace(key, std::move(samples)).first->second;
}

}  // namespace

size_t SynthSequencer::SampleCount(const SynthSongDef& song) {
    const double stepSamples = static_cast<double>(song.StepSeconds()) * song.sampleRate;
    // At least one sample, because Mix takes indices modulo this count.
    return static_cast<size_t>(std::max(std::llround(song.TotalSteps() * stepSamples), 1LL));
}

std::vector<int16_t> SynthSequencer::Mix(const SynthSongDef& song) {
    const double stepSamples = static_cast<double>(song.StepSeconds()) * song.sampleRate;
    const size_t total = SampleCount(song);
    std::vector<float> mix(total, 0.0f);
    std::map<NoteKey, std::vector<float>> cache;

    int patternStart = 0;
    for (const auto& patternName : song.order) {
        auto pattern = song.patterns.find(patternName);
        if (pattern == song.patterns.end()) continue;
        for (const auto& track : pattern->second.tracks) {
            auto instrument = song.instruments.find(track.instrument);
            if (instrument == song.instruments.end()) continue;
            int stepIndex = patternStart;
            for (const auto& step : track.steps) {
                if (step.kind != SynthStep::Kind::Rest) {
                    const auto& note = RenderNote(song, instrument->second, track.instrument, step, cache);
                    // Rounded from the absolute step, so errors don't add up: at 5512.5 samples
                    // per step, step 1 starts at 5513 and step 2 at 11025.
                    size_t first = static_cast<size_t>(std::llround(stepIndex * stepSamples));
                    // With 1000 samples in total, sample 15 of a note starting at 990 lands at 5.
                    for (size_t i = 0; i < note.size(); ++i) mix[(first + i) % total] += note[i];
                }
                stepIndex += step.steps;
            }
        }
        // Unknown patterns were skipped above without taking time, which matches TotalSteps.
        patternStart += pattern->second.length;
    }
    if (song.peak > 0.0f) Synth::Normalize(mix, song.peak);
    return AudioClip::ToPcm(mix);
}

AudioClipPtr SynthSequencer::Render(const SynthSongDef& song, const std::string& name) {
    return std::make_shared<AudioClip>(name, song.sampleRate, Mix(song));
}

AudioClipPtr SynthSequencer::Lazy(const SynthSongDef& song, const std::string& name) {
    // The callback may run after the caller's song is gone, so it shares ownership of a copy.
    auto shared = std::make_shared<const SynthSongDef>(song);
    return std::make_shared<AudioClip>(name, song.sampleRate, static_cast<int>(SampleCount(song)),
                                       [shared] { return Mix(*shared); });
}

}  // namespace ff
