/*
 * Gives graphics default behaviour: drawing nothing, being hit anywhere inside their rectangle,
 * and multiplying colour by state tint and group alpha.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ff {

float UiDrawContext::pixelsPerUnit() const {
    // Length of the matrix's (a, b) vector, so rotation doesn't change the result: a = 3, b = 4
    // gives 5.
    return std::sqrt(localToScreen.a * localToScreen.a + localToScreen.b * localToScreen.b);
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::Draw(const UiDrawContext&) {}

bool Graphic::HitTest(Vec2 localPoint) const {
    RectTransform* rect = rectTransform();
    return rect && rect->rect().Contains(localPoint);
}

Color Graphic::DrawColor(float alpha) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a * alpha};
}

}  // namespace ff
