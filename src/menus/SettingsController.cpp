/*
 * Runs the settings window: its switches, its two tabs and the sub-panels for consent, languages
 * and the about page. Start wires every button and shows the stored state; each opening refreshes
 * that state, hides the main menu and the currency buttons and brings up the overlay and panel.
 * Sub-panels replace the panel while the overlay stays, and come back through ReturnToSettings.
 * Closing restores the menu at once but resets the tabs only after the panel has shrunk. Panels
 * take input only while fully open, through the helpers below.
 */
#include "src/menus/SettingsController.h"
#include "src/menus/MenuWidgets.h"

#include "engine/core/SceneRequirements.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/UrlOpener.h"
#include "src/frame/InitScene.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/menus/AboutUsController.h"
#include "src/menus/InterestAdsController.h"
#include "src/menus/LanguagesController.h"
#include "src/menus/MainMenuController.h"
#include "src/menus/StoreRating.h"
#include "src/menus/UIEffects.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/GameServicesClient.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
void SetInteractable(const Ref<CanvasGroup>& group, bool interactable) {
    if (group) group->interactable = interactable;
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Opens the panel and makes it usable once it has grown.
void OpenInteractable(const Ref<CanvasGroup>& group) {
    if (!group) return;
    // The callback keeps its own copy of the reference, because the one passed in may be gone by
    // the time the panel has grown.
    UIEffects::PanelOpenTransition(group->gameObject(), 1, 0.0f, [group] { SetInteractable(group, true); });
}

// Input is cut before the transition starts, so a tap on a shrinking panel does nothing. Without a
// group the function returns early and onClosed is not run.
void CloseNotInteractable(const Ref<CanvasGroup>& group, UIEffects::Action onClosed = nullptr) {
    if (!group) return;
    group->interactable = false;
    UIEffects::PanelCloseTransition(group->gameObject(), 1, 0.0f, std::move(onClosed));
}

void ShowCurrencyButtons(bool show) {
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ShowButtons(show, false);
}
}  // namespace

namespace {
// Adds the gaps a sub-panel's controller reports about itself. A panel that is unset adds nothing
// here, as the caller's own list already names it.
template <class SubPanel>
void AddMissingOf(const Ref<GameObject>& subPanel, std::vector<std::string>& missing) {
    SubPanel* controller = subPanel ? subPanel->GetComponent<SubPanel>() : nullptr;
    if (!controller) return;
    for (std::string& name : controller->MissingReferences()) missing.push_back(std::move(name));
}
}  // namespace

std::vector<std::string> SettingsController::MissingReferences() const {
    std::vector<std::string> missing =
        UnsetReferences("SettingsController", {{"settingsBtn", settingsBtn},
                                               {"overlay", overlay},
                                               {"panel", panel},
                                               {"consentPanel", consentPanel},
                                               {"languagesPanel", languagesPanel},
                                               {"aboutPanel", aboutPanel},
                                               {"closeBtn", closeBtn},
                                               {"musicBtn", musicBtn},
                                               {"soundBtn", soundBtn},
                                               {"aimBtn", aimBtn},
                                               {"frameRateBtn", frameRateBtn},
                                               {"signInBtn", signInBtn},
                                               {"signInText", signInText},
                                               {"rateUsBtn", rateUsBtn},
                                               {"consentBtn", consentBtn},
                                               {"languageBtn", languageBtn},
                                               {"aboutBtn", aboutBtn},
                                               {"settingsTabBtn", settingsTabBtn},
                                               {"moreGamesTabBtn", moreGamesTabBtn},
                                               {"settingsContent", settingsContent},
                                               {"moreGamesContent", moreGamesContent}});
    AddMissingOf<InterestAdsController>(consentPanel, missing);
    AddMissingOf<LanguagesController>(languagesPanel, missing);
    AddMissingOf<AboutUsController>(aboutPanel, missing);
    return missing;
}

// The way back from OpenSubPanel: the sub-panel closes while the settings panel opens again and
// regains its input once grown.
void SettingsController::ReturnToSettings(GameObject* subPanel, const Ref<CanvasGroup>& settingsPanel) {
    SoundManager::PlayButtonClick();
    if (subPanel) UIEffects::PanelCloseTransition(subPanel, 1);
    OpenInteractable(settingsPanel);
}

void SettingsController::Start() {
    // Saved before anything changes it, since CloseSettings makes the overlay transparent and
    // OpenSettings needs the original colour back.
    if (overlay) overlayColor = overlay->color;
    Setup();
    AddListeners();
}

