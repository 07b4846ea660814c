#pragma once
// The script family of a language. Its name is the family's font key (the render font table,
// assets/render/fonts.json, and the asset loader's font keys); family + "_Black" is the key of
// the family's black-outline text material.
#include <string>
#include <string_view>

#include "src/frame/Language.h"

namespace ff {

// "Cyrillic" for bg_BG, ru_RU, uk_UA; "Arabic" for ar_AA, fa_FA; "Japanese", "Korean" and
// "Chinese" for ja_JP, ko_KR and zh_CN; "Latin" for every other language.
std::string_view FontFamilyOf(Language language);

// "Latin_Black", "Cyrillic_Black" ...
std::string BlackMaterialOf(Language language);

}  // namespace ff
