#pragma once
// Text through SDL2_ttf with HarfBuzz shaping: one font per script family, glyphs the family
// lacks taken from the fallback family, <color=...> tags, outlines, wrapping and right-to-left
// paragraphs (Arabic and Farsi are always shaped and joined; runs of Latin letters or digits
// inside them keep reading left to right).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace ff {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    std::string family = "Latin";  // a family of assets/render/fonts.json
    int size = 32;                 // pixels per em
    Color color = Color::FromHex("#fff7e6");
    int outlineWidth = 0;  // pixels; 0 = none
    Color outlineColor = Color::FromHex("#2b2118");
    bool rightToLeft = false;                       // the paragraph reads right to left
    TextAlignment alignment = TextAlignment::Left;  // of lines against each other
    float wrapWidth = 0.0f;                         // pixels; 0 = one line per paragraph
    float lineSpacing = 1.0f;                       // times the font's line height
    bool richText = true;                           // read <color=yellow>, <color=#rrggbb[aa]>, </color>
};

// A rendered text; `size` is in pixels (outline included), `texture` null for empty text. A text
// larger than TextRenderer::kMaxImageSide a side is cut there.
struct TextImage {
    std::shared_ptr<Texture> texture;
    Vec2 size;
    int lineCount = 0;
};

class TextRenderer {
public:
    // No screen shows more at once, and it is 64 MB of pixels already.
    static constexpr int kMaxImageSide = 4096;  // pixels

    static TextImage Render(std::string_view text, const TextStyle& style);
    // The size of the whole text, uncut, without drawing.
    static Vec2 Measure(std::string_view text, const TextStyle& style);
    // The largest size in [minSize, maxSize] at which the text fits `box` (pixels); when wrapping
    // is on, lines wrap at the box width. minSize when nothing fits.
    static int FitSize(std::string_view text, const TextStyle& style, Vec2 box, int minSize, int maxSize);
    // The text without its markup tags.
    static std::string StripTags(std::string_view text);
    // Texts shaped and laid out (by Render, Measure or FitSize) since the start: a text shown
    // unchanged is laid out once, not once a frame.
    static uint64_t LayoutCount();
};

}  // namespace ff
