#pragma once
// The settings panel as the main menu lays it out, on its own canvas over the menu: the overlay,
// the panel with its two tabs, and the consent, language and about sub-panels, all hidden until
// the menu's settings button opens them.
#include "engine/ui/Button.h"
#include "src/menus/SettingsController.h"

namespace ff {

class MainMenuController;

class SettingsLayout {
public:
    static constexpr int kSortingOrder = 5;  // over the menu and its currency bar, under the curtain
    static constexpr const char* kPanelName = "SettingsPanel";

    static SettingsController* Build(MainMenuController& menu);
};

}  // namespace ff
