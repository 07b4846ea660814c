/*
 * Puts localised words into a text component together with the font, outline and reading direction
 * they need. SetLocalizedText resolves the words, has SetFont load and apply the font, and writes
 * the words last; SetTextNow does its work in one call without touching the font. The loaders
 * return finished tasks, yet the coroutines check their text handle again after each load, as it
 * may be gone by then.
 */
#include "src/frame/LocalizationText.h"

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "src/frame/Localizations.h"

namespace ff {

namespace {

// Sets the font (and black material) after their loads; false when a load failed or the text is gone.
Task<bool> SetFont(Ref<Text> text, std::string family, bool isFontBlack) {
    std::optional<std::string> font = co_await LocalizationText::LoadFont(family);
    // Checked after the wait, because the text can disappear while the font loads.
    if (!font || !text) co_return false;
    text->fontFamily = *font;
    if (isFontBlack) {
        std::shared_ptr<Material> material = co_await LocalizationText::LoadBlackMaterial(family);
        // The material serves as proof that the family has a black variant; the look itself comes
        // from ApplyBlackMaterial.
        if (!material || !text) co_return false;
        LocalizationText::ApplyBlackMaterial(*text);
    }
    co_return true;
}

}  // namespace

Task<std::optional<std::string>> LocalizationText::LoadFont(const std::string& family) {
    const FontFamily* found = FontLibrary::Find(family);
    // A family found under a different name counts as a failure, so a substitute font is never
    // reported as the requested one.
    if (!found || found->name != family) {
        Log::Error("LocalizationText: no font for the family ", family);
        return Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    return Task<std::optional<std::string>>::FromResult(family);
}

Task<std::shared_ptr<Material>> LocalizationText::LoadBlackMaterial(const std::string& family) {
    // A null result is what SetFont treats as a failed load.
    return Task<std::shared_ptr<Material>>::FromResult(Material::Find(family + Material::kBlackSuffix));
}

Task<std::optional<std::string>> LocalizationText::GetLanguageFont() {
    return LoadFont(std::string(Localizations::CurrentFontFamily()));
}

Task<std::shared_ptr<Material>> LocalizationText::GetLanguageBlackMaterial() {
    return LoadBlackMaterial(std::string(Localizations::CurrentFontFamily()));
}

void LocalizationText::ApplyBlackMaterial(Text& text) {
    text.outlineColor = Color::Black();
}

Task<> LocalizationText::SetLocalizedText(std::optional<std::string_view> id, std::string_view defaultText,
                                          Text* text, bool autoSize, bool isFontBlack,
                                          std::string_view parameter) {
    Ref<Text> handle = text;
    if (!handle) co_return;
    // Resolved before the first wait, so the string views passed in are not read after it.
    Localizations::ResolvedText resolved = Localizations::ResolveLocalizedText(id, defaultText, parameter);
    // Without an id the words are written as they are, and font, direction and size stay
    // untouched.
    if (!id) {
        handle->text = std::move(resolved.text);
        co_return;
    }
    if (resolved.translated) {
        // The language is read now: a change while the font loads must not mix two languages.
        const bool rightToLeft = Localizations::IsRightToLeft();
        // On failure the component keeps its previous words, so no translation appears in a font
        // that may lack its letters.
        if (!co_await SetFont(handle, std::string(Localizations::CurrentFontFamily()), isFontBlack))
            co_return;
        if (rightToLeft) handle->isRightToLeftText = true;
    }
    // An untranslated text skips the font change and arrives here directly.
    handle->text = std::move(resolved.text);
    if (autoSize) FreezeAutoSize(handle.Get());
}

void LocalizationText::SetTextNow(std::optional<std::string_view> id, std::string_view defaultText,
                                  Text* text) {
    if (!text) return;
    Localizations::ResolvedText resolved = Localizations::ResolveTextNow(id, defaultText);
    text->text = std::move(resolved.text);
    if (!id) return;
    // Assigned both ways, so a component that last showed Arabic returns to left-to-right for
    // German.
    if (resolved.translated) text->isRightToLeftText = Localizations::IsRightToLeft();
    FreezeAutoSize(text);
}

Task<> LocalizationText::SetLatinFont(Text* text, bool isFontBlack, Action onComplete) {
    co_await SetFont(text, kLatinFamily, isFontBlack);
    // Runs after a failed load as well, so the caller's next step does not depend on the font.
    if (onComplete) onComplete();
}

void LocalizationText::FreezeAutoSize(Text* text) {
    if (!text) return;
    // The fit needs the rectangle of this frame's layout, also for a text made a moment ago.
    Canvas::ForceUpdateCanvases();
    // Must follow the layout update, since the size is fixed from the rectangle it computes.
    text->FreezeAutoSize();
}

}  // namespace ff
