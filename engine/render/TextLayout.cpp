/*
 * Turns marked-up UTF-8 text into lines of runs that can each be shaped with one font, script,
 * direction and colour. Parse splits the text into paragraphs of coloured characters, Wrap cuts
 * each paragraph into character ranges, and MakeLine turns a range into measured runs in visual
 * order. Characters stay in logical order until MakeLine, and wrapping works on spans into the
 * paragraph, which must outlive them. Wrapping and the final lines share Itemise and RunWidth, so
 * both see the same widths for the same characters.
 */
#include "engine/render/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <span>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"

namespace ff {

namespace {

enum class Script { Common, Latin, Cyrillic, Arabic, Hebrew, Han, Kana, Hangul };
enum class Direction { Left, Right, Neutral };

bool In(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

// Digits, punctuation and whatever else lies outside these ranges come back as Common; Itemise
// later gives them a neighbour's script.
Script ScriptOf(char32_t c) {
    if (In(c, 'A', 'Z') || In(c, 'a', 'z') || In(c, 0xC0, 0x24F)) return Script::Latin;
    if (In(c, 0x400, 0x52F)) return Script::Cyrillic;
    if (In(c, 0x590, 0x5FF)) return Script::Hebrew;
    if (In(c, 0x600, 0x6FF) || In(c, 0x750, 0x77F) || In(c, 0x8A0, 0x8FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return Script::Arabic;
    if (In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F)) return Script::Kana;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xAC00, 0xD7AF)) return Script::Hangul;
    if (In(c, 0x4E00, 0x9FFF) || In(c, 0x3400, 0x4DBF) || In(c, 0xF900, 0xFAFF) || In(c, 0x20000, 0x2FFFF))
        return Script::Han;
    return Script::Common;
}

// ASCII digits are not neutral, so DirectionOf makes them Left and a number inside Hebrew text
// keeps its digit order.
bool IsNeutral(char32_t c) {
    if (c < 0x80) return !(In(c, '0', '9') || In(c, 'A', 'Z') || In(c, 'a', 'z'));
    return In(c, 0x80, 0xBF) || In(c, 0x2000, 0x2BFF) || In(c, 0x3000, 0x303F) || In(c, 0xFF00, 0xFF65);
}

Direction DirectionOf(char32_t c) {
    // Arabic-Indic digits read left to right inside right-to-left text.
    if (In(c, 0x660, 0x669) || In(c, 0x6F0, 0x6F9)) return Direction::Left;
    Script script = ScriptOf(c);
    if (script == Script::Arabic || script == Script::Hebrew) return Direction::Right;
    return IsNeutral(c) ? Direction::Neutral : Direction::Left;
}

const char* TagOf(Script script) {
    switch (script) {
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Arabic:
            return "Arab";
        case Script::Hebrew:
            return "Hebr";
        case Script::Han:
            return "Hani";
        case Script::Kana:
            return "Hira";
        case Script::Hangul:
            return "Hang";
        default:
            return "Latn";
    }
}

// Hangul is left out, so Korean text wraps at its spaces and not between syllables.
bool IsBreakableAround(char32_t c) {
    Script script = ScriptOf(c);
    return script == Script::Han || script == Script::Kana || In(c, 0x3000, 0x303F);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

struct NamedColor {
    const char* name;
    const char* hex;
};

constexpr NamedColor kNamedColors[] = {{"black", "#000000"},  {"blue", "#0000ff"},   {"green", "#00ff00"},
                                       {"orange", "#ff8000"}, {"purple", "#a020f0"}, {"red", "#ff0000"},
                                       {"white", "#ffffff"},  {"yellow", "#ffff00"}};

// Takes a colour name or # with six or eight hex digits, in any letter case, with or without a
// matching pair of quotes: "Red" in quotes becomes red. On false, out is untouched.
bool ParseColorValue(std::string_view value, Color& out) {
    // The size check comes first so that a lone quote character is not taken for both ends of a
    // pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const NamedColor& named : kNamedColors) {
        if (lower == named.name) {
            out = Color::FromHex(named.hex);
            return true;
        }
    }
    if (lower.empty() || lower[0] != '#' || (lower.size() != 7 && lower.size() != 9)) return false;
    if (lower.find_first_not_of("0123456789abcdef", 1) != std::string::npos) return false;
    out = Color::FromHex(lower.c_str());
    return true;
}

// Decodes one UTF-8 sequence at text[i]; invalid bytes give U+FFFD and advance by one.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The number of leading one bits in the first byte gives the length; 0 marks a byte that
    // cannot start a sequence.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The shift keeps just the payload bits of the lead byte. For E2 82 AC the mask is 0x7F >> 3 =
    // 0x0F, leaving 2; adding six bits from each following byte gives 0x82, then 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        // Only the lead byte is skipped, so a valid character that follows a broken sequence is
        // still decoded.
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

// The longest tag we read, "<color=\"#rrggbbaa\">", with room to spare. Looking no further for
// its end keeps a text of many '<' and no '>' linear.
constexpr size_t kMaxTagLength = 32;

// Length of a markup tag starting at text[i] and its effect; 0 when it is no tag we read.
size_t ReadTag(std::string_view text, size_t i, std::vector<Color>& colorStack) {
    size_t close = text.substr(i, kMaxTagLength).find('>');
    if (close == std::string_view::npos) return 0;
    close += i;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    if (tag == "/color") {
        // The bottom entry is the base colour and is never popped: a stray closing tag is
        // swallowed without effect, and colors.back() in Parse stays valid.
        if (colorStack.size() > 1) colorStack.pop_back();
        return close - i + 1;
    }
    constexpr std::string_view kOpen = "color=";
    if (tag.substr(0, kOpen.size()) != kOpen) return 0;
    Color color;
    // With an unreadable colour the stack is unchanged and the tag shows up as ordinary text.
    if (!ParseColorValue(tag.substr(kOpen.size()), color)) return 0;
    colorStack.push_back(color);
    // The length includes both brackets: "<color=red>" closes at offset 10, so 11 bytes are
    // consumed.
    return close - i + 1;
}

int RunWidth(const TextRun& run, int size) {
    TTF_Font* font = FontLibrary::Open(*run.family, size);
    if (font == nullptr || run.utf8.empty()) return 0;
    // Direction and script are state of the font object and affect shaping, so they must be set
    // for this run before its width is measured.
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script);
    int width = 0, height = 0;
    TTF_SizeUTF8(font, run.utf8.c_str(), &width, &height);
    return width;
}

// Drawn by no font: shaping treats them as format characters.
bool IsInvisible(char32_t c) {
    return c < 0x20 || c == 0x7F || c == 0xAD || In(c, 0x200B, 0x200F) || In(c, 0x2060, 0x2064) ||
           c == 0xFEFF;
}

// Glyph presence does not depend on the size; one size keeps one open font per family.
constexpr int kProbeSize = 32;

// Spaces stay with the style's family so that they do not split a run. The fallback is chosen only
// when it really has the glyph; if neither font has it, the family keeps the character.
const FontFamily* FontFor(char32_t c, const FontFamily* family, const FontFamily* fallback, int size) {
    if (IsSpace(c) || fallback == family) return family;
    if (FontLibrary::HasGlyph(*family, size, c)) return family;
    return FontLibrary::HasGlyph(*fallback, size, c) ? fallback : family;
}

// Runs in logical order for a piece of one paragraph.
std::vector<TextRun> Itemise(std::span<const StyledChar> chars, const TextStyle& style) {
    size_t n = chars.size();
    std::vector<Direction> directions(n);
    std::vector<Script> scripts(n);
    for (size_t i = 0; i < n; ++i) {
        directions[i] = DirectionOf(chars[i].codepoint);
        scripts[i] = ScriptOf(chars[i].codepoint);
    }
    Direction base = style.rightToLeft ? Direction::Right : Direction::Left;
    // Neutrals take the direction of strong neighbours that agree, else the paragraph's.
    for (size_t i = 0; i < n;) {
        if (directions[i] != Direction::Neutral) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < n && directions[end] == Direction::Neutral) ++end;
        // Earlier neutrals are already resolved, so the character before has a definite direction.
        // In a left-to-right paragraph, a comma between two Hebrew words becomes Right, while one
        // between a Hebrew and a Latin word takes the paragraph's Left.
        Direction before = i > 0 ? directions[i - 1] : base;
        Direction after = end < n ? directions[end] : base;
        Direction resolved = before == after ? before : base;
        std::fill(directions.begin() + i, directions.begin() + end, resolved);
        i = end;
    }
    // Characters of no script take their neighbour's, so punctuation shapes with its word.
    Script last = Script::Common;
    // The forward pass hands each script on to the Common characters after it, which leaves only
    // those at the start of the piece.
    for (size_t i = 0; i < n; ++i) {
        if (scripts[i] != Script::Common) last = scripts[i];
        if (scripts[i] == Script::Common && last != Script::Common) scripts[i] = last;
    }
    // The backward pass gives leading characters the script that follows, as with the bracket in
    // "(abc". A piece with no script at all, such as "123", becomes Latin.
    for (size_t i = n; i-- > 0;) {
        if (scripts[i] != Script::Common) last = scripts[i];
        if (scripts[i] == Script::Common) scripts[i] = last == Script::Common ? Script::Latin : last;
    }
    const FontFamily* family = FontLibrary::Find(style.family);
    const FontFamily* fallback = FontLibrary::Fallback();
    std::vector<TextRun> runs;
    for (size_t i = 0; i < n; ++i) {
        TextRun key;
        key.family = FontFor(chars[i].codepoint, family, fallback, style.size);
        key.script = TagOf(scripts[i]);
        key.rightToLeft = directions[i] == Direction::Right;
        key.color = chars[i].color;
        // A change in any one of the four properties starts a new run. Family and script are
        // compared by address, which relies on TagOf returning the same literal for the same
        // script.
        if (runs.empty() || runs.back().family != key.family || runs.back().script != key.script ||
            runs.back().rightToLeft != key.rightToLeft || runs.back().color != key.color) {
            runs.push_back(key);
        }
        TextLayout::AppendUtf8(runs.back().utf8, chars[i].codepoint);
    }
    return runs;
}

