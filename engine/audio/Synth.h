#pragma once
// Renders synthesiser recipes into clips. Deterministic: the same recipe and name always give the
// same samples, and rendering never touches the game's random generator.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthPatch.h"

namespace ff {

// How one layer is sounded: the sequencer plays notes through this, a patch uses the defaults.
struct SynthNote {
    float freqRatio = 1.0f;  // multiplies every frequency of the layer
    float hold = -1.0f;      // replaces the envelope's hold time when 0 or more
    float gain = 1.0f;
    uint32_t seed = 1;  // noise seed
};

class Synth {
public:
    // Mixes one layer into `out` from sample `start` on, growing `out` as needed.
    static void RenderLayer(const SynthLayerDef& layer, const SynthNote& note, int sampleRate, size_t start,
                            std::vector<float>& out);
    // Every variant of a patch: one clip named `name`, or name_1 .. name_N for N variants.
    static std::vector<AudioClipPtr> RenderPatch(const SynthPatchDef& patch, const std::string& name);
    // The same clips, rendered only when their samples are first asked for.
    static std::vector<AudioClipPtr> LazyPatch(const SynthPatchDef& patch, const std::string& name);
    // Scales samples so their largest magnitude is `peak`; silence stays silence.
    static void Normalize(std::vector<float>& samples, float peak);
    // A short square blip, the stand-in for a recipe that could not be read.
    static AudioClipPtr FallbackBlip(const std::string& name);
    // A stable seed from a text (FNV-1a).
    static uint32_t Seed(const std::string& text);
};

}  // namespace ff
