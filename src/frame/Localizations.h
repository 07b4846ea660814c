#pragma once
// The game's text service: chooses one of the 17 languages, reads its text and outfit tables and
// answers texts by id, with the caller's default text when an id is missing and "{0}" replaced by
// a parameter. Text components ask it for the text, the language's font family and whether the
// text reads right to left. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "src/frame/Language.h"
#include "src/frame/LanguageFont.h"
#include "src/frame/LocalizationReader.h"

namespace ff {

class Localizations {
public:
    // Folder that holds the built-in "Localizations/..." resources (files named resource + ".xml").
    static inline std::string resourceRoot = "assets/";

    // Chooses the language and loads its tables; again after the language picker stored a choice.
    static void Init();

    // The source id is the stored "LangID" when the save has that key, else the device's language
    // id. Sets LanguageCode to it, then CurrentLanguage by the rules of LanguageForId, and returns
    // that. Loads nothing.
    static Language ChooseLanguage();

    // Any Arabic, Farsi, Spanish, Portuguese, Japanese, Korean or Chinese id gives that language;
    // otherwise the id must be a language name exactly; anything else is en_US.
    static Language LanguageForId(std::string_view sourceId);

    // Replaces both tables by the language's resources. A fault stops the loading where it
    // happens (a faulty text table leaves the outfit table empty) and is logged; the texts then
    // fall back to their defaults.
    static void LoadTables(Language language);

    static const std::string& LanguageCode() { return languageCode; }
    static void SetLanguageCode(std::string code) { languageCode = std::move(code); }
    static Language CurrentLanguage() { return currentLanguage; }
    static void SetCurrentLanguage(Language language) { currentLanguage = language; }
    static bool IsLoaded() { return isLoaded; }

    static std::optional<std::string> FindText(std::string_view id);
    // Nothing for a null id or an id the outfit table lacks.
    static std::optional<OutfitText> GetOutfitText(std::optional<std::string_view> id);

    static bool IsRightToLeft() { return ff::IsRightToLeft(currentLanguage); }
    static std::string_view CurrentFontFamily() { return FontFamilyOf(currentLanguage); }

    struct ResolvedText {
        std::string text;
        bool translated = false;  // the id was found: the text takes the language's font and direction
    };

    // The text of an asynchronous localised set: a null id shows the default untouched; a missing
    // id shows the default, a found id its translation, both with every "{0}" replaced.
    static ResolvedText ResolveLocalizedText(std::optional<std::string_view> id, std::string_view defaultText,
                                             std::string_view parameter);
    // The text of a synchronous set: the translation or the default, no replacement.
    static ResolvedText ResolveTextNow(std::optional<std::string_view> id, std::string_view defaultText);

    static std::string ReplaceParameter(std::string_view text, std::string_view parameter);

private:
    static inline std::string languageCode = "en_US";
    static inline Language currentLanguage = Language::en_US;
    static inline TextTable texts;
    static inline OutfitTable outfitTexts;
    static inline bool isLoaded = false;
};

}  // namespace ff
