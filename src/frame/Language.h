#pragma once
// The 17 interface languages. A value's name is the suffix of its text resources and the value
// stored under "LangID", so names and order are part of the save and asset formats.
#include <array>
#include <optional>
#include <string_view>

namespace ff {

enum class Language {
    en_US = 0,
    ar_AA = 1,
    bg_BG = 2,
    de_DE = 3,
    es_ES = 4,
    fi_FI = 5,
    fr_FR = 6,
    it_IT = 7,
    ja_JP = 8,
    ko_KR = 9,
    nl_NL = 10,
    fa_FA = 11,
    pt_PT = 12,
    ru_RU = 13,
    tr_TR = 14,
    uk_UA = 15,
    zh_CN = 16,
};

constexpr int kLanguageCount = 17;

// Every language in value order.
const std::array<Language, kLanguageCount>& AllLanguages();

// "en_US" ...; empty for a value outside the table.
std::string_view LanguageName(Language language);

// Exact, case-sensitive: "de_DE" is German, "de_AT" and "DE_de" are nothing.
std::optional<Language> ParseLanguage(std::string_view name);

// Arabic and Farsi read right to left.
bool IsRightToLeft(Language language);

}  // namespace ff
