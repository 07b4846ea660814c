/*
 * Checks text from markup to pixels: TextLayout is asked for parsed characters and laid-out lines,
 * TextRenderer for sizes and finished images. Much of the checking sets one result against
 * another, such as a measured size against a drawn one, so few exact font metrics are baked in.
 * Tests that reach for the texture's pixels or the first line's runs mostly assert first that
 * these exist. The fonts come from FontLibrary by family name, which the style carries through
 * layout and drawing.
 */
#include "engine/render/TextRenderer.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace ff {
namespace {

// An image without a texture counts as zero, so blank text fails a comparison instead of crashing.
// The alpha threshold leaves out the faint half of the smoothed glyph edges.
int OpaqueCount(const TextImage& image) {
    if (!image.texture) return 0;
    int n = 0;
    for (Pixel32 p : image.texture->bitmap().pixels()) n += AlphaOf(p) > 128;
    return n;
}

struct ScriptCase {
    const char* family;
    const char* text;
};

class EveryScriptFamily : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(EveryScriptFamily, DrawsItsGlyphsFromItsOwnFont) {
    TextStyle style;
    style.family = GetParam().family;
    style.rightToLeft = style.family == "Arabic";
    const FontFamily* family = FontLibrary::Find(style.family);
    ASSERT_NE(family, nullptr);
    // The name is compared as well as the pointer, so a lookup that answered with some other
    // family would not pass.
    EXPECT_EQ(family->name, style.family);
    // Every character of the sample exists in the family's font (no missing-glyph boxes).
    for (const auto& paragraph : TextLayout::Parse(GetParam().text, Color::White(), true)) {
        for (const StyledChar& c : paragraph) {
            // Spaces draw nothing, so the font need not hold a glyph for them.
            if (c.codepoint == ' ') continue;
            EXPECT_TRUE(FontLibrary::HasGlyph(*family, style.size, c.codepoint))
                << static_cast<uint32_t>(c.codepoint);
        }
    }
    TextImage image = TextRenderer::Render(GetParam().text, style);
    EXPECT_EQ(image.lineCount, 1);
    // An image of the right size could still be blank, so drawn pixels are counted too.
    EXPECT_GT(OpaqueCount(image), 100);
    Vec2 measured = TextRenderer::Measure(GetParam().text, style);
    // Measure and Render must agree exactly, because callers may reserve space from the one and
    // fill it with the other.
    EXPECT_EQ(measured, image.size);
}

INSTANTIATE_TEST_SUITE_P(
    Families, EveryScriptFamily,
    ::testing::Values(ScriptCase{"Latin", "Fire at will"}, ScriptCase{"Cyrillic", "Огонь по готовности"},
                      ScriptCase{"Arabic", "أطلق النار"}, ScriptCase{"Japanese", "撃て、今すぐ"},
                      ScriptCase{"Korean", "발사하라"}, ScriptCase{"Chinese", "开火吧"}));

TEST(TextShaping, ArabicLettersJoin) {
    int major = 0, minor = 0, patch = 0;
    TTF_GetHarfBuzzVersion(&major, &minor, &patch);
    // Joining is the work of HarfBuzz. Without it the letters keep their isolated forms and the
    // widths below would say nothing, so the test stops here.
    ASSERT_GT(major, 0) << "SDL2_ttf was built without HarfBuzz";
    TextStyle style;
    style.family = "Arabic";
    // Joined medial forms of beh are much narrower than three isolated letters side by side.
    float joined = TextRenderer::Measure("ببب", style).x;
    // Spaces keep the three letters from joining. The width of both spaces is taken off again,
    // which leaves the letters alone.
    float isolated = TextRenderer::Measure("ب ب ب", style).x - 2 * TextRenderer::Measure(" ", style).x;
    EXPECT_LT(joined, isolated * 0.8f);
}

TEST(TextShaping, RightToLeftParagraphPutsTheFirstWordOnTheRight) {
    TextStyle style;
    style.family = "Arabic";
    style.rightToLeft = true;
    // Logical order: Arabic word, then a number; visually the number is left, the word right.
    auto lines = TextLayout::Lines("سلام 120", style);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_GE(lines[0].runs.size(), 2u);
    // Runs are stored from left to right as seen, so the front one is the leftmost. The digits
    // read left to right even inside a right-to-left paragraph.
    EXPECT_EQ(lines[0].runs.front().utf8, "120");
    EXPECT_FALSE(lines[0].runs.front().rightToLeft);
    EXPECT_TRUE(lines[0].runs.back().rightToLeft);

    // The same text read left to right keeps its logical order.
    style.rightToLeft = false;
    auto ltr = TextLayout::Lines("سلام 120", style);
    // Only the paragraph's direction changed: the Arabic word now comes first on the left, but its
    // own letters still run right to left.
    EXPECT_TRUE(ltr[0].runs.front().rightToLeft);
}

TEST(TextShaping, LatinInsideAnotherFamilyFallsBackToTheLatinFont) {
    TextStyle style;
    style.family = "Arabic";
    auto lines = TextLayout::Lines("HP سلام", style);
    ASSERT_FALSE(lines[0].runs.empty());
    EXPECT_EQ(lines[0].runs.front().family->name, "Latin");
}

TEST(TextMarkup, ColorTagsColourTheirCharactersAndNest) {
    Color base = Color::White();
    // The closing tag returns to the colour of the enclosing tag, not to the base: b is yellow, c
    // red, d yellow again, and e is back to white.
    auto paragraphs = TextLayout::Parse("a<color=yellow>b<color=#ff0000>c</color>d</color>e", base, true);
    ASSERT_EQ(paragraphs.size(), 1u);
    ASSERT_EQ(paragraphs[0].size(), 5u);
    EXPECT_EQ(paragraphs[0][0].color, base);
    EXPECT_EQ(paragraphs[0][1].color, Color::FromHex("#ffff00"));
    EXPECT_EQ(paragraphs[0][2].color, Color::FromHex("#ff0000"));
    EXPECT_EQ(paragraphs[0][3].color, Color::FromHex("#ffff00"));
    EXPECT_EQ(paragraphs[0][4].color, base);
}

TEST(TextMarkup, UnknownOrBrokenTagsStayText) {
    EXPECT_EQ(TextRenderer::StripTags("<color=yellow>12</color> <b>x</b> a<b"), "12 <b>x</b> a<b");
    // A colour that can't be read leaves its opening tag as text, yet the closing tag is still
    // taken out.
    EXPECT_EQ(TextRenderer::StripTags("<color=#12>x</color>"), "<color=#12>x");
    EXPECT_EQ(TextRenderer::StripTags("line\nnext"), "line\nnext");
}

TEST(TextMarkup, RichTextOffShowsTagsLiterally) {
    auto paragraphs = TextLayout::Parse("<color=red>x", Color::White(), false);
    // The tag's 11 characters and the x make 12.
    EXPECT_EQ(paragraphs[0].size(), 12u);
}

TEST(TextMarkup, TaggedCharactersAreDrawnInTheirColour) {
    TextStyle style;
    style.size = 40;
    style.color = Color::White();
    TextImage image = TextRenderer::Render("<color=#ff0000>II</color>", style);
    ASSERT_TRUE(image.texture);
    int red = 0, white = 0;
    for (Pixel32 p : image.texture->bitmap().pixels()) {
        // Smoothed edge pixels are skipped, so only the glyphs' full colour is judged.
        if (AlphaOf(p) < 250) continue;
        Color c = UnpackColor(p);
        red += c.r > 0.9f && c.g < 0.1f;
        // White has full green and the tag's red has none, so a pixel drawn in the base colour
        // would be counted here.
        white += c.g > 0.9f;
    }
    EXPECT_GT(red, 50);
    EXPECT_EQ(white, 0);
}

TEST(TextOutline, SurroundsTheGlyphsAndGrowsTheImage) {
    TextStyle style;
    Vec2 plain = TextRenderer::Measure("Gold", style);
    style.outlineWidth = 3;
    TextImage outlined = TextRenderer::Render("Gold", style);
    // An outline of 3 pixels is added on both sides, so each dimension grows by 2 * 3 = 6.
    EXPECT_FLOAT_EQ(outlined.size.x, plain.x + 6);
    EXPECT_FLOAT_EQ(outlined.size.y, plain.y + 6);
    int dark = 0;
    for (Pixel32 p : outlined.texture->bitmap().pixels()) {
        Color c = UnpackColor(p);
        dark += AlphaOf(p) > 200 && c.r < 0.25f;
    }
    EXPECT_GT(dark, 50);
}

TEST(TextWrapping, BreaksAtSpacesAndBetweenIdeographs) {
    TextStyle style;
    style.wrapWidth = 150;
    TextImage wrapped = TextRenderer::Render("one two three four five six seven", style);
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.size.x, 150);

