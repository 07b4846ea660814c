#pragma once
// Small builders for interface objects that scene and template code assemble in code.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/UiText.h"

namespace ff {

namespace UiBuilder {
// A screen canvas of the 1280 x 720 design resolution; higher sortingOrder draws on top.
Canvas* CreateScreenCanvas(const std::string& name, int sortingOrder = 0);
// An object filling its parent's rectangle.
RectTransform* CreateStretched(const std::string& name, Transform* parent);
// An object of a fixed size anchored at a point of its parent (0..1 on each axis).
RectTransform* CreateAnchored(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size,
                              Vec2 offset = {});
Image* AddImage(RectTransform* rect, Color color);
// Text in the interface style: light text with a dark outline. A text with an id is translated
// whenever it is shown, in the language's font, and shrinks to fit its rectangle's width (longer
// translations) but never grows past fontSize.
Text* AddText(RectTransform* rect, const UiText& text, int fontSize,
              TextAnchor alignment = TextAnchor::MiddleCenter);
}  // namespace UiBuilder

}  // namespace ff
