#pragma once
// The language side of the settings: the font of the current language for the scene curtain, and
// the curtain's caption translated again once the scene restarted after a language change.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Task.h"

namespace ff {

class LanguagesController : public Component {
public:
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
};

}  // namespace ff