// Sums run widths instead of character widths, because shaping can make a run wider or narrower
// than its separate characters. Each call itemises and shapes anew, so callers should keep the
// number of calls low.
int MeasureChars(std::span<const StyledChar> chars, const TextStyle& style) {
    int width = 0;
    for (const TextRun& run : Itemise(chars, style)) width += RunWidth(run, style.size);
    return width;
}

TextLine MakeLine(std::span<const StyledChar> chars, const TextStyle& style) {
    TextLine line;
    line.runs = Itemise(chars, style);
    int base = style.rightToLeft ? 1 : 0;
    std::vector<int> levels;
    for (TextRun& run : line.runs) {
        run.width = RunWidth(run, style.size);
        line.width += run.width;
        // Odd levels read right to left, even ones left to right. Left runs are 0 in a
        // left-to-right paragraph but 2 in a right-to-left one, where they sit inside text of
        // level 1.
        levels.push_back(run.rightToLeft ? 1 : (base == 0 ? 0 : 2));
    }
    // Reverse every maximal sequence at or above each level, highest first.
    int highest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    // For logical runs A b c D in a right-to-left paragraph the levels are 1 2 2 1. Level 2 gives
    // A c b D, then level 1 reverses the whole to D b c A, so b and c again read left to right.
    // Text inside a run stays in logical order; shaping takes care of it.
    for (int level = highest; level >= 1; --level) {
        for (size_t i = 0; i < levels.size();) {
            if (levels[i] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < levels.size() && levels[end] >= level) ++end;
            std::reverse(line.runs.begin() + i, line.runs.begin() + end);
            // The levels move with their runs, or the next lower pass would test the wrong ones.
            std::reverse(levels.begin() + i, levels.begin() + end);
            i = end;
        }
    }
    return line;
}

