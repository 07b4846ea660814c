/*
 * Turns a catalogue key into an SVG picture, with a null pointer standing for a key that is empty
 * or has no file.
 */
#include "src/player/ItemSprites.h"

#include <filesystem>

#include "engine/platform/AssetPaths.h"

namespace ff {

std::shared_ptr<Sprite> ItemSprites::Load(const std::string& key, Vec2 pivot, float rasterScale) {
    if (key.empty()) return nullptr;
    std::string path = "assets/art/" + key + ".svg";
    // The error_code overload reports a failed lookup as not existing instead of throwing.
    std::error_code error;
    return std::filesystem::exists(AssetPaths::Resolve(path), error) ? Sprite::Load(path, Sprite::kAuthoredPixelsPerUnit, pivot, rasterScale)
                                                                    : nullptr;
}

std::shared_ptr<Sprite> ItemSprites::LoadProjectile(const std::string& key) {
    std::shared_ptr<Sprite> own = Load(key);
    return own ? own : Load(kDefaultProjectile);
}

}  // namespace ff
