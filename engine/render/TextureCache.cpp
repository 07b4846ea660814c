/*
 * Hands out textures from one map that lives as long as the program, loading a picture on the
 * first request for its path and scale. When the size can be planned, the texture is returned
 * while its pixels are still being decoded; otherwise loading finishes first. The map shares
 * ownership, so textures stay alive until ReleaseUnused or Clear drops them.
 */
#include "engine/render/TextureCache.h"

#include <charconv>
#include <map>
#include <optional>

#include "engine/render/PictureDecoder.h"

namespace ff {

namespace {

std::map<std::string, std::shared_ptr<Texture>>& Entries() {
    static std::map<std::string, std::shared_ptr<Texture>> entries;
    return entries;
}

std::string KeyOf(const std::string& path, float rasterScale) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float, so different scales get
    // different keys; 1.5 ends the key in "@1.5".
    auto end = std::to_chars(buffer, buffer + sizeof buffer, rasterScale).ptr;
    return path + "@" + std::string(buffer, end);
}

}  // namespace

std::shared_ptr<Texture> TextureCache::Get(const std::string& path, float rasterScale) {
    std::string key = KeyOf(path, rasterScale);
    auto found = Entries().find(key);
    if (found != Entries().end()) return found->second;
    std::shared_ptr<Texture> texture;
    if (std::optional<SvgPixelSize> size = Bitmap::PlannedSize(path, rasterScale)) {
        texture = std::make_shared<Texture>(size->width, size->height, PictureDecoder::Decode(path, rasterScale), path);
    } else {
        Bitmap pixels = Bitmap::Load(path, rasterScale);
        if (!pixels.empty()) texture = std::make_shared<Texture>(std::move(pixels), path);
    }
    Entries()[key] = texture;
    return texture;
}

void TextureCache::ReleaseUnused() {
    for (auto it = Entries().begin(); it != Entries().end();) {
        // A count of 1 means only the map holds the texture. Null entries go too, so a path that
        // failed is tried again on the next Get.
        if (!it->second || it->second.use_count() == 1) {
            it = Entries().erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    Entries().clear();
}

int TextureCache::Count() {
    return static_cast<int>(Entries().size());
}

}  // namespace ff
