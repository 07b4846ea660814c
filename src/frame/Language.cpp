/*
 * Converts between language values and their names through one table indexed by the enum value.
 */
#include "src/frame/Language.h"

namespace ff {

namespace {

// The order must match the enum: swapping two entries would give both languages the wrong name in
// LanguageName and ParseLanguage alike.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "en_US", "ar_AA", "bg_BG", "de_DE", "es_ES", "fi_FI", "fr_FR", "it_IT", "ja_JP",
    "ko_KR", "nl_NL", "fa_FA", "pt_PT", "ru_RU", "tr_TR", "uk_UA", "zh_CN",
};

}  // namespace

const std::array<Language, kLanguageCount>& AllLanguages() {
    // Filled on the first call and shared by later ones.
    static const std::array<Language, kLanguageCount> languages = [] {
        std::array<Language, kLanguageCount> all{};
        for (int i = 0; i < kLanguageCount; ++i) all[i] = static_cast<Language>(i);
        return all;
    }();
    return languages;
}

std::string_view LanguageName(Language language) {
    int value = static_cast<int>(language);
    // Values such as -1 or 17 give an empty view instead of reading outside the table.
    return value >= 0 && value < kLanguageCount ? kNames[value] : std::string_view{};
}

std::optional<Language> ParseLanguage(std::string_view name) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (kNames[i] == name) return static_cast<Language>(i);
    }
    return std::nullopt;
}

bool IsRightToLeft(Language language) {
    return language == Language::ar_AA || language == Language::fa_FA;
}

}  // namespace ff
