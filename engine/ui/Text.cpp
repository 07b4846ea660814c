/*
 * Fits, measures and rasterises a string, redoing each of these only when its inputs change. Each
 * result is kept beside a string key built from the values it depends on: fittedKey for the auto
 * size, measuredKey for the preferred size and imageKey for the texture. Style turns the fields
 * into a TextStyle at a given scale, 1 for layout in canvas units and the screen's density for
 * drawing. Draw fits first, since the fitted size goes into the style and so into the image's key.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>

#include "engine/render/Graphics.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace ff {

namespace {

void AppendNumber(std::string& out, float value) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float, so different values
    // give different keys, and it adds no terminating zero, hence the explicit end. The bar keeps
    // 1 and 23 apart from 12 and 3.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    out += '|';
}

TextAlignment Horizontal(TextAnchor anchor) {
    // Relies on TextAnchor listing left, centre and right in turn within each row of three: value
    // 5 gives column 2, the right.
    int column = static_cast<int>(anchor) % 3;
    return column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
}

}  // namespace

Text::Text() {
    color = TextStyle{}.color;
}

TextStyle Text::Style(int size, float scale) const {
    TextStyle style;
    style.family = fontFamily;
    style.size = std::max(1, Mathf::RoundToInt(static_cast<float>(size) * scale));
    // Alpha is fixed at 1 and applied as a tint in Draw, so a fade does not change the key and
    // rasterise the text again.
    style.color = {color.r, color.g, color.b, 1.0f};
    style.outlineWidth =
        outlineWidth > 0 ? std::max(1, Mathf::RoundToInt(static_cast<float>(outlineWidth) * scale)) : 0;
    style.outlineColor = outlineColor;
    style.rightToLeft = isRightToLeftText;
    style.alignment = Horizontal(alignment);
    RectTransform* rect = rectTransform();
    style.wrapWidth = wordWrap && rect ? rect->rect().width * scale : 0.0f;
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    return style;
}

// A new field that affects the fit has to be added here, or ForceMeshUpdate would keep the size
// found before it changed.
std::string Text::FitKey() const {
    std::string key = text + '\x1f' + fontFamily + '|';
    RectTransform* rect = rectTransform();
    if (rect) {
        AppendNumber(key, rect->rect().width);
        AppendNumber(key, rect->rect().height);
    }
    for (int value : {fontSizeMin, fontSizeMax, outlineWidth, wordWrap ? 1 : 0, richText ? 1 : 0,
                      oneLineFitsHeight ? 1 : 0})
        AppendNumber(key, static_cast<float>(value));
    AppendNumber(key, lineSpacing);
    return key;
}

void Text::ForceMeshUpdate() {
    RectTransform* rect = rectTransform();
    if (!enableAutoSizing || !rect) return;
    std::string key = FitKey();
    if (key == fittedKey) return;
    Vec2 box{rect->rect().width, rect->rect().height};
    // Takes the limits in either order.
    int low = std::min(fontSizeMin, fontSizeMax), high = std::max(fontSizeMin, fontSizeMax);
    if (oneLineFitsHeight) {
        TextStyle oneLine = Style(high, 1.0f);
        oneLine.wrapWidth = 0.0f;  // a wrapped line of only a space is dropped
        // With a box 40 high and a line of 90 at the largest size, the height used becomes 90; a
        // box already taller than the line is left as it is.
        box.y = std::max(box.y, TextRenderer::Measure(" ", oneLine).y);
    }
    fittedSize = TextRenderer::FitSize(text, Style(fontSize, 1.0f), box, low, high);
    fittedKey = key;
}

int Text::renderedFontSize() const {
    // Until a first fit has run, fittedSize is 0 and fontSize stands in.
    return enableAutoSizing && fittedSize > 0 ? fittedSize : fontSize;
}

std::u32string Text::MissingGlyphs() const {
    return TextLayout::MissingGlyphs(text, fontFamily, richText);
}

void Text::FreezeAutoSize() {
    // The order matters: ForceMeshUpdate returns early unless auto sizing is on and the key
    // differs, and renderedFontSize gives the fitted size only while auto sizing is still on.
    enableAutoSizing = true;
    fittedKey.clear();
    ForceMeshUpdate();
    int size = renderedFontSize();
    enableAutoSizing = false;
    fontSize = size;
}

std::string Text::StyleKey(const TextStyle& style) const {
    std::string key = text + '\x1f' + style.family + '|';
    for (float value :
         {float(style.size), style.color.r, style.color.g, style.color.b, float(style.outlineWidth),
          style.outlineColor.r, style.outlineColor.g, style.outlineColor.b, style.outlineColor.a,
          style.wrapWidth, style.lineSpacing, float(style.alignment), style.rightToLeft ? 1.0f : 0.0f,
          style.richText ? 1.0f : 0.0f})
        AppendNumber(key, value);
    return key;
}

Vec2 Text::preferredSize() const {
    // Uses the last fitted size without fitting anew, so with auto sizing a changed text is
    // measured at the old size until ForceMeshUpdate runs.
    const TextStyle style = Style(renderedFontSize(), 1.0f);
    std::string key = StyleKey(style);
    if (key != measuredKey) {
        measuredSize = TextRenderer::Measure(text, style);
        measuredKey = std::move(key);
    }
    return measuredSize;
}

LayoutChild Text::GetLayoutSizes() const {
    LayoutChild sizes;
    sizes.preferredSize = preferredSize();
    return sizes;
}

void Text::Draw(const UiDrawContext& context) {
    RectTransform* rect = rectTransform();
    if (!rect || text.empty()) return;
    ForceMeshUpdate();
    float scale = context.pixelsPerUnit();
    if (scale <= 0.0f) return;
    TextStyle style = Style(renderedFontSize(), scale);
    std::string key = StyleKey(style);
    if (key != imageKey) {
        image = TextRenderer::Render(text, style);
        imageKey = key;
    }
    if (!image.texture) return;
    Color tint = DrawColor(context.alpha);
    // The text's own colour is already in the image through the style, so only the state's colour
    // and the combined alpha are applied here.
    tint = {stateTint.r, stateTint.g, stateTint.b, tint.a};
    Rect r = rect->rect();
    // Back from pixels to canvas units: an image 96 wide at scale 1.5 covers 64.
    Vec2 size = image.size / scale;
    float alignX = LayoutMath::AlignmentOnAxis(alignment, 0),
          alignY = LayoutMath::AlignmentOnAxis(alignment, 1);
    float left = r.x + (r.width - size.x) * alignX;
    // With y pointing up, the offset goes down from the top edge: in a rectangle from -50 to 50,
    // text 40 high at alignY 0.5 has its top at 20 and its bottom at -20.
    float top = r.y + r.height - (r.height - size.y) * alignY;
    Vec2 corners[4] = {context.localToScreen.Apply({left, top - size.y}),
                       context.localToScreen.Apply({left + size.x, top - size.y}),
                       context.localToScreen.Apply({left + size.x, top}),
                       context.localToScreen.Apply({left, top})};
    Graphics::DrawQuad(image.texture.get(), corners, {0, 0, 1, 1}, tint);
}

}  // namespace ff
