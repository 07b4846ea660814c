/*
 * Places a sprite's quad on screen through its object's transform and the camera, and reports the
 * world rectangle it covers. Both paths mirror around the pivot, so a change to flipping must be
 * made in LocalCorners and in bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"

namespace ff {

void SpriteRenderer::LocalCorners(Vec2 (&corners)[4]) const {
    // Without a sprite all four corners collapse to the origin.
    Rect b = sprite ? sprite->bounds() : Rect{};
    float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    corners[0] = {b.x * sx, b.y * sy};
    corners[1] = {(b.x + b.width) * sx, b.y * sy};
    corners[2] = {(b.x + b.width) * sx, (b.y + b.height) * sy};
    corners[3] = {b.x * sx, (b.y + b.height) * sy};
}

void SpriteRenderer::Render(const RenderContext& context) {
    if (!sprite || !sprite->texture) return;
    Affine2 toScreen = context.worldToScreen * transform()->localToWorld();
    Vec2 corners[4];
    LocalCorners(corners);
    for (Vec2& corner : corners) corner = toScreen.Apply(corner);
    Color tint = color;
    const Material& mat = activeMaterial();
    Texture* texture = mat.Prepare(sprite->texture.get(), tint, variantTexture);
    Graphics::DrawQuad(texture, corners, sprite->uvRect(), tint, mat.blend());
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    Rect local = sprite->bounds();
    // Mirroring swaps the edges: x = -1 with width 4 spans -1 to 3, flipped it spans -3 to 1, so x
    // = 1 - 4 = -3.
    if (flipX) local.x = -local.x - local.width;
    if (flipY) local.y = -local.y - local.height;
    return BoundsOf(transform()->localToWorld(), local);
}

}  // namespace ff