void SettingsController::AddListeners() {
    MenuWidgets::BindClick(clicks, settingsBtn, [this] { OpenSettings(); });
    MenuWidgets::BindClick(clicks, closeBtn, [this] { CloseSettings(); });
    MenuWidgets::BindClick(clicks, musicBtn, [this] { ToggleMusic(); });
    MenuWidgets::BindClick(clicks, soundBtn, [this] { ToggleSound(); });
    MenuWidgets::BindClick(clicks, aimBtn, [this] { ToggleAimAssist(); });
    MenuWidgets::BindClick(clicks, frameRateBtn, [this] { ToggleFrameRateCap(); });
    MenuWidgets::BindClick(clicks, signInBtn, [this] { SignInOrOut(); });
    MenuWidgets::BindClick(clicks, rateUsBtn, [this] { RateUs(); });
    MenuWidgets::BindClick(clicks, consentBtn, [this] { OpenConsentPanel(); });
    MenuWidgets::BindClick(clicks, languageBtn, [this] { OpenLanguages(); });
    MenuWidgets::BindClick(clicks, aboutBtn, [this] { OpenAbout(); });
    MenuWidgets::BindClick(clicks, settingsTabBtn, [this] { ShowSettingsContent(); });
    MenuWidgets::BindClick(clicks, moreGamesTabBtn, [this] { ShowMoreGames(); });
    // Each lambda copies its index; captured by reference, every button would read a loop variable
    // that no longer exists.
    for (int index = 0; index < static_cast<int>(moreGamesBtns.size()); ++index) {
        MenuWidgets::BindClick(clicks, moreGamesBtns[static_cast<size_t>(index)],
                               [this, index] { OpenMoreGame(index); });
    }
}

void SettingsController::Setup() {
    SoundSwitches::ShowCurrent(musicSwitch, soundSwitch);
    // The key is stored inverted: true means aim assist is off. When it is false the switch is
    // left as it stands.
    if (Storage::GetBool(SaveKeys::IsAimOff)) aimSwitch.Show(false);
    // The comparison is strict, so a target equal to kLowFrameRate shows the switch as off.
    frameRateSwitch.Show(Application::targetFrameRate > kLowFrameRate);
    ShowSignInLabel(GameServicesClient::IsSignedIn());
}

void SettingsController::ShowSignInLabel(bool signedIn) {
    if (!signInText) return;
    LocalizationText::SetLocalizedText(signedIn ? kSignOutTextId : kSignInTextId,
                                       signedIn ? kSignOutText : kSignInText, signInText.Get());
}

void SettingsController::OpenSettings() {
    SoundManager::PlayButtonClick();
    // Refreshed on each opening, because the sign-in state and the frame rate can change while the
    // window is closed.
    Setup();
    SoundManager::PlayIfPresent(AudioEventType::Pop_up);
    if (MainMenuController* menu = IfPresent<MainMenuController>()) menu->HideMenu(nullptr);
    if (overlay) {
        overlay->color = overlayColor;
        overlay->gameObject()->SetActive(true);
    }
    OpenInteractable(panel);
    ShowCurrencyButtons(false);
}

void SettingsController::CloseSettings() {
    SoundManager::PlayButtonClick();
    // The dimming vanishes at once, but the overlay object stays active until ResetTabs runs at
    // the end of the panel's transition.
    if (overlay) overlay->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    // The controller may be destroyed during the transition, so the callback checks its reference
    // first.
    CloseNotInteractable(panel, [self = Ref<SettingsController>(this)] {
        if (self) self->ResetTabs();
    });
    if (MainMenuController* menu = IfPresent<MainMenuController>()) menu->ShowMenu(nullptr);
    ShowCurrencyButtons(true);
}

// Puts the window back on the settings tab, without transitions, so the next opening starts there
// whichever tab was left open. It runs after the panel has closed, which keeps the swap out of
// sight.
void SettingsController::ResetTabs() {
    if (settingsContent) {
        settingsContent->gameObject()->SetActive(true);
        settingsContent->alpha = 1.0f;
        settingsContent->interactable = true;
    }
    if (moreGamesContent) {
        moreGamesContent->gameObject()->SetActive(false);
        moreGamesContent->interactable = false;
    }
    // A tab's button is hidden while its own page is shown, so with the settings page up only the
    // other button remains.
    SetShown(moreGamesTabBtn, true);
    SetShown(settingsTabBtn, false);
    if (overlay) overlay->gameObject()->SetActive(false);
}

