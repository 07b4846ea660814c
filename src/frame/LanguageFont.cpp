#include "src/frame/LanguageFont.h"

#include <array>

namespace ff {

namespace {

constexpr int kFamilyCount = 6;
constexpr std::array<std::string_view, kFamilyCount> kFamilyNames = {"Latin",    "Cyrillic", "Arabic",
                                                                     "Japanese", "Korean",   "Chinese"};

constexpr std::string_view kNotoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr std::string_view kNotoSansArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
constexpr std::string_view kNotoSansCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Face order inside NotoSansCJK-Regular.ttc: JP, KR, SC, TC, HK, then the monospaced five.
constexpr int kCjkJapaneseFace = 0;
constexpr int kCjkKoreanFace = 1;
constexpr int kCjkSimplifiedChineseFace = 2;

}  // namespace

FontFamily FontFamilyOf(Language language) {
    switch (language) {
        case Language::bg_BG:
        case Language::ru_RU:
        case Language::uk_UA:
            return FontFamily::Cyrillic;
        case Language::ar_AA:
        case Language::fa_FA:
            return FontFamily::Arabic;
        case Language::ja_JP:
            return FontFamily::Japanese;
        case Language::ko_KR:
            return FontFamily::Korean;
        case Language::zh_CN:
            return FontFamily::Chinese;
        default:
            return FontFamily::Latin;
    }
}

std::string_view FontFamilyName(FontFamily family) {
    return kFamilyNames[static_cast<int>(family)];
}

std::optional<FontFamily> ParseFontFamily(std::string_view name) {
    for (int i = 0; i < kFamilyCount; ++i) {
        if (kFamilyNames[i] == name) return static_cast<FontFamily>(i);
    }
    return std::nullopt;
}

std::string BlackMaterialName(FontFamily family) {
    return std::string(FontFamilyName(family)) + "_Black";
}

FontFile FontFileOf(FontFamily family) {
    switch (family) {
        case FontFamily::Latin:
        case FontFamily::Cyrillic:
            return {kNotoSans, 0};
        case FontFamily::Arabic:
            return {kNotoSansArabic, 0};
        case FontFamily::Japanese:
            return {kNotoSansCjk, kCjkJapaneseFace};
        case FontFamily::Korean:
            return {kNotoSansCjk, kCjkKoreanFace};
        case FontFamily::Chinese:
            return {kNotoSansCjk, kCjkSimplifiedChineseFace};
    }
    return {kNotoSans, 0};
}

}  // namespace ff
