/*
 * Maps each language to the family name that serves as its font key, and derives the black
 * material's key from it.
 */
#include "src/frame/LanguageFont.h"

namespace ff {

std::string_view FontFamilyOf(Language language) {
    switch (language) {
        case Language::bg_BG:
        case Language::ru_RU:
        case Language::uk_UA:
            return "Cyrillic";
        case Language::ar_AA:
        case Language::fa_FA:
            return "Arabic";
        case Language::ja_JP:
            return "Japanese";
        case Language::ko_KR:
            return "Korean";
        case Language::zh_CN:
            return "Chinese";
        // Also catches a newly added language, which gets Latin until it has a case here.
        default:
            return "Latin";
    }
}

std::string BlackMaterialOf(Language language) {
    // For ko_KR this gives "Korean_Black".
    return std::string(FontFamilyOf(language)) + "_Black";
}

}  // namespace ff