    style.family = "Chinese";
    // With no spaces in the sentence, a break can come only between two characters.
    TextImage cjk = TextRenderer::Render("这是一个没有空格的很长的句子", style);
    EXPECT_GT(cjk.lineCount, 1);
    EXPECT_LE(cjk.size.x, 150);

    // A word longer than the box is broken rather than overflowing.
    style.family = "Latin";
    style.wrapWidth = 60;
    TextImage word = TextRenderer::Render("Unbreakableword", style);
    EXPECT_GT(word.lineCount, 1);
    EXPECT_LE(word.size.x, 60);
}

TEST(TextSizing, FitSizeIsTheLargestSizeThatFits) {
    TextStyle style;
    Vec2 box{200, 60};
    int size = TextRenderer::FitSize("Reward doubled", style, box, 10, 80);
    // The answer must lie strictly between the bounds. At a bound it could be a mere clamp, and
    // size + 1 might lie outside the range searched.
    ASSERT_GT(size, 10);
    ASSERT_LT(size, 80);
    style.size = size;
    Vec2 fits = TextRenderer::Measure("Reward doubled", style);
    EXPECT_LE(fits.x, box.x);
    EXPECT_LE(fits.y, box.y);
    style.size = size + 1;
    Vec2 tooBig = TextRenderer::Measure("Reward doubled", style);
    // One size up must overflow in at least one direction, which proves that no larger step was
    // missed.
    EXPECT_TRUE(tooBig.x > box.x || tooBig.y > box.y);
    // Nothing fits: the minimum; bounds in either order.
    EXPECT_EQ(TextRenderer::FitSize("Reward doubled", style, {5, 5}, 12, 40), 12);
    // The style still carries size + 1 here, so the result must come from the bounds and the box,
    // not from the style's own size.
    EXPECT_EQ(TextRenderer::FitSize("Reward doubled", style, box, 80, 10), size);
}

