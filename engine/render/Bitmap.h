#pragma once
// CPU-side RGBA pixels: what images load into, what the renderer captures, and what
// effects without shaders (dissolve, grey, silhouettes) are computed on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SvgSize.h"

struct SDL_Surface;

namespace ff {

// One pixel packed as 0xAARRGGBB (straight, not premultiplied, alpha).
using Pixel32 = uint32_t;

Pixel32 PackColor(Color c);
Color UnpackColor(Pixel32 p);
inline uint8_t AlphaOf(Pixel32 p) {
    return static_cast<uint8_t>(p >> 24);
}

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel32 fill = 0);

    // SVG (rasterised at `scale` times its authored pixel size) or PNG (resampled when scale != 1).
    // An unreadable file logs an error and gives an empty bitmap. Decodes are kept (RasterCache.h).
    static Bitmap Load(const std::string& path, float scale = 1.0f);
    // The size Load(path, scale) gives, known without decoding: that of an SVG whose root element
    // declares its size; nothing for any other file.
    static std::optional<SvgPixelSize> PlannedSize(const std::string& path, float scale = 1.0f);
    bool SavePng(const std::string& path) const;
    // A copy of any SDL surface (for the engine's own render code).
    static Bitmap FromSurface(SDL_Surface* surface);

    int width() const { return w; }
    int height() const { return h; }
    bool empty() const { return w == 0 || h == 0; }
    // Rows run from the top (file order); x, y must be inside.
    Pixel32& At(int x, int y) { return data[static_cast<size_t>(y) * w + x]; }
    Pixel32 At(int x, int y) const { return data[static_cast<size_t>(y) * w + x]; }
    const std::vector<Pixel32>& pixels() const { return data; }
    std::vector<Pixel32>& pixels() { return data; }

    // Straight-alpha "over" of `src` (multiplied by `tint`) with its top-left at (x, y); clipped.
    void BlendOver(const Bitmap& src, int x, int y, Color tint = Color::White());
    bool HasAnyPixel() const;

private:
    int w = 0;
    int h = 0;
    std::vector<Pixel32> data;
};

}  // namespace ff