// Break opportunities: after spaces, and on both sides of ideographs and kana.
std::vector<std::span<const StyledChar>> Segments(std::span<const StyledChar> chars) {
    // The segments are adjacent, not empty and together cover the input; Wrap relies on that when
    // it turns them back into positions.
    std::vector<std::span<const StyledChar>> segments;
    size_t start = 0;
    for (size_t i = 0; i + 1 < chars.size(); ++i) {
        char32_t c = chars[i].codepoint, next = chars[i + 1].codepoint;
        // Breaks only after the last of several spaces, so spaces end a segment and, once trimmed,
        // do not count against the box.
        bool afterSpace = IsSpace(c) && !IsSpace(next);
        bool aroundIdeograph = (IsBreakableAround(c) || IsBreakableAround(next)) && !IsSpace(next);
        if (afterSpace || aroundIdeograph) {
            segments.push_back(chars.subspan(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < chars.size()) segments.push_back(chars.subspan(start));
    return segments;
}

std::span<const StyledChar> TrimTrailingSpaces(std::span<const StyledChar> chars) {
    size_t n = chars.size();
    while (n > 0 && IsSpace(chars[n - 1].codepoint)) --n;
    return chars.first(n);
}

// How many characters from `start` (at least one, at most the whole rest) make the longest piece
// that fits the box: lengths double until one does not fit, then halve towards it, so a line of
// n characters is measured O(log n) times instead of n times.
size_t LongestFit(std::span<const StyledChar> chars, size_t start, const TextStyle& style) {
    const size_t rest = chars.size() - start;
    auto fits = [&](size_t count) {
        return static_cast<float>(MeasureChars(TrimTrailingSpaces(chars.subspan(start, count)), style)) <=
               style.wrapWidth;
    };
    // One character is accepted without measuring, so Wrap moves forward even when the box is
    // narrower than a single glyph.
    size_t good = 1;
    size_t bad = 2;
    while (bad <= rest && fits(bad)) {
        good = bad;
        bad *= 2;
    }
    // Doubling has passed the end, so the whole rest is tried before it serves as the upper bound.
    if (bad > rest) {
        if (fits(rest)) return rest;
        bad = rest;
    }
    // Here good is accepted and bad is known not to fit. If 6 of 10 characters fit, doubling stops
    // at good 4 and bad 8; then 6 fits, 7 does not, and 6 is returned.
    while (bad - good > 1) {
        const size_t middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

// Greedy wrapping; returns [begin, end) character ranges of the paragraph.
std::vector<std::pair<size_t, size_t>> Wrap(std::span<const StyledChar> chars, const TextStyle& style) {
    std::vector<std::pair<size_t, size_t>> ranges;
    // An empty paragraph still yields one empty range, so a blank line in the text keeps its place
    // in the output.
    if (style.wrapWidth <= 0 || chars.empty()) {
        ranges.emplace_back(0, chars.size());
        return ranges;
    }
    size_t lineStart = 0, lineEnd = 0;
    for (std::span<const StyledChar> segment : Segments(chars)) {
        // Segments point into the same array as chars, so the pointer difference is the position
        // in the paragraph.
        size_t segStart = static_cast<size_t>(segment.data() - chars.data());
        size_t segEnd = segStart + segment.size();
        // The line is measured again from its start, since joining a segment can change how its
        // neighbours are shaped.
        auto candidate = TrimTrailingSpaces(chars.subspan(lineStart, segEnd - lineStart));
        if (static_cast<float>(MeasureChars(candidate, style)) <= style.wrapWidth) {
            lineEnd = segEnd;
            continue;
        }
        // The line so far is closed without this segment, which then opens the next one. When the
        // segment is already first on its line there is nothing to close.
        if (lineEnd > lineStart) {
            ranges.emplace_back(lineStart, lineEnd);
            lineStart = segStart;
        }
        lineEnd = segEnd;
        if (static_cast<float>(MeasureChars(TrimTrailingSpaces(segment), style)) <= style.wrapWidth) continue;
        // A word wider than the box is broken between characters.
        const std::span<const StyledChar> word = chars.first(segEnd);
        // Cuts full pieces until the remainder fits; that remainder stays open so that later
        // segments can join it. With room for 5 equal characters, "ab cd efghijk" gives [0, 6),
        // [6, 11) and an open [11, 13).
        for (size_t fit = LongestFit(word, lineStart, style); lineStart + fit < segEnd;
             fit = LongestFit(word, lineStart, style)) {
            ranges.emplace_back(lineStart, lineStart + fit);
            lineStart += fit;
        }
    }
    if (lineEnd > lineStart) ranges.emplace_back(lineStart, lineEnd);
    return ranges;
}

}  // namespace

// The reverse of DecodeUtf8: each following byte carries six bits, the first one the rest. 0xE9
// becomes C3 A9.
void TextLayout::AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string TextLayout::MissingGlyphs(std::string_view text, const std::string& family, bool richText) {
    const FontFamily* own = FontLibrary::Find(family);
    const FontFamily* fallback = FontLibrary::Fallback();
    std::u32string missing;
    // Going through Parse keeps the letters of markup tags out of the check when richText is set.
    // Each missing character is listed once, in order of first appearance.
    for (const std::vector<StyledChar>& paragraph : Parse(text, Color::White(), richText)) {
        for (const StyledChar& styled : paragraph) {
            const char32_t c = styled.codepoint;
            if (IsSpace(c) || IsInvisible(c) || missing.find(c) != std::u32string::npos) continue;
            if (!FontLibrary::HasGlyph(*own, kProbeSize, c) &&
                !FontLibrary::HasGlyph(*fallback, kProbeSize, c))
                missing.push_back(c);
        }
    }
    return missing;
}

std::vector<std::vector<StyledChar>> TextLayout::Parse(std::string_view text, Color baseColor,
                                                       bool richText) {
    // Starting with one paragraph means empty text gives one empty paragraph, and text ending in a
    // newline gets an empty last one.
    std::vector<std::vector<StyledChar>> paragraphs(1);
    // The stack lives across newlines, so a colour opened in one paragraph goes on in the next
    // until it is closed.
    std::vector<Color> colors{baseColor};
    for (size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<') {
            size_t tagLength = ReadTag(text, i, colors);
            if (tagLength > 0) {
                i += tagLength;
                continue;
            }
        }
        char32_t c = DecodeUtf8(text, i);
        // Dropping the carriage return makes "\r\n" count as a single line break.
        if (c == '\r') continue;
        if (c == '\n') {
            paragraphs.emplace_back();
            continue;
        }
        paragraphs.back().push_back({c, colors.back()});
    }
    return paragraphs;
}

std::vector<TextLine> TextLayout::Lines(std::string_view text, const TextStyle& style) {
    std::vector<TextLine> lines;
    for (const auto& paragraph : Parse(text, style.color, style.richText)) {
        std::span<const StyledChar> chars(paragraph);
        for (auto [begin, end] : Wrap(chars, style)) {
            auto piece = chars.subspan(begin, end - begin);
            // Trailing spaces go only when wrapping is on; otherwise they stay and count towards
            // the line's width. The runs hold their own text, so the lines do not depend on the
            // paragraph.
            lines.push_back(MakeLine(style.wrapWidth > 0 ? TrimTrailingSpaces(piece) : piece, style));
        }
    }
    return lines;
}

std::string TextLayout::StripTags(std::string_view text) {
    std::string out;
    for (const auto& paragraph : Parse(text, Color::White(), true)) {
        for (const StyledChar& c : paragraph) AppendUtf8(out, c.codepoint);
        out += '\n';
    }
    // Each paragraph added a newline, one more than the text had, so the last is removed: "a\n"
    // parses into two paragraphs and comes back as "a\n".
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace ff
