#pragma once
// Each script has its own font family. A family's name is its font asset key (after the asset
// loader's font prefix); family + "_Black" is the key of its black-outline text material.
#include <optional>
#include <string>
#include <string_view>

#include "src/frame/Language.h"

namespace ff {

enum class FontFamily { Latin, Cyrillic, Arabic, Japanese, Korean, Chinese };

// "Cyrillic" for bg_BG, ru_RU, uk_UA; "Arabic" for ar_AA, fa_FA; one family each for ja_JP,
// ko_KR and zh_CN; "Latin" for every other language.
FontFamily FontFamilyOf(Language language);

std::string_view FontFamilyName(FontFamily family);
std::optional<FontFamily> ParseFontFamily(std::string_view name);

// "Latin_Black" ...
std::string BlackMaterialName(FontFamily family);

// The Noto face that renders a family (Debian's fonts-noto-core and fonts-noto-cjk). CJK families
// share one collection file and differ by face: the glyph shapes of a Han character differ by country.
struct FontFile {
    std::string_view path;
    int faceIndex = 0;  // face inside a .ttc collection; 0 for single-face files
};

FontFile FontFileOf(FontFamily family);

}  // namespace ff
