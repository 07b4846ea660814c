#pragma once
// The font of each script family ("Latin", "Cyrillic", "Arabic", "Japanese", "Korean",
// "Chinese"), read from assets/render/fonts.json, opened once per pixel size and outline.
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

    // Reads the family table; an unreadable table logs an error and leaves the families empty.
    static bool Load(const std::string& path = kTablePath);
    // The family, or the fallback family for an unknown name (loads the table on first use).
    static const FontFamily* Find(const std::string& family);
    static const FontFamily* Fallback();
    static std::vector<std::string> FamilyNames();

    // An open font at `pixelSize` with an outline of `outline` pixels; null when it cannot open.
    static TtfFont* Open(const FontFamily& family, int pixelSize, int outline = 0);
    static bool HasGlyph(const FontFamily& family, int pixelSize, char32_t codepoint);
    // Closes every open font (tests, shutdown).
    static void CloseAll();
};

}  // namespace ff
