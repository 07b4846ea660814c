/*
 * Turns the JSON of one recipe into a patch or song definition and throws SynthPresetError when it
 * breaks a rule. A small wrapper around each JSON object does the checked reads and carries a path
 * for messages, while the helpers fill one struct each, starting from its own defaults. Patches
 * and song instruments share the layer reading. A song is read as instruments, then patterns, then
 * order, because each stage looks up names from the one before. Pattern lines are written in a
 * compact text notation that is split into steps here.
 */
#include "engine/audio/SynthPresetReader.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

namespace ff {

using nlohmann::json;

namespace {

// Being marked noreturn lets functions such as ReadWave end in a call to this without a return
// statement after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw SynthPresetError(where + ": " + what);
}

// Checked access to one JSON object; `where` names it in messages ("layers[1].env").
class Fields {
public:
    // Checks the type up front, so the other methods can rely on having an object. The message
    // uses the member `where`, as the parameter has already been moved from.
    Fields(const json& object_, std::string where_) : object(object_), where(std::move(where_)) {
        if (!object.is_object()) Fail(where, "must be an object");
    }

    // Catches misspelt keys, which would otherwise go unnoticed and leave the default in place.
    void AllowOnly(std::initializer_list<const char*> keys) const {
        for (const auto& item : object.items()) {
            bool known = false;
            for (const char* key : keys) known = known || item.key() == key;
            if (!known) Fail(where, "unknown key \"" + item.key() + "\"");
        }
    }
    bool Has(const char* key) const { return object.contains(key); }
    // Throws a JSON library error on a missing key, so callers test Has first to give a message
    // with a path.
    const json& At(const char* key) const { return object.at(key); }
    std::string Where(const std::string& key) const { return where + "." + key; }

