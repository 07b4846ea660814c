#pragma once
// Image: draws a sprite (or a plain colour without one) over its rectangle. A filled image shows
// only `fillAmount` of itself, cut horizontally, vertically or as a clock hand sweep (radial).
// With alphaHitTestMinimumThreshold above 0, pointers hit it only where the sprite's alpha
// reaches the threshold, so transparent corners of a shaped button let touches through.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace ff {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the
    // top. Radial: the start direction, 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveProportions = false;  // fit the sprite's proportions inside the rectangle
    float alphaHitTestMinimumThreshold = 0.0f;

    void Draw(const UiDrawContext& context) override;
    bool HitTest(Vec2 localPoint) const override;
    // The rectangle the sprite covers (the whole rectangle unless preserveProportions), local frame.
    Rect DrawnRect() const;
};

}  // namespace ff
