/*
 * Traces the pixels of a sprite that are not fully transparent into a triangle list. FromSprite
 * has WindowOf clip the sprite's rectangle to its texture, walks that window in square cells and
 * keeps those where AnyVisible finds alpha above zero. Neighbouring cells share their corner
 * vertices, which are centred and scaled as they are added.
 */
#include "src/frame/SpriteMeshTriangles.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/render/Sprite.h"

namespace ff {

namespace {

struct PixelWindow {
    // Borrowed from the sprite's texture, so a window must not outlive it.
    const Bitmap* bitmap;
    int left, bottom, width, height;  // texture pixels, y up from the texture's bottom

    bool AnyVisible(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y) {
            // Bitmap rows count from the top: with a height of 100 and bottom 10, y = 0 reads row
            // 89.
            int row = bitmap->height() - 1 - (bottom + y);
            for (int x = x0; x < x1; ++x) {
                if (AlphaOf(bitmap->At(left + x, row)) > 0) return true;
            }
        }
        return false;
    }
};

std::optional<PixelWindow> WindowOf(const Sprite& sprite) {
    if (!sprite.texture) return std::nullopt;
    const Bitmap& bitmap = sprite.texture->bitmap();
    int left = std::clamp(Mathf::FloorToInt(sprite.rect.x), 0, bitmap.width());
    int bottom = std::clamp(Mathf::FloorToInt(sprite.rect.y), 0, bitmap.height());
    // The upper limit is what remains beyond the clamped corner, so a rectangle starting past the
    // right or top edge ends with a zero side and gives no window.
    int width = std::clamp(Mathf::RoundToInt(sprite.rect.width), 0, bitmap.width() - left);
    int height = std::clamp(Mathf::RoundToInt(sprite.rect.height), 0, bitmap.height() - bottom);
    if (width == 0 || height == 0) return std::nullopt;
    return PixelWindow{&bitmap, left, bottom, width, height};
}

}  // namespace

SpriteMeshTriangles SpriteMeshTriangles::FromSprite(const Sprite& sprite) {
    SpriteMeshTriangles shape;
    std::optional<PixelWindow> window = WindowOf(sprite);
    if (!window) return shape;
    // Rounds up so the longer side fits: 100 x 60 pixels give (100 + 31) / 32 = 4, hence 25 by 15
    // cells.
    const int cell =
        std::max(1, (std::max(window->width, window->height) + kMaxCellsPerSide - 1) / kMaxCellsPerSide);
    const float unit = static_cast<float>(window->height);
    const Vec2 centre{window->width * 0.5f, window->height * 0.5f};

    std::map<std::pair<int, int>, uint16_t> vertexAt;  // grid corner (pixels) -> vertex index
    auto vertex = [&](int x, int y) {
        // The size before the push is the index a new corner takes; at most 33 x 33 corners fit
        // easily in uint16_t.
        auto [entry, added] = vertexAt.try_emplace({x, y}, static_cast<uint16_t>(shape.meshVertices.size()));
        if (added) shape.meshVertices.push_back((Vec2{float(x), float(y)} - centre) / unit);
        return entry->second;
    };
    for (int y0 = 0; y0 < window->height; y0 += cell) {
        int y1 = std::min(y0 + cell, window->height);
        for (int x0 = 0; x0 < window->width; x0 += cell) {
            int x1 = std::min(x0 + cell, window->width);
            if (!window->AnyVisible(x0, y0, x1, y1)) continue;
            uint16_t bl = vertex(x0, y0), br = vertex(x1, y0), tr = vertex(x1, y1), tl = vertex(x0, y1);
            shape.triangleIndices.insert(shape.triangleIndices.end(), {bl, br, tr, bl, tr, tl});
        }
    }
    return shape;
}

}  // namespace ff
