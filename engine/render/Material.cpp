/*
 * Looks materials up by name in a table read from JSON on the first Find, and turns a material's
 * shader name into a texture, tint and blend mode for drawing. Find hands out shared pointers, so
 * a change made through one is seen by every holder; Clone gives a separate copy.
 */
#include "engine/render/Material.h"
#include "engine/render/Tint.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "engine/render/Texture.h"

namespace ff {

namespace {

struct Table {
    bool loaded = false;
    std::map<std::string, std::shared_ptr<Material>> materials;
};

Table& table() {
    static auto* instance = new Table();
    return *instance;
}

void LoadTable() {
    Table& t = table();
    // Set before reading, so a failed load is reported once and not retried; later lookups then
    // search an empty table.
    t.loaded = true;
    std::string problem;
    const std::optional<nlohmann::json> json = DataFile::LoadJson(Material::kTablePath, problem);
    if (!json || !json->is_object()) {
        Log::Error("Material table ", Material::kTablePath, " ", json ? "is not a JSON object" : problem);
        return;
    }
    for (const auto& [name, entry] : json->items()) {
        // Entries that are not objects are skipped, while a missing or non-string field keeps the
        // Material default.
        if (!entry.is_object()) continue;
        auto material = std::make_shared<Material>();
        material->name = name;
        if (entry.contains("shader") && entry["shader"].is_string())
            material->shader = entry["shader"].get<std::string>();
        if (entry.contains("color") && entry["color"].is_string())
            material->color = Color::FromHex(entry["color"].get<std::string>().c_str());
        t.materials[name] = material;
    }
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first, since the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

float Material::GetFloat(const std::string& property, float fallback) const {
    auto found = floats.find(property);
    return found != floats.end() ? found->second : fallback;
}

std::shared_ptr<Material> Material::BlackVariant() const {
    auto black = Clone();
    black->name = name + kBlackSuffix;
    black->shader = kBlackShader;
    return black;
}

BlendMode Material::blend() const {
    return shader == kAdditiveShader ? BlendMode::Additive : BlendMode::Alpha;
}

Texture* Material::Prepare(Texture* source, Color& tint, std::shared_ptr<Texture>& keepAlive) const {
    tint = Tint(tint, color);
    if (shader == kBlackShader) {
        // Only the alpha survives, so fades still work on a silhouette. This comes before the null
        // check because an untextured shape must turn black too.
        tint = {0, 0, 0, tint.a};
        return source;
    }
    if (source == nullptr) return nullptr;
    if (shader == kGreyShader) {
        keepAlive = source->GreyVariant();
        // The raw pointer is valid only while something owns the variant, so the caller must hold
        // keepAlive until it has drawn.
        return keepAlive.get();
    }
    if (shader == kDissolveShader) {
        float amount = GetFloat(kDissolveAmount, 1.0f);
        // An unset amount counts as 1, so such a material draws its source without building a
        // variant.
        if (amount >= 1.0f) return source;
        keepAlive = source->DissolvedVariant(amount, dissolveRimColor);
        return keepAlive.get();
    }
    return source;
}

std::shared_ptr<Material> Material::Default() {
    static auto* shared = new std::shared_ptr<Material>(std::make_shared<Material>());
    return *shared;
}

std::shared_ptr<Material> Material::Find(const std::string& name) {
    Table& t = table();
    if (!t.loaded) LoadTable();
    auto found = t.materials.find(name);
    if (found != t.materials.end()) return found->second;
    if (EndsWith(name, kBlackSuffix)) {
        std::string baseName = name.substr(0, name.size() - std::string(kBlackSuffix).size());
        auto base = t.materials.find(baseName);
        if (base != t.materials.end()) {
            auto black = base->second->BlackVariant();
            // Stored under the full name, so later lookups return this same object. It is a copy:
            // changes made to the base afterwards do not reach it.
            t.materials[name] = black;
            return black;
        }
    }
    Log::Error("Material ", name, " not found");
    return nullptr;
}

}  // namespace ff
