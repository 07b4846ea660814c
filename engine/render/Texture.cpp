/*
 * Keeps a picture's pixels on the CPU and uploads them to an SDL texture when the renderer asks
 * for one. Access to the pixels starts with Pixels(), which waits for a background decode the
 * first time and stores its result. Replacing the pixels marks the GPU copy stale and forgets the
 * grey and dissolved variants. Those variants are textures of their own, so they too register with
 * Graphics and have their own GPU copies.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace ff {

namespace {

// Smooth value noise in [0, 1) over pixel coordinates; blobs about `cell` pixels wide.
float ValueNoise(int x, int y, float cell) {
    // Mixes a lattice point into one of 65536 values, the same on every call, so a picture
    // dissolves in the same pattern each time. The arithmetic is unsigned because it is meant to
    // wrap.
    auto hash = [](int ix, int iy) {
        uint32_t h = static_cast<uint32_t>(ix) * 374761393u + static_cast<uint32_t>(iy) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65536.0f;
    };
    float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
    int ix = Mathf::FloorToInt(fx), iy = Mathf::FloorToInt(fy);
    float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    // Smoothstep weights have zero slope at both ends, so neighbouring noise cells meet without
    // creases: 0.25 becomes 0.0625 x 2.5 = 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float top = Mathf::LerpUnclamped(hash(ix, iy), hash(ix + 1, iy), tx);
    float bottom = Mathf::LerpUnclamped(hash(ix, iy + 1), hash(ix + 1, iy + 1), tx);
    return Mathf::LerpUnclamped(top, bottom, ty);
}

}  // namespace

// The size is read from pixels_ before the move empties it; this holds because w and h are
// declared ahead of `pixels`. `dissolved` gets one slot more than kDissolveLevels, since levels
// run from 0 to 32 inclusive.
Texture::Texture(Bitmap pixels_, std::string sourcePath_)
    : w(pixels_.width()),
      h(pixels_.height()),
      pixels(std::move(pixels_)),
      sourcePath(std::move(sourcePath_)),
      dissolved(kDissolveLevels + 1) {
    Graphics::RegisterTexture(this);
}

Texture::Texture(int width, int height, std::future<Bitmap> decoding_, std::string sourcePath_)
    : w(std::max(0, width)),
      h(std::max(0, height)),
      decoding(std::move(decoding_)),
      sourcePath(std::move(sourcePath_)),
      dissolved(kDissolveLevels + 1) {
    Graphics::RegisterTexture(this);
}

// get() leaves the future invalid, so waiting and the size check happen once and later calls
// return at the first test. Although const, the first call writes to mutable members, so it must
// not overlap with another use of the pixels.
const Bitmap& Texture::Pixels() const {
    if (!decoding.valid()) return pixels;
    Bitmap decoded = decoding.get();
    if (decoded.width() == w && decoded.height() == h) {
        pixels = std::move(decoded);
        return pixels;
    }
    // Sprites were cut from the planned size: the picture keeps it, its pixels from the top left.
    Log::Warning("Image ", sourcePath, " decoded at ", decoded.width(), " x ", decoded.height(), " instead of ",
                 w, " x ", h);
    pixels = Bitmap(w, h);
    // Copies the area both sizes share: for a planned 100 x 40 and a decoded 80 x 50, columns 0 to
    // 79 and rows 0 to 39.
    for (int y = 0; y < std::min(h, decoded.height()); ++y) {
        for (int x = 0; x < std::min(w, decoded.width()); ++x) pixels.At(x, y) = decoded.At(x, y);
    }
    return pixels;
}

Texture::~Texture() {
    ReleaseNative();
    Graphics::UnregisterTexture(this);
}

void Texture::SetPixels(Bitmap newPixels) {
    // An SDL texture cannot change size, so a new size needs a new one; at the same size the old
    // one is kept and refilled. The comparison has to come before w and h are overwritten.
    if (newPixels.width() != w || newPixels.height() != h) ReleaseNative();
    // Gives up a decode not yet fetched; otherwise the next Pixels() call would replace the new
    // pixels with its result.
    decoding = {};
    w = newPixels.width();
    h = newPixels.height();
    pixels = std::move(newPixels);
    dirty = true;
    grey.reset();
    for (auto& level : dissolved) level.reset();
}

float Texture::AlphaAt(float u, float v) const {
    if (Pixels().empty() || u < 0 || u > 1 || v < 0 || v > 1) return 0.0f;
    // The far edges count as inside: u = 1 gives x = width, pulled back to the last column. Rows
    // run down from the top, so v is flipped: in a picture 100 high, v = 0.25 reads row 75.
    int x = std::min(width() - 1, Mathf::FloorToInt(u * static_cast<float>(width())));
    int y = std::min(height() - 1, Mathf::FloorToInt((1.0f - v) * static_cast<float>(height())));
    return static_cast<float>(AlphaOf(pixels.At(x, y))) / 255.0f;
}

std::shared_ptr<Texture> Texture::GreyVariant() {
    if (grey) return grey;
    Bitmap copy = Pixels();
    for (Pixel32& p : copy.pixels()) {
        Color c = UnpackColor(p);
        // The luma weights add up to 1, so white stays white and existing greys keep their level.
        float l = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
        p = PackColor({l, l, l, c.a});
    }
    grey = std::make_shared<Texture>(std::move(copy), sourcePath);
    return grey;
}

std::shared_ptr<Texture> Texture::DissolvedVariant(float amount, Color rimColor) {
    int level = Mathf::RoundToInt(Mathf::Clamp01(amount) * kDissolveLevels);
    if (auto shared = dissolved[level].lock()) return shared;
    float threshold = static_cast<float>(level) / kDissolveLevels;
    constexpr float kRim = 0.06f;
    float cell = std::max(4.0f, static_cast<float>(std::max(width(), height())) / 8.0f);
    Bitmap copy = Pixels();
    for (int y = 0; y < copy.height(); ++y) {
        for (int x = 0; x < copy.width(); ++x) {
            Pixel32& p = copy.At(x, y);
            float n = ValueNoise(x, y, cell) * 0.75f + ValueNoise(x, y, cell / 4) * 0.25f;
            // Noise lies in [0, 1), so level 0 removes every pixel and level 32 none. At level 16
            // the threshold is 0.5: noise from 0.5 up is cleared, and noise from 0.44 to 0.5 takes
            // the rim colour but keeps its alpha. The full level is barred from the rim so that
            // the picture stays unchanged.
            if (n >= threshold) {
                p = 0;
            } else if (n >= threshold - kRim && level < kDissolveLevels) {
                Color c = UnpackColor(p);
                p = PackColor({rimColor.r, rimColor.g, rimColor.b, c.a});
            }
        }
    }
    auto shared = std::make_shared<Texture>(std::move(copy), sourcePath);
    dissolved[level] = shared;
    return shared;
}

SDL_Texture* Texture::Native() {
    SDL_Renderer* device = Graphics::NativeRenderer();
    // Pixels() also moves a finished decode into `pixels`, which the upload below reads directly.
    if (device == nullptr || Pixels().empty()) return nullptr;
    if (native == nullptr) {
        native =
            SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width(), height());
        if (native == nullptr) return nullptr;
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        // A new SDL texture has undefined content, so it needs an upload even if the pixels have
        // not changed.
        dirty = true;
    }
    if (dirty) {
        SDL_UpdateTexture(native, nullptr, pixels.pixels().data(), width() * 4);
        dirty = false;
    }
    return native;
}

void Texture::ReleaseNative() {
    // Destroying an SDL renderer frees its textures as well, so once the device is gone only the
    // pointer is dropped.
    if (native != nullptr && Graphics::NativeRenderer() != nullptr) SDL_DestroyTexture(native);
    native = nullptr;
    dirty = true;
}

}  // namespace ff
