/*
 * Loads images into straight-alpha 32-bit pixels, blends them on the CPU and writes them as PNG.
 * Load resolves the path, then asks RasterCache for the picture and passes it a function that
 * decodes by file ending: SVGs are rasterised at the wanted size, other files are loaded and
 * stretched. Both ways end in FromSurface, which copies the pixels so that the SDL surface can be
 * freed. PlannedSize repeats the size arithmetic of the SVG way without decoding, so a change to
 * the sizing in LoadScaledSvg has to be matched there.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Tint.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/AssetPaths.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SvgSize.h"

namespace ff {

namespace {

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
}

bool EndsWithSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

}  // namespace

// The caller keeps ownership of the surface. The conversion makes a new one in the Pixel32 layout,
// which is freed here; a failed conversion or a zero side gives an empty bitmap.
Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (converted == nullptr) return {};
    if (converted->w == 0 || converted->h == 0) {
        SDL_FreeSurface(converted);
        return {};
    }
    Bitmap result(converted->w, converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad its rows, while the bitmap's rows lie
        // back to back.
        const auto* row = reinterpret_cast<const Pixel32*>(static_cast<const uint8_t*>(converted->pixels) +
                                                           static_cast<size_t>(y) * converted->pitch);
        std::copy(row, row + converted->w, &result.At(0, y));
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return result;
}

namespace {

// A side never falls below 1 pixel: 100 x 10 at scale 0.01 gives 1 x 1.
SvgPixelSize Scaled(SvgPixelSize natural, float scale) {
    return {std::max(1, Mathf::RoundToInt(static_cast<float>(natural.width) * scale)),
            std::max(1, Mathf::RoundToInt(static_cast<float>(natural.height) * scale))};
}

SDL_Surface* LoadScaledSvg(const std::string& path, float scale) {
    if (scale == 1.0f) return IMG_Load(path.c_str());
    // The declared size spares rasterising the whole document at its natural size just to learn it.
    std::optional<SvgPixelSize> natural = SvgSize::FromFile(path);
    if (!natural) {
        SDL_Surface* measured = IMG_Load(path.c_str());
        if (measured == nullptr) return nullptr;
        natural = SvgPixelSize{measured->w, measured->h};
        SDL_FreeSurface(measured);
    }
    const SvgPixelSize size = Scaled(*natural, scale);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(file, size.width, size.height);
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the load
    // worked.
    SDL_RWclose(file);
    return sized;
}

SDL_Surface* LoadScaledRaster(const std::string& path, float scale) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr || scale == 1.0f) return loaded;
    // SDL_SoftStretchLinear needs 32-bit surfaces of one format, so a palette or 24-bit image has
    // to be converted first.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (source == nullptr) return nullptr;
    int width = std::max(1, Mathf::RoundToInt(source->w * scale));
    int height = std::max(1, Mathf::RoundToInt(source->h * scale));
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (scaled != nullptr) SDL_SoftStretchLinear(source, nullptr, scaled, nullptr);
    SDL_FreeSurface(source);
    return scaled;
}

}  // namespace

// Alpha goes in the top byte: a = 1, r = 1, g = 0.2, b = 0 packs to 0xFFFF3300, as 0.2 * 255 is 51
// or 0x33.
Pixel32 PackColor(Color c) {
    return (Pixel32{ToByte(c.a)} << 24) | (Pixel32{ToByte(c.r)} << 16) | (Pixel32{ToByte(c.g)} << 8) |
           Pixel32{ToByte(c.b)};
}

Color UnpackColor(Pixel32 p) {
    return {static_cast<float>((p >> 16) & 0xff) / 255.0f, static_cast<float>((p >> 8) & 0xff) / 255.0f,
            static_cast<float>(p & 0xff) / 255.0f, static_cast<float>(p >> 24) / 255.0f};
}

// data is sized from w and h after they are clamped, which holds because the class declares them
// before it; a negative side counts as 0.
Bitmap::Bitmap(int width, int height, Pixel32 fill)
    : w(std::max(0, width)), h(std::max(0, height)), data(static_cast<size_t>(w) * h, fill) {}

Bitmap Bitmap::Load(const std::string& path, float scale) {
    // Written as a negation so that NaN, like zero and negative scales, falls back to 1.
    if (!(scale > 0.0f)) scale = 1.0f;
    const std::string file = AssetPaths::Resolve(path);
    return RasterCache::Get(file, scale, [&]() -> Bitmap {
        SDL_Surface* surface = EndsWithSvg(file) ? LoadScaledSvg(file, scale) : LoadScaledRaster(file, scale);
        if (surface == nullptr) {
            Log::Error("Image ", path, " could not be loaded: ", IMG_GetError());
            return {};
        }
        Bitmap result = FromSurface(surface);
        SDL_FreeSurface(surface);
        return result;
    });
}

std::optional<SvgPixelSize> Bitmap::PlannedSize(const std::string& path, float scale) {
    if (!(scale > 0.0f)) scale = 1.0f;
    const std::string file = AssetPaths::Resolve(path);
    if (!EndsWithSvg(file)) return std::nullopt;
    std::optional<SvgPixelSize> natural = SvgSize::FromFile(file);
    if (!natural) return std::nullopt;
    if (scale == 1.0f) return natural;
    // Asked for another size, SDL_image keeps the document's aspect with the smaller of the two
    // scales and rounds each side up, in single precision as here.
    const SvgPixelSize asked = Scaled(*natural, scale);
    const auto width = static_cast<float>(natural->width), height = static_cast<float>(natural->height);
    // An SVG of 100 x 10 at scale 0.24 is asked for at 24 x 2; the fit is min(0.24, 0.2) = 0.2, so
    // the picture comes out as 20 x 2.
    const float fit = std::min(static_cast<float>(asked.width) / width, static_cast<float>(asked.height) / height);
    return SvgPixelSize{static_cast<int>(std::ceil(width * fit)), static_cast<int>(std::ceil(height * fit))};
}

bool Bitmap::SavePng(const std::string& path) const {
    if (empty()) return false;
    // The surface borrows the bitmap's memory instead of copying it, so freeing it leaves data
    // intact; the const_cast is there for SDL's signature, as saving just reads the pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel32*>(data.data()), w, h, 32,
                                                              w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return false;
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) Log::Error("Screenshot ", path, " could not be written: ", IMG_GetError());
    return saved;
}

void Bitmap::BlendOver(const Bitmap& src, int x, int y, Color tint) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(w, x + src.width()), y1 = std::min(h, y + src.height());
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            Color s = UnpackColor(src.At(px - x, py - y));
            s = Tint(s, tint);
            // Besides saving work, this keeps outA above zero for the division in mix.
            if (s.a <= 0.0f) continue;
            Color d = UnpackColor(At(px, py));
            float outA = s.a + d.a * (1.0f - s.a);
            // Colours are weighted by alpha and divided by the total: source 1 at alpha 0.5 over 0
            // at alpha 0.5 gives outA 0.75 and colour 0.5 / 0.75 = 0.67.
            auto mix = [&](float sc, float dc) { return (sc * s.a + dc * d.a * (1.0f - s.a)) / outA; };
            At(px, py) = PackColor({mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), outA});
        }
    }
}

bool Bitmap::HasAnyPixel() const {
    return std::any_of(data.begin(), data.end(), [](Pixel32 p) { return AlphaOf(p) != 0; });
}

}  // namespace ff
