/*
 * Renders small JSON recipes and measures the samples, with zero crossings standing for pitch,
 * step size relative to level for brightness, and absolute peaks for the envelope. Recipes pass
 * through SynthPresetReader to Synth, or through SynthBank where a song or the handling of bad
 * input is under test. Note names and track lines are checked on the parser alone, without
 * rendering.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthBank.h"
#include "engine/audio/SynthPresetReader.h"
#include "engine/core/Log.h"

namespace ff {
namespace {

using nlohmann::json;

std::vector<AudioClipPtr> Render(const char* recipe) {
    return Synth::RenderPatch(SynthPresetReader::ReadPatch(json::parse(recipe)), "test");
}

// Scales 16-bit samples so that 32767 becomes 1.0. The index must lie inside the clip, as nothing
// here checks it.
float Sample(const AudioClip& clip, int i) {
    return clip.samples()[i] / 32767.0f;
}

// Upward zero crossings per second over [from, to) seconds: the pitch of a plain tone.
float CrossingRate(const AudioClip& clip, float from, float to) {
    int a = static_cast<int>(from * clip.frequency()), b = static_cast<int>(to * clip.frequency());
    int crossings = 0;
    // Starting at a + 1 keeps the previous sample inside the window. Zero counts as positive, so a
    // wave that lands exactly on it is counted once: -0.1, 0, 0.1 gives one crossing.
    for (int i = a + 1; i < b; ++i) crossings += Sample(clip, i - 1) < 0.0f && Sample(clip, i) >= 0.0f;
    // Crossings are whole numbers, so the window sets the resolution: over 0.1 s, 75 crossings
    // give 750 and one more gives 760. Tolerances in the tests have to allow for this.
    return crossings / (to - from);
}

// Mean step between neighbouring samples over the RMS level: high for bright sounds, low for dull.
float Brightness(const AudioClip& clip, float from, float to) {
    int a = static_cast<int>(from * clip.frequency()), b = static_cast<int>(to * clip.frequency());
    double steps = 0.0, level = 0.0;
    for (int i = a + 1; i < b; ++i) {
        steps += std::fabs(Sample(clip, i) - Sample(clip, i - 1));
        level += Sample(clip, i) * Sample(clip, i);
    }
    // Dividing by the RMS level cancels loudness, so clips of different gain can be compared. The
    // small constant keeps a silent window from dividing by zero; it yields 0.
    return static_cast<float>(steps / (b - a) / std::sqrt(level / (b - a) + 1e-12));
}

TEST(Synth, APitchSlideMovesTheToneFromItsStartToItsEndFrequency) {
    auto clip = Render(R"({"layers": [{"wave": "sine", "freq": 800, "freqEnd": 200,
                          "env": {"attack": 0, "decay": 0, "sustain": 1, "hold": 1}}], "peak": 0.9})")[0];
    EXPECT_NEAR(clip->length(), 1.0f, 0.01f);
    // A straight slide would average 770 Hz over the first tenth and a geometric one about 747 Hz;
    // for the last tenth the figures are 230 and about 214. The tolerances admit either curve.
    EXPECT_NEAR(CrossingRate(*clip, 0.0f, 0.1f), 750.0f, 60.0f);
    EXPECT_NEAR(CrossingRate(*clip, 0.9f, 1.0f), 210.0f, 30.0f);
}

TEST(Synth, TheEnvelopeShapesTheLevelAndThePeakIsNormalised) {
    auto clip = Render(R"({"layers": [{"wave": "square", "freq": 220,
                          "env": {"attack": 0.1, "decay": 0.4, "sustain": 0}}], "peak": 0.5})")[0];
    EXPECT_NEAR(clip->Peak(), 0.5f, 0.02f);
    // Takes the highest absolute value in 200 samples from t. At 44100 samples per second that is
    // about 4.5 ms, close to one full period of the 220 Hz tone, so the window does not depend on
    // where in the wave it starts.
    auto levelAround = [&](float t) {
        float peak = 0.0f;
        for (int i = 0; i < 200; ++i) peak = std::max(peak, std::fabs(Sample(*clip, int(t * 44100) + i)));
        return peak;
    };
    // A straight attack to 0.5 over 0.1 s has reached only about 0.05 to 0.07 here. The next check
    // sits at the top of the attack, and the last one near the end of the decay, which finishes at
    // 0.1 + 0.4 = 0.5 s.
    EXPECT_LT(levelAround(0.01f), 0.1f);
    EXPECT_GT(levelAround(0.1f), 0.4f);
    EXPECT_LT(levelAround(0.45f), 0.1f);
}

TEST(Synth, FiltersDarkenOrBrightenNoise) {
    auto raw = Render(
        R"({"layers": [{"wave": "noise", "freq": 44100, "env": {"decay": 0, "sustain": 1, "hold": 0.5}}]})")
        [0];
    auto low =
        Render(R"({"layers": [{"wave": "noise", "freq": 44100, "env": {"decay": 0, "sustain": 1, "hold": 0.5},
                         "filter": {"type": "lowpass", "cutoff": 300}}]})")[0];
    auto high =
        Render(R"({"layers": [{"wave": "noise", "freq": 44100, "env": {"decay": 0, "sustain": 1, "hold": 0.5},
                          "filter": {"type": "highpass", "cutoff": 8000}}]})")[0];
    // The window from 0.1 to 0.4 s stays inside the 0.5 s hold, clear of the start and end of the
    // sound. The unfiltered noise is the yardstick, so no absolute brightness is needed.
    EXPECT_LT(Brightness(*low, 0.1f, 0.4f), 0.3f * Brightness(*raw, 0.1f, 0.4f));
    EXPECT_GT(Brightness(*high, 0.1f, 0.4f), Brightness(*raw, 0.1f, 0.4f));
}

TEST(Synth, ABandPassSweepRisesThroughTheSound) {
    auto whoosh =
        Render(R"({"layers": [{"wave": "noise", "freq": 44100, "env": {"decay": 0, "sustain": 1, "hold": 1},
                            "filter": {"type": "bandpass", "cutoff": 300, "cutoffEnd": 6000, "resonance": 3}}]})")
            [0];
    // Compares the sound with itself: near the end the band has moved towards 6000 Hz, while the
    // early window is still close to 300 Hz.
    EXPECT_GT(Brightness(*whoosh, 0.8f, 0.95f), 3.0f * Brightness(*whoosh, 0.05f, 0.2f));
}

TEST(Synth, RepeatsAndArpeggiosStepThePitch) {
    auto arp = Render(R"({"layers": [{"wave": "sine", "freq": 400, "arp": {"notes": [0, 12], "step": 0.25},
                         "env": {"attack": 0, "decay": 0, "sustain": 1, "hold": 0.5}}]})")[0];
    // Twelve semitones double the frequency, hence 400 and then 800 Hz. Both windows keep 0.02 s
    // away from the step at 0.25 s, so neither mixes the two notes.
    EXPECT_NEAR(CrossingRate(*arp, 0.02f, 0.23f), 400.0f, 20.0f);
    EXPECT_NEAR(CrossingRate(*arp, 0.27f, 0.48f), 800.0f, 30.0f);
    auto repeated = Render(R"({"layers": [{"wave": "sine", "freq": 400, "env": {"attack": 0, "decay": 0.1},
                              "repeat": {"count": 3, "interval": 0.2}}]})")[0];
    // The third repeat starts at 2 × 0.2 = 0.4 s and decays for 0.1 s, which makes 0.5 s.
    EXPECT_NEAR(repeated->length(), 0.5f, 0.01f);
    // Looks for the third repeat just after 0.4 s. Two samples are added because one alone might
    // fall on a zero crossing; 1 ms is 0.4 of a period at 400 Hz, so both cannot.
    EXPECT_GT(
        std::fabs(Sample(*repeated, int(0.401f * 44100))) + std::fabs(Sample(*repeated, int(0.402f * 44100))),
        0.05f);
}

TEST(Synth, RenderingIsRepeatableAndVariantsDiffer) {
    const char* recipe =
        R"({"variants": 3, "spread": 0.1, "layers": [{"wave": "noise", "freq": 3000, "env": {"decay": 0.2}}]})";
    auto first = Render(recipe), second = Render(recipe);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->name(), "test_1");
    EXPECT_EQ(first[2]->name(), "test_3");
    // Even noise must come out identical for the same recipe and variant; the comparison of lazy
    // and eager clips relies on this too.
    EXPECT_EQ(first[1]->samples(), second[1]->samples());
    EXPECT_NE(first[0]->samples(), first[1]->samples());
}

TEST(SynthPresetReader, ReadsNotesByName) {
    // Numbers follow 12 × (octave + 1) + semitone above C: F#3 is 48 + 6 = 54 and Bb2 is 36 + 10 =
    // 46.
    const std::pair<const char*, float> table[] = {{"A4", 69},  {"C4", 60}, {"F#3", 54},
                                                   {"Bb2", 46}, {"C0", 12}, {"B8", 119}};
    for (auto [text, midi] : table) EXPECT_EQ(SynthPresetReader::ParseNote(text), midi) << text;
    // Refused are a letter beyond G, a missing octave, an octave too high, a lower-case letter and
    // trailing text.
    for (const char* bad : {"H4", "C", "C#", "C9", "c4", "C4x"}) {
        EXPECT_THROW(SynthPresetReader::ParseNote(bad), SynthPresetError) << bad;
    }
}

TEST(SynthPresetReader, ReadsTrackLinesWithLengthsTiesAndHits) {
    // Seven tokens make five steps: the tie stretches the first note from 2 to 3, and the bar line
    // adds nothing. The two hits differ in velocity, x being louder than o.
    auto track = SynthPresetReader::ParseTrack("lead", "C4:2 - | . x o:3 E4");
    ASSERT_EQ(track.steps.size(), 5u);
    EXPECT_EQ(track.steps[0].kind, SynthStep::Kind::Note);
    EXPECT_EQ(track.steps[0].steps, 3);
    EXPECT_EQ(track.steps[1].kind, SynthStep::Kind::Rest);
    EXPECT_EQ(track.steps[2].kind, SynthStep::Kind::Hit);
    EXPECT_GT(track.steps[2].velocity, track.steps[3].velocity);
    EXPECT_EQ(track.steps[3].steps, 3);
    EXPECT_EQ(track.steps[4].midiNote, 64.0f);
    // A tie needs an earlier step to lengthen, and a length of zero is refused.
    EXPECT_THROW(SynthPresetReader::ParseTrack("lead", "- C4"), SynthPresetError);
    EXPECT_THROW(SynthPresetReader::ParseTrack("lead", "C4:0"), SynthPresetError);
}

TEST(SynthSequencer, ASongLastsItsStepsAndItsEndWrapsIntoItsStart) {
    json song = json::parse(R"({"song": {"bpm": 120, "stepsPerBeat": 2,
        "instruments": {"bell": {"layers": [{"wave": "sine", "env": {"attack": 0, "decay": 0.6}}]}},
        "patterns": {"A": {"bell": ". . . . . . . C5"}}, "order": ["A", "A"]}})");
    SynthBank bank;
    bank.LoadPresets(json{{"presets", {{"Tune", song}}}}, "test");
    const auto& clips = bank.Clips("Tune");
    ASSERT_EQ(clips.size(), 1u);
    // At 120 bpm a beat lasts 0.5 s, so a step of half a beat lasts 0.25 s; two patterns of eight
    // steps make 16. The clip keeps exactly this length, although the last note rings on for 0.35
    // s beyond it.
    EXPECT_NEAR(clips[0]->length(), 16 * 0.25f, 0.001f);
    // The last note starts 0.25 s before the end and rings 0.6 s: its tail sounds at the start.
    EXPECT_GT(std::fabs(Sample(*clips[0], 100)) + std::fabs(Sample(*clips[0], 110)), 0.01f);
}

TEST(SynthBank, ABadPresetIsLoggedAndBecomesAShortBlip) {
    // Each recipe is broken in its own way and paired with a word that the log must contain, so
    // that the message points at the cause.
    const std::pair<const char*, const char*> table[] = {
        {R"({"layers": [{"wave": "kazoo"}]})", "kazoo"},
        {R"({"layers": [{"wave": "sine", "attak": 0.1}]})", "attak"},
        {R"({"layers": [{"freq": -5}]})", "freq"},
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"env": {"decay": "long"}}]})", "decay"},
        {R"({"song": {"bpm": 120}})", "instruments"},
        {R"([1, 2])", "object"},
    };
    for (auto [recipe, field] : table) {
        // Created afresh for each row, so a message from an earlier row cannot satisfy the checks
        // of this one.
        Log::Capture log;
        SynthBank bank;
        bank.LoadPresets(json{{"presets", {{"Broken", json::parse(recipe)}}}}, "family.json");
        ASSERT_EQ(bank.Clips("Broken").size(), 1u) << recipe;
        // The replacement has to be audible as well as short; a silent clip would fail here.
        EXPECT_GT(bank.Clips("Broken")[0]->Peak(), 0.1f);
        EXPECT_LT(bank.Clips("Broken")[0]->length(), 0.2f);
        EXPECT_TRUE(log.Contains("Broken")) << recipe;
        EXPECT_TRUE(log.Contains("family.json")) << recipe;
        EXPECT_TRUE(log.Contains(field)) << recipe;
    }
}

TEST(SynthBank, AFileThatDoesNotParseIsLoggedAndSkipped) {
    Log::Capture log;
    SynthBank bank;
    // The first text breaks off in the middle of an object; the second is valid JSON but has no
    // presets. Neither may add a clip, and both must be logged under their file name.
    bank.LoadText(R"({"presets": {"Good": )", "cut.json");
    bank.LoadText(R"({"nothing": 1})", "empty.json");
    EXPECT_EQ(bank.ClipCount(), 0);
    EXPECT_TRUE(log.Contains("cut.json"));
    EXPECT_TRUE(log.Contains("empty.json"));
    // A missing folder is reported through the return value, not by an exception.
    EXPECT_FALSE(bank.LoadFolder("/nonexistent/sounds"));
}

}  // namespace
}  // namespace ff
