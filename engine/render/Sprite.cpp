/*
 * Builds sprites from image files or existing textures and converts their pixel rectangles to
 * world sizes and texture coordinates. Load picks a raster scale, from the shared scene camera
 * size if none is given, so that size must be set before art is loaded.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"

namespace ff {

namespace {
float sceneCameraSize = Sprite::kDefaultCameraSize;
}  // namespace

void Sprite::SetSceneCameraSize(float halfHeight) {
    sceneCameraSize = halfHeight > 0.0f ? halfHeight : kDefaultCameraSize;
}

float Sprite::DefaultRasterScale() {
    float height = Graphics::IsInitialised() ? Graphics::DesignViewport().height
                                             : static_cast<float>(GraphicsDef{}.designHeight);
    // With a height of 1080 and a camera size of 18, 1080 / 36 = 30 screen pixels per unit, and 30
    // / 64 gives a scale of about 0.47.
    float screenPixelsPerUnit = height / (2.0f * sceneCameraSize);
    return Mathf::Clamp(screenPixelsPerUnit / kAuthoredPixelsPerUnit, 0.125f, 1.0f);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, float pixelsPerUnit, Vec2 pivot,
                                     float rasterScale) {
    if (!(rasterScale > 0.0f)) rasterScale = DefaultRasterScale();
    auto texture = TextureCache::Get(path, rasterScale);
    if (!texture) return nullptr;
    // Density shrinks with the texture: at scale 0.5 a 128 px picture has 64 texels at 32 per
    // unit, still 2 units wide.
    auto sprite =
        Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
               pivot, pixelsPerUnit * rasterScale);
    sprite->name = path;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kAuthoredPixelsPerUnit;
    return sprite;
}

Vec2 Sprite::size() const {
    return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
}

Rect Sprite::bounds() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect Sprite::uvRect() const {
    // Avoids dividing by zero.
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace ff
