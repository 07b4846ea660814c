/*
 * Builds a map from preset name to clips out of JSON and answers lookups from it. A load runs from
 * folder to file text to parsed JSON to single recipes, and callers may enter at the text or JSON
 * stage. Errors are logged where they arise, so a bad file or recipe costs only itself. Loads add
 * to the map without clearing it.
 */
#include "engine/audio/SynthBank.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthPresetReader.h"
#include "engine/audio/SynthSequencer.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/DataFile.h"

namespace ff {

bool SynthBank::LoadFolder(const std::string& folderName) {
    namespace fs = std::filesystem;
    const std::string folder = AssetPaths::Resolve(folderName);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Log::Error("Sound presets: folder ", folder, " not found");
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified and the last preset of a name wins, so sorting fixes the
    // winner: if a.json and b.json both hold "jump", the one from b.json stays.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::string problem;
        if (const std::optional<std::string> text = DataFile::Read(path.string(), problem)) {
            LoadText(*text, path.filename().string());
        } else {
            Log::Error("Sound presets: ", path.filename().string(), " ", problem, "; its sounds are skipped");
        }
    }
    // True means the folder was found, not that any preset in it could be read.
    return true;
}

void SynthBank::LoadText(const std::string& text, const std::string& source) {
    std::string problem;
    const std::optional<nlohmann::json> file = DataFile::ParseJson(text, problem);
    if (!file) {
        Log::Error("Sound presets: ", source, " ", problem, "; its sounds are skipped");
        return;
    }
    LoadPresets(*file, source);
}

void SynthBank::LoadPresets(const nlohmann::json& file, const std::string& source) {
    if (!file.is_object() || !file.contains("presets") || !file.at("presets").is_object()) {
        Log::Error("Sound presets: ", source, " has no \"presets\" object; its sounds are skipped");
        return;
    }
    for (const auto& item : file.at("presets").items()) Add(item.key(), item.value(), source);
}

void SynthBank::Add(const std::string& name, const nlohmann::json& recipe, const std::string& source) {
    if (presets.count(name))
        Log::Warning("Sound presets: ", name, " in ", source, " replaces an earlier preset");
    // The recipe is read here although rendering waits, so a malformed one fails at load time and
    // its name still gets an entry.
    try {
        if (recipe.is_object() && recipe.contains("song")) {
            // Other keys beside "song", such as "layers", are an error instead of being silently
            // ignored.
            if (recipe.size() != 1) throw SynthPresetError("a song preset holds only \"song\"");
            presets[name] = {SynthSequencer::Lazy(SynthPresetReader::ReadSong(recipe.at("song")), name)};
        } else {
            presets[name] = Synth::LazyPatch(SynthPresetReader::ReadPatch(recipe), name);
        }
    } catch (const std::exception& e) {
        Log::Error("Sound preset ", name, " in ", source, ": ", e.what(), "; using a default blip");
        presets[name] = {Synth::FallbackBlip(name)};
    }
}

const std::vector<AudioClipPtr>& SynthBank::Clips(const std::string& preset) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<AudioClipPtr> kNone;
    auto found = presets.find(preset);
    return found == presets.end() ? kNone : found->second;
}

// Names come out in the map's sorted order, not in load order.
std::vector<std::string> SynthBank::PresetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clips] : presets) names.push_back(name);
    return names;
}

int SynthBank::ClipCount() const {
    int count = 0;
    // Variants count one by one: a patch with 3 variants adds 3, a song or a fallback blip adds 1.
    for (const auto& [name, clips] : presets) count += static_cast<int>(clips.size());
    return count;
}

}  // namespace ff
