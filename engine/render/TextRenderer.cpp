/*
 * Turns styled text into a texture in two stages: the text is shaped and measured into a Layout,
 * then its runs are rasterised in white and blended into one bitmap in their own colours. Render,
 * Measure and FitSize share the layout stage, so a measured size equals the size Render starts
 * from before any cut. Fonts are opened through FontLibrary by family and size; one that does not
 * open adds nothing to the metrics and draws no glyphs.
 */
#include "engine/render/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace ff {

namespace {

struct Metrics {
    int ascent = 0;
    int descent = 0;  // negative below the baseline
    int lineHeight = 0;
};

// Takes the extremes over the style's own family and the families of all runs, so lines with
// fallback glyphs share one ascent and one line height with the rest. The style's family counts
// even when no run uses it.
Metrics MetricsOf(const std::vector<TextLine>& lines, const TextStyle& style) {
    Metrics m;
    auto include = [&](const FontFamily* family) {
        TTF_Font* font = family != nullptr ? FontLibrary::Open(*family, style.size) : nullptr;
        if (font == nullptr) return;
        m.ascent = std::max(m.ascent, TTF_FontAscent(font));
        m.descent = std::min(m.descent, TTF_FontDescent(font));
        m.lineHeight = std::max(m.lineHeight, TTF_FontLineSkip(font));
    };
    include(FontLibrary::Find(style.family));
    for (const TextLine& line : lines) {
        for (const TextRun& run : line.runs) include(run.family);
    }
    // A font's line skip can be smaller than its full glyph height. With ascent 30 and descent -10
    // the line height becomes at least 40, so lines at spacing 1 do not run into each other.
    m.lineHeight = std::max(m.lineHeight, m.ascent - m.descent);
    return m;
}

struct Layout {
    std::vector<TextLine> lines;
    Metrics metrics;
    int pad = 0;
    int width = 0;
    int height = 0;

    int LineTop(size_t i, float spacing) const {
        return pad +
               Mathf::RoundToInt(static_cast<float>(i) * static_cast<float>(metrics.lineHeight) * spacing);
    }
};

uint64_t layoutCount = 0;

Layout MakeLayout(std::string_view text, const TextStyle& style) {
    ++layoutCount;
    Layout layout;
    layout.lines = TextLayout::Lines(text, style);
    layout.metrics = MetricsOf(layout.lines, style);
    layout.pad = std::max(0, style.outlineWidth);
    int widest = 0;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    // Text without width gets size 0 x 0, with no outline padding. This also covers a layout with
    // no lines, where count - 1 below would wrap round.
    bool blank = widest == 0;
    size_t count = layout.lines.size();
    layout.width = blank ? 0 : widest + layout.pad * 2;
    // The last line adds its glyph height, not a line height, so spacing leaves no empty strip at
    // the bottom. One line with ascent 30, descent -10 and outline 2 is 2 + 30 + 10 + 2 = 44 high.
    layout.height = blank ? 0
                          : layout.LineTop(count - 1, style.lineSpacing) + layout.metrics.ascent -
                                layout.metrics.descent + layout.pad;
    return layout;
}

Bitmap RenderRun(const TextRun& run, int size, int outline) {
    TTF_Font* font = FontLibrary::Open(*run.family, size, outline);
    if (font == nullptr || run.utf8.empty()) return {};
    // Direction and script are state of the font object, so they are set before each render;
    // otherwise the values of the run last drawn with this font would still apply.
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return {};
    Bitmap glyphs = Bitmap::FromSurface(surface);
    SDL_FreeSurface(surface);
    return glyphs;
}

// Draws every run of every line that reaches into the target; the outline pass goes first so no
// outline covers a neighbour's fill.
void Compose(Bitmap& target, const Layout& layout, const TextStyle& style, bool outlinePass) {
    int outline = layout.pad;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // Room left beside this line compared with the widest one: if the widest is 200 and this
        // one 150, centring shifts it by 25 and right alignment by 50.
        int slack = layout.width - layout.pad * 2 - line.width;
        int x = layout.pad + (style.alignment == TextAlignment::Center  ? slack / 2
                              : style.alignment == TextAlignment::Right ? slack
                                                                        : 0);
        int top = layout.LineTop(i, style.lineSpacing);
        // Outlined glyphs start `outline` pixels above the fill, so a line is given up only when
        // that upper edge also lies below a cut target.
        if (top - outline >= target.height()) break;
        for (const TextRun& run : line.runs) {
            if (x - outline >= target.width()) break;
            TTF_Font* fill = FontLibrary::Open(*run.family, style.size);
            // Subtracting each font's own ascent puts all runs on one baseline: in a line with
            // ascent 30, a fallback font with ascent 24 is drawn 6 pixels lower.
            int y = top + layout.metrics.ascent - (fill != nullptr ? TTF_FontAscent(fill) : 0);
            if (outlinePass) {
                // The outlined glyphs extend past the plain ones by the outline width on each
                // side, so they are moved up and left by it to stay centred behind the fill.
                target.BlendOver(RenderRun(run, style.size, outline), x - outline, y - outline,
                                 style.outlineColor);
            } else {
                target.BlendOver(RenderRun(run, style.size, 0), x, y, run.color);
            }
            // Advances by the width from the layout, not by that of the bitmap, so both passes
            // place the runs alike.
            x += run.width;
        }
    }
}

}  // namespace

