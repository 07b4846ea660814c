#pragma once
// A picture the renderer can draw. Its pixels stay on the CPU side as well, so hit tests,
// cut sprites and shader-less effects can read them; the GPU copy is made on first draw and
// again after the pixels change. A picture may still be decoding in the background when its
// texture is made (TextureCache): its size is known then, and the first use of its pixels waits.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

struct SDL_Texture;

namespace ff {

class Texture {
public:
    explicit Texture(Bitmap pixels, std::string sourcePath = "");
    // Pixels of width x height that `decoding` delivers; a picture of another size is logged and
    // cut or padded to that size, an empty one stands as a transparent picture of that size.
    Texture(int width, int height, std::future<Bitmap> decoding, std::string sourcePath);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return w; }
    int height() const { return h; }
    const Bitmap& bitmap() const { return Pixels(); }
    const std::string& path() const { return sourcePath; }

    // Replace the pixels (a cut terrain sprite); the GPU copy follows on the next draw.
    void SetPixels(Bitmap newPixels);
    // Alpha in [0, 1] at texture coordinates (u, v), v up from the bottom; 0 outside.
    float AlphaAt(float u, float v) const;

    // The same picture in grey levels (the grey interface material), made once.
    std::shared_ptr<Texture> GreyVariant();
    // The picture with pixels whose noise value is at or above `amount` removed, a glowing rim just
    // below it; amount 1 keeps everything, 0 removes everything. Levels are shared while in use.
    std::shared_ptr<Texture> DissolvedVariant(float amount, Color rimColor);

    // For the renderer only: the GPU copy (created or refreshed on demand), or null without a device.
    SDL_Texture* Native();
    // Drops the GPU copy (the device is going away).
    void ReleaseNative();

    static constexpr int kDissolveLevels = 32;

private:
    const Bitmap& Pixels() const;

    int w = 0;
    int h = 0;
    mutable Bitmap pixels;
    mutable std::future<Bitmap> decoding;
    std::string sourcePath;
    SDL_Texture* native = nullptr;
    bool dirty = true;
    std::shared_ptr<Texture> grey;
    std::vector<std::weak_ptr<Texture>> dissolved;
};

}  // namespace ff
