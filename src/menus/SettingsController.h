#pragma once
// The main menu's settings panel: music, sound effects, aim assistance and frame-rate cap
// switches, game-services sign-in and sign-out, the rate-us link, and the way into three
// sub-panels (consent, languages, about) that all come back to it the same way. A second tab
// lists the maker's other games.
// Closed (overlay hidden, main menu shown) or open (overlay, menu and currency buttons hidden);
// closing always comes back to the settings tab.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/frame/Singleton.h"
#include "src/menus/OnOffSwitch.h"
#include "src/services/ExternalLinks.h"

namespace ff {

class SettingsController : public Singleton<SettingsController> {
public:
    static constexpr const char* kSignInTextId = "00000025";
    static constexpr const char* kSignInText = "Sign In";
    static constexpr const char* kSignOutTextId = "00000A25";
    static constexpr const char* kSignOutText = "Sign Out";
    static constexpr float kSignInLockSeconds = 1.0f;  // game time before the sign-in button works again
    // The frame-rate switch: on caps the frame loop at the game's default rate, off at the lower one.
    static constexpr int kLowFrameRate = 60;

    Ref<Button> settingsBtn;
    Ref<Image> overlay;
    Color overlayColor{0.0f, 0.0f, 0.0f, 0.58f};  // replaced by the overlay's own colour at start
    Ref<CanvasGroup> panel;
    Ref<GameObject> consentPanel;
    Ref<GameObject> languagesPanel;
    Ref<GameObject> aboutPanel;
    Ref<Button> closeBtn;
    Ref<Button> musicBtn;
    Ref<Button> soundBtn;
    Ref<Button> aimBtn;
    Ref<Button> frameRateBtn;
    OnOffSwitch musicSwitch;
    OnOffSwitch soundSwitch;
    OnOffSwitch aimSwitch;
    OnOffSwitch frameRateSwitch;
    Ref<Button> signInBtn;
    Ref<Text> signInText;
    Ref<Button> rateUsBtn;
    Ref<Button> consentBtn;
    Ref<Button> languageBtn;
    Ref<Button> aboutBtn;
    Ref<Button> settingsTabBtn;
    Ref<Button> moreGamesTabBtn;
    Ref<CanvasGroup> settingsContent;
    Ref<CanvasGroup> moreGamesContent;
    std::array<Ref<Button>, ExternalLinks::kPromotedCount> moreGamesBtns;

    // The references the layout builder must set that are not set, the sub-panels' included.
    std::vector<std::string> MissingReferences() const;

    // A sub-panel's way back: it closes, the settings panel opens and is interactable once open.
    static void ReturnToSettings(GameObject* subPanel, const Ref<CanvasGroup>& settingsPanel);

    void Start() override;

    void Setup();
    void OpenSettings();
    void CloseSettings();
    void OpenConsentPanel();
    void OpenLanguages();
    void OpenAbout();
    void ShowSettingsContent();
    void ShowMoreGames();
    void ToggleMusic();
    void ToggleSound();
    void ToggleAimAssist();
    // Stores the other cap as "FPS_Limit" and applies it to the frame loop at once.
    void ToggleFrameRateCap();
    void SignInOrOut();
    void RateUs();
    void OpenMoreGame(int index);

private:
    void AddListeners();
    void OpenSubPanel(const Ref<GameObject>& subPanel);
    void SwitchTab(const Ref<Button>& pressed, const Ref<Button>& other, const Ref<CanvasGroup>& leaving,
                   const Ref<CanvasGroup>& chosen);
    void ResetTabs();
    void ShowSignInLabel(bool signedIn);
    Routine ReactivateButtonRoutine();

    std::vector<Subscription> clicks;
};

}  // namespace ff
