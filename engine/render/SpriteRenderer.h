#pragma once
// Draws a sprite at its object's transform: pivot at the object's position, tinted, flipped.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace ff {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;  // mirrors around the pivot
    bool flipY = false;

    void Render(const RenderContext& context) override;
    Rect bounds() const override;
    // Local-space corners (bottom-left, bottom-right, top-right, top-left) after flips.
    void LocalCorners(Vec2 (&corners)[4]) const;
};

}  // namespace ff
