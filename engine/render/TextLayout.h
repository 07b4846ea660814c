#pragma once
// The layout half of text rendering: markup tags, script and direction runs, visual order and
// line wrapping. Used by TextRenderer; measures through the family fonts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

struct FontFamily;
struct TextStyle;

struct StyledChar {
    char32_t codepoint = 0;
    Color color;
};

// A piece of one line shaped as a unit: one font, one script, one direction, one colour.
struct TextRun {
    std::string utf8;
    const FontFamily* family = nullptr;
    const char* script = "Latn";  // ISO 15924 tag for HarfBuzz
    bool rightToLeft = false;
    Color color;
    int width = 0;  // pixels
};

struct TextLine {
    std::vector<TextRun> runs;  // visual order, left to right
    int width = 0;
};

class TextLayout {
public:
    // Paragraphs (split at '\n') of characters with their colours from the tags.
    static std::vector<std::vector<StyledChar>> Parse(std::string_view text, Color baseColor, bool richText);
    // Lines of every paragraph, wrapped at style.wrapWidth when it is above 0.
    static std::vector<TextLine> Lines(std::string_view text, const TextStyle& style);
    static std::string StripTags(std::string_view text);
    // The characters of the text that neither the family's font nor the fallback font can draw:
    // each would show as a missing-glyph box. Spaces, controls and invisible joiners never count.
    static std::u32string MissingGlyphs(std::string_view text, const std::string& family, bool richText);
    static void AppendUtf8(std::string& out, char32_t codepoint);
};

}  // namespace ff
