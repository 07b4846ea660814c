/*
 * Drives the language panel and carries a language change across the scene restart. A click goes
 * to ChangeLanguage, which saves the choice, initialises the texts again, waits for the font and
 * restarts the scene; OnSceneRestarted then finishes the work once a scene has loaded. That path
 * uses only static members, so it does not depend on the panel, which may be gone by then.
 * Buttons, check marks and kButtonOrder share one index.
 */
#include "src/menus/LanguagesController.h"

#include "engine/core/SceneRequirements.h"
#include "src/frame/FadeManager.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/Localizations.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/menus/MainMenuController.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/SettingsController.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

std::vector<std::string> LanguagesController::MissingReferences() const {
    std::vector<std::string> missing =
        UnsetReferences("LanguagesController", {{"settingsPanel", settingsPanel}, {"closeBtn", closeBtn}});
    for (size_t index = 0; index < buttons.size(); ++index) {
        // A button and its check mark are reported as one entry, so buttons[3] can also mean that
        // toggles[3] is missing.
        if (!buttons[index] || !toggles[index]) {
            missing.push_back("LanguagesController.buttons[" + std::to_string(index) + "]");
        }
    }
    return missing;
}

void LanguagesController::Start() {
    Setup();
    for (size_t index = 0; index < buttons.size(); ++index) {
        // Captured by value, the language stays valid after the loop, and the handler needs no
        // pointer to the panel.
        const Language language = kButtonOrder[index];
        MenuWidgets::BindClick(clicks, buttons[index], [language] { ChangeLanguage(language); });
    }
    MenuWidgets::BindClick(clicks, closeBtn, [this] { Close(); });
}

void LanguagesController::Setup() {
    for (size_t index = 0; index < toggles.size(); ++index) {
        if (toggles[index])
            toggles[index]->SetActive(kButtonOrder[index] == Localizations::CurrentLanguage());
    }
}

void LanguagesController::Close() {
    SettingsController::ReturnToSettings(gameObject(), settingsPanel);
}

// There is no default case, so a compiler can warn when a language is added without a name; a
// value outside the list gives an empty text.
std::string_view LanguagesController::NativeName(Language language) {
    switch (language) {
        case Language::en_US:
            return "English";
        case Language::ru_RU:
            return "Русский";
        case Language::uk_UA:
            return "Українська";
        case Language::bg_BG:
            return "Български";
        case Language::ja_JP:
            return "日本語";
        case Language::ko_KR:
            return "한국어";
        case Language::ar_AA:
            return "العربية";
        case Language::es_ES:
            return "Español";
        case Language::de_DE:
            return "Deutsch";
        case Language::tr_TR:
            return "Türkçe";
        case Language::it_IT:
            return "Italiano";
        case Language::fr_FR:
            return "Français";
        case Language::pt_PT:
            return "Português";
        case Language::fi_FI:
            return "Suomi";
        case Language::nl_NL:
            return "Nederlands";
        case Language::fa_FA:
            return "فارسی";
        case Language::zh_CN:
            return "中文";
    }
    return "";
}

Task<> LanguagesController::ChangeLanguage(Language language) {
    if (language == Localizations::CurrentLanguage()) co_return;
    Storage::SetString(SaveKeys::LangID, std::string(LanguageName(language)));
    Storage::SaveAndFlush();
    // Subscribe before the restart, or the load event would pass with no handler waiting.
    SubscribeSceneRestarted();
    Localizations::Init();
    std::optional<std::string> font = co_await GetNewFont();
    if (!font) {
        // The choice is stored and the texts are loaded: the next start shows them.
        sceneRestarted.Unsubscribe();
        co_return;
    }
    ScenesLoader::RestartScene(false);
}

std::string_view LanguagesController::GetScriptFamily() {
    return Localizations::CurrentFontFamily();
}

Task<std::optional<std::string>> LanguagesController::GetNewFont() {
    std::optional<std::string> font = co_await LocalizationText::LoadFont(std::string(GetScriptFamily()));
    // A failed load also overwrites the previous value, so no font of the former language stays
    // behind.
    currentFont = font;
    co_return font;
}

void LanguagesController::SubscribeSceneRestarted() {
    sceneRestarted = ScenesLoader::OnSceneLoaded.Subscribe(OnSceneRestarted);
}

void LanguagesController::OnSceneRestarted() {
    // Unsubscribe first, so that later scene loads do not open the language panel again.
    sceneRestarted.Unsubscribe();
    // Each object is looked up afresh and skipped when absent.
    if (FadeManager* curtain = IfPresent<FadeManager>()) curtain->TranslateLoadingText(currentFont);
    if (MainMenuController* menu = IfPresent<MainMenuController>()) {
        menu->HideMenu(nullptr);
        menu->ShowLanguages();
    }
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ShowButtons(false, false);
}

}  // namespace ff