TextImage TextRenderer::Render(std::string_view text, const TextStyle& style) {
    Layout layout = MakeLayout(text, style);
    TextImage image;
    image.lineCount = static_cast<int>(layout.lines.size());
    image.size = {static_cast<float>(layout.width), static_cast<float>(layout.height)};
    if (layout.width == 0 || layout.height == 0) return image;
    if (layout.width > kMaxImageSide || layout.height > kMaxImageSide) {
        Log::Warning("Text of ", layout.lines.size(), " lines, ", layout.width, " x ", layout.height,
                     " pixels, is cut to ", kMaxImageSide, " pixels a side");
        // Only the image is cut. The layout keeps its full width, so centred and right-aligned
        // lines stay where they are in the uncut text.
        image.size = {static_cast<float>(std::min(layout.width, kMaxImageSide)),
                      static_cast<float>(std::min(layout.height, kMaxImageSide))};
    }
    Bitmap pixels(static_cast<int>(image.size.x), static_cast<int>(image.size.y));
    if (style.outlineWidth > 0) Compose(pixels, layout, style, true);
    Compose(pixels, layout, style, false);
    image.texture = std::make_shared<Texture>(std::move(pixels));
    return image;
}

Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    Layout layout = MakeLayout(text, style);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

int TextRenderer::FitSize(std::string_view text, const TextStyle& style, Vec2 box, int minSize, int maxSize) {
    if (maxSize < minSize) std::swap(minSize, maxSize);
    // If the whole range lies below 1, minSize ends up above maxSize, the search loop does not run
    // and 1 is returned.
    minSize = std::max(1, minSize);
    TextStyle trial = style;
    if (trial.wrapWidth > 0) trial.wrapWidth = box.x;
    auto fits = [&](int size) {
        trial.size = size;
        Vec2 measured = Measure(text, trial);
        return measured.x <= box.x && measured.y <= box.y;
    };
    // Binary search, which relies on a text that fits at one size also fitting at smaller ones.
    // For 10 to 20 with 16 as the largest fit it tries 15, 18, 16 and 17, laying the text out each
    // time, and returns 16.
    int best = minSize;
    int lo = minSize, hi = maxSize;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

std::string TextRenderer::StripTags(std::string_view text) {
    return TextLayout::StripTags(text);
}

uint64_t TextRenderer::LayoutCount() {
    return layoutCount;
}

}  // namespace ff