    // A missing key returns the fallback without a range check. That is how "not set" markers of
    // -1 survive: freqEnd defaults to -1 though its lowest allowed value is 1, and a recipe that
    // spells out -1 is rejected.
    float Number(const char* key, float fallback, float lo, float hi) const {
        if (!object.contains(key)) return fallback;
        const json& value = object.at(key);
        if (!value.is_number()) Fail(Where(key), "must be a number");
        float v = value.get<float>();
        // Comparisons with NaN are false, so the range tests alone would let one through.
        if (!std::isfinite(v) || v < lo || v > hi) {
            std::ostringstream range;
            // The classic locale keeps limits in one form, 22000 and 0.05, whatever the global
            // locale does with separators.
            range.imbue(std::locale::classic());
            range << "must lie between " << lo << " and " << hi;
            Fail(Where(key), range.str());
        }
        return v;
    }
    int Int(const char* key, int fallback, int lo, int hi) const {
        if (!object.contains(key)) return fallback;
        const json& value = object.at(key);
        // Goes by how the number is written: 2 passes, but 2.0 is stored as floating point and
        // fails.
        if (!value.is_number_integer()) Fail(Where(key), "must be a whole number");
        // Read in a wide type so that a value too big for int is refused by the range test instead
        // of being cut down first.
        long long v = value.get<long long>();
        if (v < lo || v > hi)
            Fail(Where(key), "must lie between " + std::to_string(lo) + " and " + std::to_string(hi));
        return static_cast<int>(v);
    }
    std::string Text(const char* key, const std::string& fallback) const {
        if (!object.contains(key)) return fallback;
        if (!object.at(key).is_string()) Fail(Where(key), "must be a text");
        return object.at(key).get<std::string>();
    }

private:
    // A reference, not a copy, so the JSON must outlive this wrapper.
    const json& object;
    std::string where;
};

// Upper limit for filter cutoffs; layer frequencies go up to kMaxRate, since the same fields also
// serve noise.
constexpr float kMaxFreq = 22000.0f;
// Noise takes new values at up to one per sample, so its rate may reach the highest sample rate.
constexpr float kMaxRate = 96000.0f;
constexpr float kMaxTime = 30.0f;  // seconds, for any one envelope stage or delay

SynthWave ReadWave(const std::string& text, const std::string& where) {
    if (text == "square") return SynthWave::Square;
    if (text == "saw") return SynthWave::Saw;
    if (text == "sine") return SynthWave::Sine;
    if (text == "triangle") return SynthWave::Triangle;
    if (text == "noise") return SynthWave::Noise;
    Fail(where, "unknown wave \"" + text + "\" (square, saw, sine, triangle, noise)");
}

// There is no word for None: a layer goes unfiltered by leaving out its "filter" object.
SynthFilterType ReadFilterType(const std::string& text, const std::string& where) {
    if (text == "lowpass") return SynthFilterType::LowPass;
    if (text == "highpass") return SynthFilterType::HighPass;
    if (text == "bandpass") return SynthFilterType::BandPass;
    Fail(where, "unknown filter \"" + text + "\" (lowpass, highpass, bandpass)");
}

// Each field is passed as its own fallback, so the defaults live only in the struct. The other
// readers of this kind do the same.
SynthEnvelopeDef ReadEnvelope(const Fields& f) {
    f.AllowOnly({"attack", "decay", "sustain", "hold", "release", "punch", "curve"});
    SynthEnvelopeDef env;
    env.attack = f.Number("attack", env.attack, 0.0f, kMaxTime);
    env.decay = f.Number("decay", env.decay, 0.0f, kMaxTime);
    env.sustain = f.Number("sustain", env.sustain, 0.0f, 1.0f);
    env.hold = f.Number("hold", env.hold, 0.0f, kMaxTime);
    env.release = f.Number("release", env.release, 0.0f, kMaxTime);
    env.punch = f.Number("punch", env.punch, 0.0f, 1.0f);
    env.curve = f.Number("curve", env.curve, 0.1f, 10.0f);
    return env;
}

SynthFilterDef ReadFilter(const Fields& f) {
    f.AllowOnly({"type", "cutoff", "cutoffEnd", "resonance"});
    SynthFilterDef filter;
    // Once a filter object is present its type defaults to low-pass, not to the struct's None.
    filter.type = ReadFilterType(f.Text("type", "lowpass"), f.Where("type"));
    filter.cutoff = f.Number("cutoff", filter.cutoff, 20.0f, kMaxFreq);
    filter.cutoffEnd = f.Number("cutoffEnd", filter.cutoffEnd, 20.0f, kMaxFreq);
    filter.resonance = f.Number("resonance", filter.resonance, 0.1f, 20.0f);
    return filter;
}

SynthVibratoDef ReadVibrato(const Fields& f) {
    f.AllowOnly({"depth", "rate", "delay"});
    SynthVibratoDef vibrato;
    vibrato.depth = f.Number("depth", vibrato.depth, 0.0f, 24.0f);
    vibrato.rate = f.Number("rate", vibrato.rate, 0.0f, 100.0f);
    vibrato.delay = f.Number("delay", vibrato.delay, 0.0f, kMaxTime);
    return vibrato;
}

SynthArpeggioDef ReadArpeggio(const Fields& f) {
    f.AllowOnly({"notes", "step"});
    SynthArpeggioDef arp;
    arp.step = f.Number("step", arp.step, 0.005f, 5.0f);
    // The notes are required as soon as "arp" is given. An empty list is accepted and means no
    // arpeggio.
    if (!f.Has("notes") || !f.At("notes").is_array()) Fail(f.Where("notes"), "must be a list of semitones");
    for (const json& n : f.At("notes")) {
        if (!n.is_number()) Fail(f.Where("notes"), "must hold numbers");
        arp.notes.push_back(n.get<float>());
    }
    return arp;
}

SynthRepeatDef ReadRepeat(const Fields& f) {
    f.AllowOnly({"count", "interval", "pitchStep", "gainStep"});
    SynthRepeatDef repeat;
    repeat.count = f.Int("count", repeat.count, 1, 256);
    repeat.interval = f.Number("interval", repeat.interval, 0.001f, kMaxTime);
    repeat.pitchStep = f.Number("pitchStep", repeat.pitchStep, 0.25f, 4.0f);
    repeat.gainStep = f.Number("gainStep", repeat.gainStep, 0.0f, 2.0f);
    return repeat;
}

// `where` grows with the nesting, so a bad attack in the second layer of a patch is reported at
// preset.layers[1].env.attack.
SynthLayerDef ReadLayer(const json& j, const std::string& where) {
    Fields f(j, where);
    f.AllowOnly({"wave", "freq", "freqEnd", "slideShape", "slideTime", "duty", "dutyEnd", "gain", "delay",
                 "transpose", "env", "filter", "vibrato", "arp", "repeat"});
    SynthLayerDef layer;
    layer.wave = ReadWave(f.Text("wave", "square"), f.Where("wave"));
    layer.freq = f.Number("freq", layer.freq, 1.0f, kMaxRate);
    layer.freqEnd = f.Number("freqEnd", layer.freqEnd, 1.0f, kMaxRate);
    layer.slideShape = f.Number("slideShape", layer.slideShape, 0.1f, 10.0f);
    layer.slideTime = f.Number("slideTime", layer.slideTime, 0.001f, kMaxTime);
    layer.duty = f.Number("duty", layer.duty, 0.05f, 0.95f);
    layer.dutyEnd = f.Number("dutyEnd", layer.dutyEnd, 0.05f, 0.95f);
    layer.gain = f.Number("gain", layer.gain, 0.0f, 4.0f);
    layer.delay = f.Number("delay", layer.delay, 0.0f, kMaxTime);
    layer.transpose = f.Number("transpose", layer.transpose, -48.0f, 48.0f);
    // The nested objects are optional; one that is absent keeps its struct defaults, while one
    // that is present must be an object with known keys.
    if (f.Has("env")) layer.env = ReadEnvelope(Fields(f.At("env"), f.Where("env")));
    if (f.Has("filter")) layer.filter = ReadFilter(Fields(f.At("filter"), f.Where("filter")));
    if (f.Has("vibrato")) layer.vibrato = ReadVibrato(Fields(f.At("vibrato"), f.Where("vibrato")));
    if (f.Has("arp")) layer.arp = ReadArpeggio(Fields(f.At("arp"), f.Where("arp")));
    if (f.Has("repeat")) layer.repeat = ReadRepeat(Fields(f.At("repeat"), f.Where("repeat")));
    return layer;
}

std::vector<SynthLayerDef> ReadLayers(const Fields& f) {
    if (!f.Has("layers") || !f.At("layers").is_array() || f.At("layers").empty()) {
        Fail(f.Where("layers"), "must be a non-empty list of layers");
    }
    std::vector<SynthLayerDef> layers;
    for (size_t i = 0; i < f.At("layers").size(); ++i) {
        // The index in the path counts from 0, as in the JSON list.
        layers.push_back(ReadLayer(f.At("layers")[i], f.Where("layers") + "[" + std::to_string(i) + "]"));
    }
    return layers;
}

// Reads the length after the colon, where `colon` is its position in the token or npos for none.
// "C4:8" gives 8 and plain "C4" gives 1.
int ReadSteps(const std::string& token, size_t colon, const std::string& where) {
    if (colon == std::string::npos) return 1;
    int steps = 0;
    const char* first = token.data() + colon + 1;
    const char* last = token.data() + token.size();
    auto [end, error] = std::from_chars(first, last, steps);
    // The number must fill the whole rest of the token: "C4:" has no digits, and "C4:2.5" stops at
    // the point, so both fail.
    if (error != std::errc() || end != last || steps < 1 || steps > 1024) {
        Fail(where, "bad length in \"" + token + "\"");
    }
    return steps;
}

}  // namespace

