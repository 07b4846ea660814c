#pragma once
// Decodes pictures on a few background threads, so a scene that loads many pictures spends its
// load frame building rather than rasterising, and the decodes run side by side on other cores.
// The result is exactly what Bitmap::Load gives on the calling thread (RasterCache is shared).
#include <future>
#include <string>

#include "engine/render/Bitmap.h"

namespace ff {

class PictureDecoder {
public:
    static constexpr unsigned kMaxThreads = 3;

    // Bitmap::Load(path, scale), queued; the oldest request is decoded first.
    static std::future<Bitmap> Decode(const std::string& path, float scale);
};

}  // namespace ff
