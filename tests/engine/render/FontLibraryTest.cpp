// A missing or broken font table never leaves text without a family: it logs, and text draws
// with the built-in Noto Sans (or with whatever usable families the table still has).
#include "engine/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine/platform/TempDirectory.h"

namespace ff {
namespace {

// FontLibrary's table is shared by the whole process, so TearDown loads the default one again and
// a table written by one test does not reach the next.
class FontLibraryTest : public ::testing::Test {
protected:
    void TearDown() override { FontLibrary::Load(); }

    // Each call overwrites the same fonts.json. The temporary stream closes at the end of its
    // statement, so the text is on disk before the path is returned.
    std::string Write(const std::string& text) {
        const std::string path = (folder.Path() / "fonts.json").string();
        std::ofstream(path) << text;
        return path;
    }
    test::TempDirectory folder;
};

TEST_F(FontLibraryTest, EveryBrokenTableFallsBackToAFamilyThatDraws) {
    const std::string noto = FontLibrary::kBuiltInFile;
    // The brackets balance, so depth alone is what the loader can object to: 100,000 levels
    // against a limit of 64.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        const char* name;
        std::string text;  // empty: no file at all
        const char* logged;
        std::string drawnWith;  // the font file text ends up drawn with
    } rows[] = {
        {"no table", "", "cannot be read", noto},
        {"not JSON", "fonts, please", "is not valid JSON", noto},
        {"nested past the limit", R"({"families": )" + nested + "}", "nests deeper than 64 levels", noto},
        {"no families", "{}", "has no object \"families\"", noto},
        {"families as a list", R"({"families": ["Latin"]})", "has no object \"families\"", noto},
        {"a family without a file", R"({"families": {"Latin": {"file": 3}}})",
         "Font family Latin has no file", noto},
        {"a face index that is no number", R"({"families": {"Latin": {"file": "x.ttf", "index": "first"}}})",
         "has an \"index\" that is no face number", noto},
        {"a face index past any collection", R"({"families": {"Latin": {"file": "x.ttf", "index": 1e9}}})",
         "has an \"index\" that is no face number", noto},
        {"a fallback that is no name",
         R"({"fallback": [1], "families": {"Latin": {"file": ")" + noto + R"("}}})",
         "\"fallback\" is not a family name", noto},
        {"a fallback naming no family",
         R"({"fallback": "Elvish", "families": {"Cyrillic": {"file": ")" + noto + R"("}}})",
         "the fallback family Elvish is not in the table; Cyrillic stands in", noto},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Created anew for each row and ahead of Load, so a message from an earlier row cannot
        // satisfy this one.
        Log::Capture log;
        FontLibrary::Load(row.text.empty() ? (folder.Path() / "absent.json").string() : Write(row.text));
        EXPECT_TRUE(log.Contains(row.logged));
        for (const char* family : {"Latin", "Arabic", "Elvish"}) {
            const FontFamily* found = FontLibrary::Find(family);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->file, row.drawnWith);
        }
        TextStyle style;
        style.family = "Arabic";
        const TextImage image = TextRenderer::Render("Hello مرحبا", style);
        EXPECT_TRUE(image.texture) << "the built-in font draws";
    }
}

TEST_F(FontLibraryTest, AFamilyWhoseFileIsMissingDrawsNothingAndSaysSo) {
    FontLibrary::Load(Write(R"({"families": {"Latin": {"file": "/nonexistent/font.ttf"}}})"));
    // Capturing starts after Load, so the counted message comes from drawing: the file is opened
    // when text first needs it, not when the table is read.
    Log::Capture log;
    const TextImage image = TextRenderer::Render("Hello", TextStyle{});
    EXPECT_FALSE(image.texture);
    EXPECT_EQ(image.size, Vec2{});
    EXPECT_EQ(log.Count("Font /nonexistent/font.ttf could not be opened"), 1)
        << "once per size, not per glyph";
}

// Fitting a text tries many sizes, each a font of its own: the file is read once for all of them.
TEST_F(FontLibraryTest, EverySizeOfAFamilyComesFromOneReadOfItsFile) {
    // The test deletes the font file later, so it works on a copy and leaves the built-in font
    // alone.
    const std::filesystem::path copy = folder.Path() / "latin.ttf";
    std::filesystem::copy_file(FontLibrary::kBuiltInFile, copy);
    FontLibrary::Load(Write(R"({"families": {"Latin": {"file": ")" + copy.string() + R"("}}})"));
    const FontFamily* latin = FontLibrary::Find("Latin");
    // This open must come before the removal, since it is the one read of the file that later
    // sizes draw on.
    ASSERT_NE(FontLibrary::Open(*latin, 20), nullptr);
    std::filesystem::remove(copy);
    TextStyle style;
    const int fitted = TextRenderer::FitSize("Fortress", style, {200, 60}, 10, 72);
    // A result above 20 is a size that was not open before the file went away, and one below 72
    // shows that the box set the limit, not the search range.
    EXPECT_GT(fitted, 20);
    EXPECT_LT(fitted, 72);
    EXPECT_NE(FontLibrary::Open(*latin, fitted), nullptr);
}

}  // namespace
}  // namespace ff
