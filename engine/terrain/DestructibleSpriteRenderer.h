#pragma once
// Draws the DestructibleSprite on its object. The picture is held as a grid of small textures;
// after a stamp only the textures under the changed rectangle are refilled and uploaded, so the
// cost of a stamp on screen follows its size, not the sprite's.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/terrain/TexelRect.h"

namespace ff {

class DestructibleSprite;

class DestructibleSpriteRenderer : public Renderer {
public:
    static constexpr int kTileTexels = 128;  // texture edge in texels

    Color color = Color::White();

    DestructibleSpriteRenderer() = default;
    // A copy (a split-off chunk) makes its own textures: the chunk's pixels differ from the original's.
    DestructibleSpriteRenderer(const DestructibleSpriteRenderer& other);

    void Render(const RenderContext& context) override;
    Rect bounds() const override;

private:
    DestructibleSprite* Source() const;
    void Refresh(const DestructibleSprite& sprite, const TexelRect& changed);
    Bitmap TilePixels(const DestructibleSprite& sprite, const TexelRect& texels) const;

    std::vector<std::shared_ptr<Texture>> tiles;  // row-major from the bottom-left tile
    int tilesX = 0;
    int tilesY = 0;
    int forWidth = 0;  // the mask size the tiles were made for
    int forHeight = 0;
};

}  // namespace ff
