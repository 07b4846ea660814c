// A sound preset file read the way the synthesiser bank reads one, each recipe as a patch or a
// song, without rendering the sound. The reader refuses a bad recipe by throwing; the bank logs it.
#include <nlohmann/json.hpp>

#include "engine/audio/SynthPresetReader.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/NestingMutator.h"

using namespace ff;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json file = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (!file.is_object() || !file.contains("presets") || !file.at("presets").is_object()) return 0;
    for (const auto& item : file.at("presets").items()) {
        const nlohmann::json& recipe = item.value();
        try {
            if (recipe.is_object() && recipe.contains("song")) {
                SynthPresetReader::ReadSong(recipe.at("song"));
            } else {
                SynthPresetReader::ReadPatch(recipe);
            }
        } catch (const std::exception&) {
        }
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::MutateJson(data, size, maxSize, seed);
}
