#pragma once
// The main menu, scene 3: the player's figure on its platform in the middle, the battle button
// (the level map, or straight into level 1 on the very first run, with a tutorial hand), the shop,
// the free-gold advertisement with its cooldown, and the fades of the menu around the popups.
// The settings button opens the settings panel. Buttons of screens that are not in the game yet stay hidden.
// The scene builder fills the references; a missing one is skipped.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/frame/Singleton.h"
#include "src/menus/FreeGoldAdButton.h"
#include "src/menus/FreeGoldAdCooldown.h"

namespace ff {

class MainMenuController : public Singleton<MainMenuController> {
public:
    using Action = std::function<void()>;

    static constexpr float kMenuFadeSeconds = 0.2f;
    static constexpr int kBackgroundOrderShown = -4200;
    static constexpr int kBackgroundOrderHidden = 190;
    static constexpr float kLeaveDelay = 1.25f;       // s from the jump to the scene change
    static constexpr float kIntroStepSeconds = 0.2f;  // between the steps of the buttons' intro
    static constexpr float kSideShift = 0.5f;         // of the view's half width
    static constexpr float kSettingsShift = 3.0f;     // units
    static constexpr float kSettingsReturnSeconds = 1.1f;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr int kBeginnerChestCount = 5;  // beginner chests; then their button is gone

    Ref<SortingGroup> background;
    Ref<Button> shopBtn;
    Ref<GameObject> shopExclamationMark;
    Ref<Button> battleBtn;
    Ref<Button> dailyRewardsBtn;
    Ref<Button> crystalsBtn;
    Ref<Button> chestsBtn;
    Ref<Button> settingsBtn;
    Ref<Image> settingsOverlay;  // behind the language panel
    Ref<GameObject> languagesPanel;
    Ref<FreeGoldAdButton> adButton;  // the ads button with its countdown texts
    Ref<GameObject> hand;
    Ref<GameObject> player;  // the platform with the figure
    Ref<SpriteRenderer> ground;
    Ref<SpriteRenderer> glow;
    Ref<SpriteRenderer> underbody;  // the shadow: keeps its colour, takes only the alpha
    Ref<Camera> cam;
    float cameraSize = 6.0f;  // units: half the visible height, closer than a battle's
    // Whether the beginner chests screen is in the scene; its button is hidden while not.
    bool hasChestsScreen = false;

    // Whole seconds since the last rewarded advertisement; every screen's cooldown starts from it.
    static int64_t SecondsSinceLastRewardedAd() { return FreeGoldAdCooldown::SecondsSinceLastRewardedAd(); }
    // The chests button shows while its screen exists and fewer than 5 beginner chests were opened.
    static bool ShowsChestsButton(bool chestsScreen, int beginnerChestsOpened) {
        return chestsScreen && beginnerChestsOpened < kBeginnerChestCount;
    }

    // Fade the menu and the figure out or in (0.2 s); a call in the state already reached does
    // nothing and runs no completion.
    void HideMenu(Action onComplete);
    void ShowMenu(Action onComplete);
    bool isMenuShown() const { return menuShown; }
    // Back on the language panel after a language change restarted the menu.
    void ShowLanguages();
    void ActivateAdTimer();
    // The daily button with the number of the next claim, or the free-gold button in its place
    // once the day's claims are spent.
    void SetAdsAndDailyButtons(bool showAdsButton, int number);
    bool activateTimer() const { return adButton && adButton->activateTimer(); }
    // Disables the buttons for good, makes the figure jump off and loads the scene 1.25 s later.
    void LeaveMenu(int scene);

    void Start() override;

private:
    void Battle();
    Routine ButtonsIntro();
    void Fade(Color from, Color to, Action onEnd);
    void ApplyFade(Color color);
    void GiveFigureItsWeapon();
    void UpdateShopMark();
    void SetButtonsInteractable(bool interactable);

    bool menuShown = true;
    bool leaving = false;
    Ref<CanvasGroup> menuGroup;
    std::vector<Ref<SpriteRenderer>> figureRenderers;
    std::vector<Subscription> clicks;
};

}  // namespace ff