// Only the panel gives way. The overlay, the hidden main menu and the hidden currency buttons stay
// as OpenSettings left them, because the player comes back to the settings from here.
void SettingsController::OpenSubPanel(const Ref<GameObject>& subPanel) {
    SoundManager::PlayButtonClick();
    CloseNotInteractable(panel);
    if (subPanel) UIEffects::PanelOpenTransition(subPanel.Get(), 1);
}

void SettingsController::OpenConsentPanel() {
    OpenSubPanel(consentPanel);
}

void SettingsController::OpenLanguages() {
    OpenSubPanel(languagesPanel);
}

void SettingsController::OpenAbout() {
    OpenSubPanel(aboutPanel);
}

// Swaps the two tab buttons and the two pages. The leaving page loses its input immediately and
// the chosen one gains it after growing, so neither page responds in between.
void SettingsController::SwitchTab(const Ref<Button>& pressed, const Ref<Button>& other,
                                   const Ref<CanvasGroup>& leaving, const Ref<CanvasGroup>& chosen) {
    SoundManager::PlayButtonClick();
    SetShown(pressed, false);
    SetShown(other, true);
    CloseNotInteractable(leaving);
    OpenInteractable(chosen);
}

void SettingsController::ShowSettingsContent() {
    SwitchTab(settingsTabBtn, moreGamesTabBtn, moreGamesContent, settingsContent);
}

void SettingsController::ShowMoreGames() {
    SwitchTab(moreGamesTabBtn, settingsTabBtn, settingsContent, moreGamesContent);
}

void SettingsController::ToggleMusic() {
    SoundSwitches::ToggleMusic(musicSwitch);
}

void SettingsController::ToggleSound() {
    SoundSwitches::ToggleSound(soundSwitch);
}

void SettingsController::ToggleAimAssist() {
    SoundManager::PlayButtonClick();
    // The shown switch is the source of the current state. If it is on, it turns off and true is
    // stored, as the key records the off state.
    const bool turnOff = aimSwitch.IsOn();
    aimSwitch.Show(!turnOff);
    Storage::SetBool(SaveKeys::IsAimOff, turnOff);
}

void SettingsController::ToggleFrameRateCap() {
    SoundManager::PlayButtonClick();
    const bool turnOff = frameRateSwitch.IsOn();
    frameRateSwitch.Show(!turnOff);
    // The cap is both stored and applied at once. Setup reads the applied value back, so the
    // default limit must stay above kLowFrameRate for the switch to show as on.
    const int cap = turnOff ? kLowFrameRate : InitScene::kDefaultFpsLimit;
    Storage::SetInt(SaveKeys::FPS_Limit, cap);
    Application::targetFrameRate = cap;
}

// The services keep a player signed in after a sign-out; the stored key only decides whether the
// next start signs in by itself.
void SettingsController::SignInOrOut() {
    SoundManager::PlayButtonClick();
    // Locks the button against a second tap while a request may be running. The lock ends after a
    // fixed time, whatever the services answer.
    if (signInBtn) signInBtn->interactable = false;
    StartCoroutine(ReactivateButtonRoutine());
    if (GameServicesClient::IsSignedIn()) {
        GameServicesClient::SignOut();
        ShowSignInLabel(false);
        // The key is 1 after a sign-out and 0 after a successful sign-in; a failed sign-in leaves
        // it unchanged.
        PreferenceStore::SetInt(PreferenceKeys::visiblToggleGPGS, 1);
        return;
    }
    // The answer may come after the menu is gone, so both callbacks hold a checked reference in
    // place of a bare this.
    Ref<SettingsController> self(this);
    GameServicesClient::SignIn(
        [self] {
            if (!self) return;
            self->ShowSignInLabel(true);
            PreferenceStore::SetInt(PreferenceKeys::visiblToggleGPGS, 0);
        },
        [self] {
            if (self) self->ShowSignInLabel(false);
        });
}

Routine SettingsController::ReactivateButtonRoutine() {
    co_await WaitForSeconds{kSignInLockSeconds};
    // Checked again after the wait, as the button may have been destroyed meanwhile.
    if (signInBtn) signInBtn->interactable = true;
}

void SettingsController::RateUs() {
    // Reported before the store page opens and takes the player out of the game.
    AnalyticsManager::RateUsSettings();
    StoreRating::OpenStorePage();
}

void SettingsController::OpenMoreGame(int index) {
    SoundManager::PlayButtonClick();
    // The index is the button's place in moreGamesBtns, so the buttons must be in the same order
    // as the promoted links.
    UrlOpener::Open(ExternalLinks::Get().PromotedLink(index));
}

}  // namespace ff
