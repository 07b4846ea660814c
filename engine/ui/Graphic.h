#pragma once
// Graphic: the base of everything a canvas draws and hits (images, texts, invisible hit areas).
// It fills its object's RectTransform. A graphic with raycastTarget is what pointer events and
// "what is at this screen point" find.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace ff {

class Canvas;
class RectTransform;

// Where and how a graphic is drawn this frame.
struct UiDrawContext {
    Affine2 localToScreen;        // its object's local frame to screen pixels
    float alpha = 1.0f;           // of its canvas groups
    float pixelsPerUnit() const;  // screen pixels per canvas unit along x
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies color; set by buttons for their normal, pressed and disabled looks.
    Color stateTint = Color::White();

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) its object; null outside any canvas.
    Canvas* canvas() const;

    virtual void Draw(const UiDrawContext& context);
    // Whether a point in its object's local frame (canvas units) hits it; the rectangle by default.
    virtual bool HitTest(Vec2 localPoint) const;

protected:
    Color DrawColor(float alpha) const;
};

}  // namespace ff