TEST(TextRendering, EmptyTextHasNoImage) {
    TextImage image = TextRenderer::Render("", TextStyle{});
    EXPECT_FALSE(image.texture);
    EXPECT_EQ(image.size, Vec2{});
    // Tags with nothing between them leave no characters, so this counts as empty text.
    EXPECT_EQ(TextRenderer::Render("<color=red></color>", TextStyle{}).texture, nullptr);
}

// Drawn, a text taller than any screen is cut at the image limit instead of taking gigabytes.
TEST(TextImageLimit, ATextTallerThanTheLimitIsCutThere) {
    // Each line is 37 characters with its newline, so the loop stops after 5406 lines. Any line
    // height above 18.5 pixels takes the whole text past 100,000.
    std::string text;
    while (text.size() < 200'000) text += "Fortress walls crumble under rockets\n";
    TextStyle style;
    style.size = 24;
    // The capture has to be alive before Render runs, or the message about the cut would be
    // missed.
    Log::Capture log;
    const TextImage image = TextRenderer::Render(text, style);
    ASSERT_TRUE(image.texture);
    EXPECT_EQ(image.size.y, TextRenderer::kMaxImageSide);
    EXPECT_EQ(image.texture->height(), TextRenderer::kMaxImageSide);
    EXPECT_GT(TextRenderer::Measure(text, style).y, 100'000.0f) << "the measure is of the whole text";
    EXPECT_TRUE(log.Contains("is cut to 4096 pixels a side"));
}

// A tag's end is looked for only as far as the longest tag reaches, so a text of 200,000 '<' is
// read in one pass, and stays text.
TEST(TextMarkup, OpenedTagsThatNeverCloseStayTextAndCostOnePass) {
    const std::string opened(200'000, '<');
    // Nothing may be dropped: every '<' has to come out again.
    EXPECT_EQ(TextRenderer::StripTags(opened), opened);
    // The eight-digit colour is a valid tag and goes. The second one, 48 characters long with its
    // spaces, is no tag and stays.
    EXPECT_EQ(TextRenderer::StripTags("<color=#ff000080>red</color> <color=" + std::string(40, ' ') + ">x"),
              "red <color=" + std::string(40, ' ') + ">x");
}

// A word wider than the box breaks into the longest pieces that fit, as if tried one character at
// a time.
TEST(TextWrapping, ALongWordBreaksIntoTheLongestPiecesThatFit) {
    std::string word;
    // Wide and narrow letters alternate, so a fixed number of characters per line would not pass.
    // They are all single bytes, which lets substr below take one whole character.
    for (int i = 0; i < 400; ++i) word += "Wil"[i % 3];
    TextStyle style;
    style.wrapWidth = 300;
    const std::vector<TextLine> lines = TextLayout::Lines(word, style);
    ASSERT_GT(lines.size(), 5u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].runs.size(), 1u);
        const std::string& piece = lines[i].runs[0].utf8;
        joined += piece;
        EXPECT_LE(lines[i].width, 300);
        if (i + 1 < lines.size()) {
            const std::string longer = piece + lines[i + 1].runs[0].utf8.substr(0, 1);
            // The longer piece is measured with a fresh style, since the wrapping style would
            // break it again and hide its true width.
            EXPECT_GT(TextRenderer::Measure(longer, TextStyle{}).x, 300.0f)
                << "piece " << i << " could be longer";
        }
    }
    // Joined in order, the pieces give back the word with nothing lost, repeated or hyphenated.
    EXPECT_EQ(joined, word);
}

// Characters of no width never make a word too wide, however many there are: a word of 50,000
// of them after a few letters breaks into lines without trying every length.
TEST(TextWrapping, AWordOfZeroWidthCharactersWrapsInOnePass) {
    std::string word = "Wil" + std::string("Wil") + std::string("Wil");
    // Each of these characters takes three bytes in UTF-8, so the word grows to about 150,000
    // bytes while its visible width stays that of twelve letters.
    for (int i = 0; i < 50'000; ++i) TextLayout::AppendUtf8(word, 0x200B);  // zero width space
    word += "Wil";
    TextStyle style;
    style.wrapWidth = 40;
    const std::vector<TextLine> lines = TextLayout::Lines(word, style);
    ASSERT_FALSE(lines.empty());
    for (const TextLine& line : lines) EXPECT_LE(line.width, 40);
}

}  // namespace
}  // namespace ff
