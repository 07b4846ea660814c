/*
 * Draws a destructible sprite from a grid of textures that combine the picture's colours with the
 * current alpha mask. Each render takes the rectangle changed since the last one, so several
 * stamps between two frames cost one refresh, then refills the textures under it and draws one
 * quad per texture. The grid is made anew when the mask's size differs from the one it was built
 * for.
 */
#include "engine/terrain/DestructibleSpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/terrain/DestructibleSprite.h"

namespace ff {

// Leaves the grid empty, which makes the copy's first Refresh build everything. Sharing the
// texture pointers would let SetPixels on one object show on the other.
DestructibleSpriteRenderer::DestructibleSpriteRenderer(const DestructibleSpriteRenderer& other)
    : Renderer(other), color(other.color) {}

DestructibleSprite* DestructibleSpriteRenderer::Source() const {
    return GetComponent<DestructibleSprite>();
}

Bitmap DestructibleSpriteRenderer::TilePixels(const DestructibleSprite& sprite,
                                              const TexelRect& texels) const {
    const AlphaMask& alpha = sprite.alpha();
    const Bitmap& picture = sprite.picture();
    Bitmap pixels(texels.Width(), texels.Height());
    // Bitmaps run from the top, masks from the bottom.
    for (int row = 0; row < texels.Height(); ++row) {
        int y = texels.yMax - 1 - row;
        const uint8_t* alphaRow = alpha.Row(y);
        for (int x = texels.xMin; x < texels.xMax; ++x) {
            // Only the top byte is replaced: colour 0xFF336699 with mask alpha 0x80 becomes
            // 0x80336699, and a healed texel gets its old colour back.
            Pixel32 colour = picture.At(x, alpha.height() - 1 - y) & 0x00FFFFFFu;
            pixels.At(x - texels.xMin, row) = colour | (static_cast<Pixel32>(alphaRow[x]) << 24);
        }
    }
    return pixels;
}

void DestructibleSpriteRenderer::Refresh(const DestructibleSprite& sprite, const TexelRect& changed) {
    const AlphaMask& alpha = sprite.alpha();
    bool rebuild = forWidth != alpha.width() || forHeight != alpha.height() || tiles.empty();
    if (rebuild) {
        forWidth = alpha.width();
        forHeight = alpha.height();
        // Rounds up: 300 texels need (300 + 127) / 128 = 3 textures, the last one 44 texels wide.
        tilesX = (forWidth + kTileTexels - 1) / kTileTexels;
        tilesY = (forHeight + kTileTexels - 1) / kTileTexels;
        tiles.assign(static_cast<size_t>(tilesX) * tilesY, nullptr);
    }
    TexelRect dirty = rebuild ? alpha.Bounds() : TexelRect::Intersect(changed, alpha.Bounds());
    if (dirty.IsEmpty()) return;
    // The maxima are exclusive, hence the - 1: rows 100 to 127 have yMax 128 and touch only tile
    // row 0.
    for (int ty = dirty.yMin / kTileTexels; ty <= (dirty.yMax - 1) / kTileTexels; ++ty) {
        for (int tx = dirty.xMin / kTileTexels; tx <= (dirty.xMax - 1) / kTileTexels; ++tx) {
            TexelRect texels{tx * kTileTexels, ty * kTileTexels, std::min((tx + 1) * kTileTexels, forWidth),
                             std::min((ty + 1) * kTileTexels, forHeight)};
            auto& tile = tiles[static_cast<size_t>(ty) * tilesX + tx];
            if (tile)
                tile->SetPixels(TilePixels(sprite, texels));
            else
                tile = std::make_shared<Texture>(TilePixels(sprite, texels));
        }
    }
}

void DestructibleSpriteRenderer::Render(const RenderContext& context) {
    DestructibleSprite* sprite = Source();
    if (!sprite || sprite->alpha().width() == 0) return;
    // Taking the changes empties them, so a second reader of the same sprite would miss them.
    Refresh(*sprite, sprite->TakePictureChanges());
    Affine2 toScreen = context.worldToScreen * transform()->localToWorld();
    const Material& material = activeMaterial();
    for (int ty = 0; ty < tilesY; ++ty) {
        for (int tx = 0; tx < tilesX; ++tx) {
            const auto& tile = tiles[static_cast<size_t>(ty) * tilesX + tx];
            if (!tile) continue;
            float x0 = static_cast<float>(tx * kTileTexels), y0 = static_cast<float>(ty * kTileTexels);
            // A tile at the edge may be smaller than kTileTexels, so its own size ends the quad at
            // the mask's edge.
            float x1 = x0 + tile->width(), y1 = y0 + tile->height();
            Vec2 corners[4] = {sprite->TexelToLocal({x0, y0}), sprite->TexelToLocal({x1, y0}),
                               sprite->TexelToLocal({x1, y1}), sprite->TexelToLocal({x0, y1})};
            for (Vec2& corner : corners) corner = toScreen.Apply(corner);
            Color tint = color;
            Texture* texture = material.Prepare(tile.get(), tint, variantTexture);
            Graphics::DrawQuad(texture, corners, {0, 0, 1, 1}, tint, material.blend());
        }
    }
}

Rect DestructibleSpriteRenderer::bounds() const {
    DestructibleSprite* sprite = Source();
    if (!sprite) return {};
    // Spans the whole picture, so cuts do not shrink it.
    return BoundsOf(transform()->localToWorld(), sprite->localBounds());
}

}  // namespace ff
