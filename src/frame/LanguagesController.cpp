/*
 * Loads the current language's font into a static slot and, after a language change, hands it to
 * the curtain on the next scene load.
 */
#include "src/frame/LanguagesController.h"

#include "src/frame/FadeManager.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/Localizations.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"

namespace ff {

std::string_view LanguagesController::GetScriptFamily() {
    return Localizations::CurrentFontFamily();
}

Task<std::optional<std::string>> LanguagesController::GetNewFont() {
    std::optional<std::string> font = co_await LocalizationText::LoadFont(std::string(GetScriptFamily()));
    // Stored even when empty, so a failed load clears the previous family.
    currentFont = font;
    co_return font;
}

void LanguagesController::SubscribeSceneRestarted() {
    sceneRestarted = ScenesLoader::OnSceneLoaded.Subscribe(OnSceneRestarted);
}

void LanguagesController::OnSceneRestarted() {
    // Unsubscribing makes this a one-time reaction; later scene loads leave the caption alone.
    sceneRestarted.Unsubscribe();
    if (FadeManager* curtain = IfPresent<FadeManager>()) curtain->TranslateLoadingText(currentFont);
}

}  // namespace ff