SynthPatchDef SynthPresetReader::ReadPatch(const json& preset) {
    Fields f(preset, "preset");
    f.AllowOnly({"layers", "duration", "peak", "sampleRate", "variants", "spread"});
    SynthPatchDef patch;
    patch.layers = ReadLayers(f);
    patch.duration = f.Number("duration", patch.duration, 0.0f, kMaxTime);
    patch.peak = f.Number("peak", patch.peak, 0.0f, 1.0f);
    patch.sampleRate = f.Int("sampleRate", patch.sampleRate, 8000, 96000);
    patch.variants = f.Int("variants", patch.variants, 1, 8);
    patch.spread = f.Number("spread", patch.spread, 0.0f, 0.5f);
    // Checked last because the length depends on the layers and the duration read above.
    if (patch.Length() <= 0.0f) Fail("preset", "makes no sound: every layer has a zero-length envelope");
    return patch;
}

SynthSongDef SynthPresetReader::ReadSong(const json& songJson) {
    Fields f(songJson, "song");
    f.AllowOnly({"bpm", "stepsPerBeat", "sampleRate", "peak", "instruments", "patterns", "order"});
    SynthSongDef song;
    song.bpm = f.Number("bpm", song.bpm, 20.0f, 400.0f);
    song.stepsPerBeat = f.Int("stepsPerBeat", song.stepsPerBeat, 1, 16);
    song.sampleRate = f.Int("sampleRate", song.sampleRate, 8000, 96000);
    song.peak = f.Number("peak", song.peak, 0.0f, 1.0f);

    if (!f.Has("instruments")) Fail(f.Where("instruments"), "is missing");
    // Wrapped without AllowOnly because the keys are names chosen by the recipe; the wrapper
    // checks for an object and builds paths.
    Fields instruments(f.At("instruments"), f.Where("instruments"));
    for (const auto& item : f.At("instruments").items()) {
        Fields inst(item.value(), instruments.Where(item.key()));
        inst.AllowOnly({"layers", "gain"});
        SynthInstrumentDef def;
        def.layers = ReadLayers(inst);
        def.gain = inst.Number("gain", def.gain, 0.0f, 4.0f);
        song.instruments.emplace(item.key(), std::move(def));
    }

    if (!f.Has("patterns")) Fail(f.Where("patterns"), "is missing");
    Fields patterns(f.At("patterns"), f.Where("patterns"));
    for (const auto& item : f.At("patterns").items()) {
        Fields pattern(item.value(), patterns.Where(item.key()));
        SynthPatternDef def;
        for (const auto& line : item.value().items()) {
            // "lead#2" is a second line for the instrument "lead".
            std::string instrument = line.key().substr(0, line.key().find('#'));
            // Only the part before '#' is looked up, but the message shows the full key so the
            // line can be found.
            if (!song.instruments.count(instrument)) Fail(pattern.Where(line.key()), "names no instrument");
            if (!line.value().is_string()) Fail(pattern.Where(line.key()), "must be a line of steps");
            SynthTrackDef track = ParseTrack(instrument, line.value().get<std::string>());
            // Adds up the track in steps: "C4:4 - ." is a note of 4 made 5 by the tie, then a rest
            // of 1, so 6.
            int length = 0;
            for (const auto& step : track.steps) length += step.steps;
            // The pattern is as long as its longest track; shorter tracks are allowed and are not
            // padded here.
            def.length = std::max(def.length, length);
            def.tracks.push_back(std::move(track));
        }
        song.patterns.emplace(item.key(), std::move(def));
    }

    if (!f.Has("order") || !f.At("order").is_array() || f.At("order").empty()) {
        Fail(f.Where("order"), "must be a non-empty list of pattern names");
    }
    // A pattern may be listed more than once, and each mention adds another entry to the order.
    for (const json& name : f.At("order")) {
        if (!name.is_string())
            Fail(f.Where("order"), std::string("holds a ") + name.type_name() + ", not a name");
        if (!song.patterns.count(name.get<std::string>())) {
            Fail(f.Where("order"), "names an unknown pattern: " + name.get<std::string>());
        }
        song.order.push_back(name.get<std::string>());
    }
    // Patterns may be empty or hold only bar marks, so an order of valid names can still add up to
    // nothing.
    if (song.TotalSteps() <= 0) Fail("song", "has no steps");
    if (song.Length() > 600.0f) Fail("song", "is longer than 600 s");
    return song;
}

