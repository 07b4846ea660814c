/*
 * Settles on a language, fills two static tables from its resources and answers lookups from them.
 * Init runs ChooseLanguage, then LoadTables. Every lookup reads the same static tables, so a later
 * LoadTables changes the answers for all callers. Lookups return copies, so a text already handed
 * out survives a reload.
 */
#include "src/frame/Localizations.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/DeviceLocale.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {

// Tested in this order on the source id, before any exact name.
constexpr std::array<std::pair<std::string_view, Language>, 7> kPrefixRules = {{
    {"ar", Language::ar_AA},
    {"fa", Language::fa_FA},
    {"es", Language::es_ES},
    {"pt", Language::pt_PT},
    {"ja", Language::ja_JP},
    {"ko", Language::ko_KR},
    {"zh", Language::zh_CN},
}};

// Public lookups leave this marker in place; only ReplaceParameter removes it.
constexpr std::string_view kParameterMarker = "{0}";

// Reads one resource into its table through read; returns false (and logs) when the loading must stop.
template <class Table, class ReadFunction>
bool LoadResource(const std::string& resourceName, Table& table, ReadFunction read) {
    // Empty means success: read returns an error text only when it fails, and a failed file read
    // fills this in too.
    std::optional<std::string> error;
    std::string problem;
    std::optional<std::string> bytes =
        DataFile::Read(Localizations::resourceRoot + resourceName + ".xml", problem);
    if (!bytes) {
        error = resourceName + ": resource under " + Localizations::resourceRoot + " " + problem;
    } else {
        error = read(*bytes, resourceName, table);
    }
    if (!error) return true;
    Log::Error("Switch to translation ", Localizations::LanguageCode(), " cause error");
    Log::Error(*error);
    return false;
}

}  // namespace

void Localizations::Init() {
    LoadTables(ChooseLanguage());
    // Set whatever LoadTables met, so true means that loading has run, not that the tables hold
    // texts.
    isLoaded = true;
}

Language Localizations::ChooseLanguage() {
    std::string sourceId =
        Storage::HasKey(SaveKeys::LangID) ? Storage::GetString(SaveKeys::LangID) : DeviceLocale::LanguageId();
    // Holds the raw source id only for now; LoadTables overwrites it with the name of the chosen
    // language.
    languageCode = sourceId;
    currentLanguage = LanguageForId(sourceId);
    return currentLanguage;
}

// The prefix test is case-sensitive and ignores the rest of the id: "pt_BR" gives pt_PT.
Language Localizations::LanguageForId(std::string_view sourceId) {
    for (const auto& [prefix, language] : kPrefixRules) {
        if (sourceId.starts_with(prefix)) return language;
    }
    return ParseLanguage(sourceId).value_or(Language::en_US);
}

void Localizations::LoadTables(Language language) {
    // Both tables are emptied before any read, so an early return cannot leave the former
    // language's texts behind.
    texts = {};
    outfitTexts = {};
    // Must precede the reads: the resource names and LoadResource's log line are built from it.
    languageCode = std::string(LanguageName(language));
    currentLanguage = language;
    if (!LoadResource("Localizations/Localization_" + languageCode, texts, LocalizationReader::ReadTexts))
        return;
    LoadResource("Localizations/OutfitsLocalizations_" + languageCode, outfitTexts,
                 LocalizationReader::ReadOutfits);
}

std::optional<std::string> Localizations::FindText(std::string_view id) {
    auto entry = texts.find(id);
    if (entry == texts.end()) return std::nullopt;
    return entry->second;
}

std::optional<OutfitText> Localizations::GetOutfitText(std::optional<std::string_view> id) {
    if (!id) return std::nullopt;
    auto entry = outfitTexts.find(*id);
    if (entry == outfitTexts.end()) return std::nullopt;
    return entry->second;
}

Localizations::ResolvedText Localizations::ResolveLocalizedText(std::optional<std::string_view> id,
                                                                std::string_view defaultText,
                                                                std::string_view parameter) {
    if (!id) return {std::string(defaultText), false};
    if (std::optional<std::string> translation = FindText(*id)) {
        return {ReplaceParameter(*translation, parameter), true};
    }
    return {ReplaceParameter(defaultText, parameter), false};
}

Localizations::ResolvedText Localizations::ResolveTextNow(std::optional<std::string_view> id,
                                                          std::string_view defaultText) {
    // A null id and an unknown id both end at the default here, and both report translated as
    // false.
    if (id) {
        if (std::optional<std::string> translation = FindText(*id)) return {std::move(*translation), true};
    }
    return {std::string(defaultText), false};
}

// Copies the stretches between markers and puts the parameter in place of each marker. "Win {0} of
// {0}" with "5" finds markers at 4 and 11 and gives "Win 5 of 5".
std::string Localizations::ReplaceParameter(std::string_view text, std::string_view parameter) {
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    for (size_t marker = text.find(kParameterMarker); marker != std::string_view::npos;
         marker = text.find(kParameterMarker, start)) {
        result.append(text, start, marker - start);
        result.append(parameter);
        // The search resumes behind the marker in the source text, so a "{0}" inside the parameter
        // is not replaced again and the loop always ends.
        start = marker + kParameterMarker.size();
    }
    // When the text ends with a marker, start equals its size and this appends nothing.
    result.append(text, start);
    return result;
}

}  // namespace ff
