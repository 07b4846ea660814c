#pragma once
// Textures loaded from files, shared by path and raster scale so a picture is decoded once.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace ff {

class TextureCache {
public:
    // The texture of an SVG or PNG file rasterised at `rasterScale` times its authored size;
    // null (with a log line) when the file cannot be read. A failed path is not retried. An SVG
    // that declares its size is decoded in the background (PictureDecoder) and waited for on
    // first use; should it then fail to decode, it stays transparent (with a log line).
    static std::shared_ptr<Texture> Get(const std::string& path, float rasterScale = 1.0f);
    // Forgets textures no one else holds (called at scene changes).
    static void ReleaseUnused();
    static void Clear();
    static int Count();
};

}  // namespace ff