// Reads a letter, an optional # or b, and an octave from 0 to 8 into a MIDI note number. C4 is (4
// + 1) * 12 + 0 = 60, A4 is 69 and Bb3 is 48 + 11 - 1 = 58. Letters must be upper case.
float SynthPresetReader::ParseNote(const std::string& text) {
    // Semitones above C, indexed from A. Octaves change at C, which is why A and B hold the
    // highest values.
    static const int kLetterSemitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') Fail("note", "bad note \"" + text + "\"");
    int semitone = kLetterSemitones[text[0] - 'A'];
    size_t at = 1;
    // The accidental may cross the octave border: B#4 becomes 60 + 12 = 72, the same as C5.
    if (text[at] == '#')
        semitone += 1, ++at;
    else if (text[at] == 'b')
        semitone -= 1, ++at;
    int octave = 0;
    auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), octave);
    // The octave must use up the rest of the text, so "C#" without a number and "C4x" both fail.
    if (error != std::errc() || end != text.data() + text.size() || octave < 0 || octave > 8) {
        Fail("note", "bad note \"" + text + "\"");
    }
    return static_cast<float>((octave + 1) * 12 + semitone);
}

// Splits the line at white space into tokens of the form head or head:length. The heads are a note
// name, "x" or "o" for a hit, "." for a rest and "-" for a tie.
SynthTrackDef SynthPresetReader::ParseTrack(const std::string& instrument, const std::string& line) {
    SynthTrackDef track;
    track.instrument = instrument;
    std::istringstream words(line);
    std::string token;
    const std::string where = "track " + instrument;
    while (words >> token) {
        // Bar marks are for the reader's eye only: they take no time and are not checked against
        // the beat.
        if (token == "|") continue;
        size_t colon = token.find(':');
        // Without a colon the position is npos, and substr then returns the whole token.
        std::string head = token.substr(0, colon);
        int steps = ReadSteps(token, colon, where);
        SynthStep step;
        step.steps = steps;
        if (head == "-") {
            if (track.steps.empty()) Fail(where, "a tie \"-\" needs a note before it");
            // A tie lengthens the step before it, even a rest, and adds no step of its own: "C4:2
            // -:3" is one note of 5 steps. The limit of 1024 holds per token, so ties can go
            // beyond it.
            track.steps.back().steps += steps;
            continue;
        }
        if (head == ".") {
            step.kind = SynthStep::Kind::Rest;
        } else if (head == "x" || head == "o") {
            step.kind = SynthStep::Kind::Hit;
            // "x" is a full hit and "o" a softer one. Neither names a pitch, so midiNote keeps its
            // default.
            step.velocity = head == "x" ? 1.0f : 0.55f;
        } else {
            step.kind = SynthStep::Kind::Note;
            // Any other head must be a note name, so an unknown symbol ends in a "bad note" error.
            step.midiNote = ParseNote(head);
        }
        track.steps.push_back(step);
    }
    return track;
}

}  // namespace ff
