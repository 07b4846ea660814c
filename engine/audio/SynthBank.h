#pragma once
// Sounds from preset files: every "*.json" in a folder holds {"presets": {name: recipe}}, a recipe
// being a patch (layers) or {"song": ...} for music. Recipes are read at load time; each clip is
// rendered when its samples are first needed, then kept. Nothing is cached on disk. A preset that cannot be
// read is logged and replaced by a short blip; a file that does not parse is logged and skipped.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"

namespace ff {

class SynthBank {
public:
    // Loads every preset file of the folder in file-name order; false when the folder is missing.
    bool LoadFolder(const std::string& folder);
    // Loads one parsed file; `source` names it in log lines.
    void LoadPresets(const nlohmann::json& file, const std::string& source);
    // Parses and loads one file's text.
    void LoadText(const std::string& text, const std::string& source);

    bool Has(const std::string& preset) const { return presets.count(preset) > 0; }
    // The clips of a preset (its variants); empty for an unknown name.
    const std::vector<AudioClipPtr>& Clips(const std::string& preset) const;
    std::vector<std::string> PresetNames() const;
    int ClipCount() const;

private:
    void Add(const std::string& name, const nlohmann::json& recipe, const std::string& source);

    std::map<std::string, std::vector<AudioClipPtr>> presets;
};

}  // namespace ff
