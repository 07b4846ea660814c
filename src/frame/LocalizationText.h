#pragma once
// Sets interface texts from the text tables of Localizations: by text id with a default text and a
// "{0}" parameter, in the current language's font family, optionally with the family's black
// material and a one-time auto size. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/time/Task.h"
#include "engine/ui/Text.h"

namespace ff {

class LocalizationText {
public:
    using Action = std::function<void()>;
    static constexpr const char* kLatinFamily = "Latin";

    // A null id shows the default untouched. A missing id shows the default with "{0}" replaced by
    // the parameter, leaving font and direction alone. A found id loads the language's font (and
    // the black material when isFontBlack), then shows the translation with "{0}" replaced, read
    // right to left for Arabic and Farsi. autoSize then fits the text once (FreezeAutoSize). A
    // failed font or material load leaves the text as it was. The task ends when the text is set.
    static Task<> SetLocalizedText(std::optional<std::string_view> id, std::string_view defaultText,
                                   Text* text, bool autoSize = false, bool isFontBlack = false,
                                   std::string_view parameter = "");
    // At once and without a font change: the translation (no replacement) or the default. A found
    // id sets the reading direction for the language; then the text is fitted once either way.
    static void SetTextNow(std::optional<std::string_view> id, std::string_view defaultText, Text* text);
    // The Latin font (and its black material) for Latin-only content such as numbers and prices.
    static Task<> SetLatinFont(Text* text, bool isFontBlack, Action onComplete);
    // Auto-sizes the text for its current content once and keeps that size.
    static void FreezeAutoSize(Text* text);

    // The current language's font family; nothing when it cannot be loaded.
    static Task<std::optional<std::string>> GetLanguageFont();
    // The current language's black material; null when it cannot be loaded.
    static Task<std::shared_ptr<Material>> GetLanguageBlackMaterial();

    // A font family by name, as the asset system gives it; nothing (and a log line) when unknown.
    static Task<std::optional<std::string>> LoadFont(const std::string& family);
    // The black material of a family ("Latin_Black" ...); null (and a log line) when unknown.
    static Task<std::shared_ptr<Material>> LoadBlackMaterial(const std::string& family);
    // Our texts carry no material of their own: a family's black material draws their outline black.
    static void ApplyBlackMaterial(Text& text);
};

}  // namespace ff
