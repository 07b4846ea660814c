#pragma once
// The settings' language panel: one button per interface language with its check mark. Choosing
// another language stores it, reloads the texts and the font, and restarts the main menu, which
// opens this panel again in the new language. Also the font of the current language for the scene
// curtain, and the curtain's caption translated again once the scene restarted.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/Language.h"

namespace ff {

class LanguagesController : public Component {
public:
    // The languages in the order of the panel's buttons and check marks.
    static constexpr std::array<Language, kLanguageCount> kButtonOrder = {
        Language::en_US, Language::ru_RU, Language::uk_UA, Language::bg_BG, Language::ja_JP, Language::ko_KR,
        Language::ar_AA, Language::es_ES, Language::de_DE, Language::tr_TR, Language::it_IT, Language::fr_FR,
        Language::pt_PT, Language::fi_FI, Language::nl_NL, Language::fa_FA, Language::zh_CN};

    Ref<CanvasGroup> settingsPanel;
    std::array<Ref<Button>, kLanguageCount> buttons;
    std::array<Ref<GameObject>, kLanguageCount> toggles;  // check marks, in button order
    Ref<Button> closeBtn;

    std::vector<std::string> MissingReferences() const;
    void Start() override;
    // Shows the check mark of the current language only.
    void Setup();
    void Close();

    // The language's own name as its button reads ("English", "Deutsch" ...).
    static std::string_view NativeName(Language language);
    // Nothing for the language in use. Otherwise "LangID" is stored and flushed before the texts
    // and the font are reloaded and the scene restarts, so a crash meanwhile keeps the choice.
    static Task<> ChangeLanguage(Language language);

    // The font family loaded last; nothing before the first load or after a failed one. Fonts are
    // one table for the whole run, so there is no handle to release before the next load.
    static inline std::optional<std::string> currentFont;

    // The script family of the current language ("Latin", "Cyrillic", "Arabic" ...).
    static std::string_view GetScriptFamily();
    // Loads the current language's font family, keeps it in currentFont and gives it.
    static Task<std::optional<std::string>> GetNewFont();

    // After a language change: on the next scene load, once, the curtain's caption is set again in
    // the font held then.
    static void SubscribeSceneRestarted();
    static void OnSceneRestarted();

private:
    static inline Subscription sceneRestarted;
    std::vector<Subscription> clicks;
};

}  // namespace ff
