/*
 * Assembles interface objects in two steps: a Create function makes the object and places its
 * rectangle, then an Add function puts a component on that same object. The returned pointer lets
 * the caller adjust the new part.
 */
#include "src/frame/UiBuilder.h"

#include "src/frame/TextTranslation.h"

namespace ff::UiBuilder {

Canvas* CreateScreenCanvas(const std::string& name, int sortingOrder) {
    RectTransform* root = CreateUIObject(name);
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

RectTransform* CreateStretched(const std::string& name, Transform* parent) {
    RectTransform* rect = CreateUIObject(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

RectTransform* CreateAnchored(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset) {
    RectTransform* rect = CreateUIObject(name, parent);
    rect->SetAnchors(anchor, anchor);
    // With the pivot on the anchor, offset runs between matching points: anchor {0.5, 1} with
    // offset y -30 puts the top edge 30 below the parent's top.
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

Image* AddImage(RectTransform* rect, Color color) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* AddText(RectTransform* rect, const UiText& value, int fontSize, TextAnchor alignment) {
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->text = value.text;
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = Color::FromHex("#fff7e6");
    // Whole division: size 30 gives 2, and sizes below 24 get 1.
    text->outlineWidth = std::max(1, fontSize / 12);
    if (!value.id.empty()) {
        text->enableAutoSizing = true;
        text->oneLineFitsHeight = true;
        text->fontSizeMax = fontSize;
        // Shrinking stops at half the size, 15 for 30, or at the text's own minimum if that is
        // larger.
        text->fontSizeMin = std::max(text->fontSizeMin, fontSize / 2);
        // This constructor leaves disableAutoSize false, so the fitting set above stays on for
        // longer translations.
        rect->gameObject()->AddComponent<TextTranslation>(value.id);
    }
    return text;
}

}  // namespace ff::UiBuilder
