// One text id drawn in every language on one screen: each language's font must draw its script.
// The screenshot is written next to the test executable (screenshots/) for a look by eye.
#include <filesystem>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/ui/UiSystem.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/Localizations.h"
#include "src/frame/UiBuilder.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff {
namespace {

// Turns UTF-8 into code points for the glyph lookups, taking the input as well formed. The lead
// byte gives the number of following bytes, and the shifted mask strips its length bits. For é, C3
// A9: one extra byte, mask 1F, C3 & 1F = 3, then 3 << 6 | 29 = E9.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        // The size check keeps a sequence cut off at the end of the text from reading past it.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

class LocalizedTextScreenshotTest : public test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        UiSystem::Install();
    }
    // The test leaves the last language's tables loaded, and they are static, so en_US is put back
    // for whatever runs next.
    void TearDown() override {
        Localizations::LoadTables(Language::en_US);
        RenderFixture::TearDown();
    }
};

// Works in two passes. The first loads each language in turn and sets its caption, so all the
// captions stand together on one canvas; the second checks them against a single screenshot, using
// the text and place noted in the cells.
TEST_F(LocalizedTextScreenshotTest, LoadingCaptionInAllSeventeenLanguagesDrawsItsGlyphs) {
    MakeCamera();
    Canvas* canvas = UiBuilder::CreateScreenCanvas("Languages");
    // The grid fills a 1280 by 720 screen: 20 + 2 * 630 is 1280, and nine rows of 78 below a
    // margin of 10 end at 712. A caption ends 610 into its cell, clear of the next column.
    constexpr float kCellWidth = 630, kRowHeight = 78, kTextLeft = 130, kTextWidth = 480, kTextHeight = 70;
    struct Cell {
        Language language;
        std::string translation;
        Rect screen;  // where the translated caption is drawn
    };
    std::vector<Cell> cells;
    for (Language language : AllLanguages()) {
        const int index = static_cast<int>(cells.size());
        // Positions hang from the top left corner with y pointing up, so lower rows are more
        // negative. Index 3 is the second column of the second row: x = 650, y = -88.
        const Vec2 topLeft{20 + (index % 2) * kCellWidth, -(10 + (index / 2) * kRowHeight)};
        RectTransform* label =
            UiBuilder::CreateAnchored("Label", canvas->transform(), {0, 1}, {120, kTextHeight}, topLeft);
        UiBuilder::AddText(label, std::string(LanguageName(language)), 22, TextAnchor::MiddleLeft);
        RectTransform* box = UiBuilder::CreateAnchored(
            "Caption", canvas->transform(), {0, 1}, {kTextWidth, kTextHeight}, topLeft + Vec2{kTextLeft, 0});
        Text* caption = UiBuilder::AddText(box, "", 34, TextAnchor::MiddleLeft);

        // The tables must be loaded before the caption is set, as its text, font and direction
        // come from the current language.
        Localizations::LoadTables(language);
        LocalizationText::SetLocalizedText("LOADING", "Loading...", caption);
        EXPECT_EQ(caption->fontFamily, Localizations::CurrentFontFamily()) << LanguageName(language);
        EXPECT_EQ(caption->isRightToLeftText, IsRightToLeft(language)) << LanguageName(language);
        // Turns the offset from the top into a rectangle measured from the bottom of the screen:
        // in the first row 720 - 10 - 70 gives 640 as its lower edge.
        cells.push_back({language,
                         caption->text,
                         {topLeft.x + kTextLeft, 720 + topLeft.y - kTextHeight, kTextWidth, kTextHeight}});
    }

    const std::string path = test::ScreenshotPath("localized-loading-17-languages.png");
    // The request only asks for the picture; the frames that follow draw the canvas and save it.
    RenderSystem::RequestScreenshot(path);
    Frames(2);
    ASSERT_TRUE(RenderSystem::LastScreenshotSaved());
    Bitmap shot = Bitmap::Load(path);
    // The cell rectangles are in units of a 1280 wide screen, so at this width one unit is one
    // pixel.
    ASSERT_EQ(shot.width(), 1280);

    for (const Cell& cell : cells) {
        SCOPED_TRACE(LanguageName(cell.language));
        // English is left out because its own translation equals the default text.
        if (cell.language != Language::en_US) {
            EXPECT_NE(cell.translation, "Loading...") << "translated";
        }
        // The family, or the fallback the renderer takes missing glyphs from, has every letter.
        const FontFamily* family = FontLibrary::Find(std::string(FontFamilyOf(cell.language)));
        ASSERT_NE(family, nullptr);
        for (char32_t code : DecodeUtf8(cell.translation)) {
            // A space leaves no ink, so a font without a glyph for it is no failure.
            if (code == U' ') continue;
            EXPECT_TRUE(FontLibrary::HasGlyph(*family, 34, code) ||
                        FontLibrary::HasGlyph(*FontLibrary::Fallback(), 34, code))
                << "U+" << std::hex << static_cast<uint32_t>(code);
        }
        // Ink in the caption's box: the glyphs were drawn.
        EXPECT_GT(CountUnlike(shot, cell.screen, Color::FromHex(kBackground)), 150);
    }
    // The free place beside the last language stays background.
    Rect empty = cells.back().screen;
    // The seventeenth cell, index 16, is in the left column, so one cell width to the right is the
    // unused place. Its lack of ink shows that the counts above come from captions and not from a
    // wrong background colour.
    empty.x += kCellWidth;
    EXPECT_LT(CountUnlike(shot, empty, Color::FromHex(kBackground)), 5);
}

}  // namespace
}  // namespace ff
