#pragma once
// The font of each script family ("Latin", "Cyrillic", "Arabic", "Japanese", "Korean",
// "Chinese"), read from assets/render/fonts.json, opened once per pixel size and outline. There is
// always a family to draw with: without a usable table it is the built-in one, the Noto Sans the
// setup script installs; where even that file is missing, text draws nothing.
#include <string>
#include <vector>

struct _TTF_Font;

namespace ff {

using TtfFont = _TTF_Font;

struct FontFamily {
    std::string name;
    std::string file;
    int faceIndex = 0;  // the face inside a collection (.ttc)
};

class FontLibrary {
public:
    static constexpr const char* kTablePath = "assets/render/fonts.json";
    static constexpr const char* kBuiltInFamily = "Latin";
    static constexpr const char* kBuiltInFile = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

    // Reads the family table; an unreadable table logs an error and leaves only the built-in
    // family, a bad entry is skipped with a log line.
    static bool Load(const std::string& path = kTablePath);
    // The family, or the fallback family for an unknown name (loads the table on first use);
    // never null.
    static const FontFamily* Find(const std::string& family);
    // The table's fallback family, else its first family, else the built-in one; never null.
    static const FontFamily* Fallback();
    static std::vector<std::string> FamilyNames();

    // An open font at `pixelSize` with an outline of `outline` pixels; null when it cannot open.
    static TtfFont* Open(const FontFamily& family, int pixelSize, int outline = 0);
    static bool HasGlyph(const FontFamily& family, int pixelSize, char32_t codepoint);
    // Closes every open font (tests, shutdown).
    static void CloseAll();
};

}  // namespace ff
