#pragma once
// Text: a line or paragraph drawn through the render engine's shaped text (one font per script
// family, <color> tags, outline, right-to-left paragraphs) inside its rectangle. Sizes are canvas
// units; the text is rasterised at the screen's density. With enableAutoSizing the largest size
// in [fontSizeMin, fontSizeMax] that fits the rectangle is used; FreezeAutoSize fits once and
// keeps that size from then on.
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace ff {

class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    std::string fontFamily = "Latin";  // a family of the font table
    int fontSize = 32;                 // canvas units per em
    int outlineWidth = 0;              // canvas units; 0 = none
    Color outlineColor = Color::FromHex("#2b2118");
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;  // wrap lines at the rectangle's width
    bool richText = true;
    bool isRightToLeftText = false;  // the paragraph reads right to left
    float lineSpacing = 1.0f;
    bool enableAutoSizing = false;
    int fontSizeMin = 10;
    int fontSizeMax = 72;
    // Auto sizing counts one line at fontSizeMax as fitting the height, so a script whose lines
    // are taller than the rectangle (Arabic) shrinks only to fit the width.
    bool oneLineFitsHeight = false;

    Text();

    // The size drawn: the fitted size while auto sizing, else fontSize.
    int renderedFontSize() const;
    // Fits the auto size now for the current text and rectangle.
    void ForceMeshUpdate();
    // Auto-sizes once, then switches auto sizing off keeping the size found.
    void FreezeAutoSize();
    // Size of the text in canvas units (wrapped at the rectangle's width when wordWrap is set).
    // Measured once per text and style: layout asks every frame.
    Vec2 preferredSize() const;
    // The characters of the current text that no font of its family can draw.
    std::u32string MissingGlyphs() const;

    void Draw(const UiDrawContext& context) override;
    LayoutChild GetLayoutSizes() const override;

private:
    int fittedSize = 0;
    std::string fittedKey;
    std::string imageKey;
    TextImage image;
    mutable std::string measuredKey;
    mutable Vec2 measuredSize;

    TextStyle Style(int size, float scale) const;
    std::string FitKey() const;
    // The text and every style value that changes how it is laid out or drawn.
    std::string StyleKey(const TextStyle& style) const;
};

}  // namespace ff
