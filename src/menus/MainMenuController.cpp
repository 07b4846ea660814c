/*
 * Runs the main menu from its opening to the departure for another scene. Start collects what the
 * fades need, sets the camera's zoom, arms the figure and starts the staggered intro of the
 * buttons. Battle and the shop button both go through LeaveMenu, which allows one departure and
 * loads the scene after the figure's jump. HideMenu and ShowMenu share one fade, which drives the
 * world pictures and the interface from a single colour, and menuShown decides which of the two
 * may run.
 */
#include "src/menus/MainMenuController.h"

#include <optional>
#include <string>

#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "src/frame/FadeManager.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/menus/DailyReward.h"
#include "src/menus/ShopExclamationMark.h"
#include "src/menus/UIEffects.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
// Without a progress object the count is 0, and the menu acts as on a first run: the hand appears
// and Battle goes straight to level 1.
int NumberPassedLevels() {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->NumberPassedLevels() : 0;
}

bool IsShopUnlocked() {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress && progress->IsShopUnlocked();
}

GameObject* ObjectOf(const Ref<Button>& button) {
    return button ? button->gameObject() : nullptr;
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The buttons move in the menu canvas's own units.
void ShiftX(const Ref<Button>& button, float dx) {
    if (!button) return;
    Transform* transform = button->transform();
    transform->SetLocalPosition(transform->localPosition() + Vec2{dx, 0.0f});
}

// The target is taken from where the button stands at the call, so a slide returns it home only if
// it uses the same distance as the earlier ShiftX with the opposite sign.
Tween SlideX(const Ref<Button>& button, float dx, float seconds) {
    if (!button) return {};
    Transform* transform = button->transform();
    return Tweens::LocalMove(transform, transform->localPosition() + Vec2{dx, 0.0f}, seconds);
}
}  // namespace

void MainMenuController::Start() {
    if (adButton) {
        adButton->clickSound = true;
        adButton->rewardEvent = AnalyticsManager::AdsButtonMainMenu;
    }
    menuGroup = GetComponent<CanvasGroup>();
    // The list is made once. A renderer added to the figure afterwards is not in it and keeps its
    // colour during the fades.
    if (player) {
        for (SpriteRenderer* renderer : player->GetComponentsInChildren<SpriteRenderer>(true))
            figureRenderers.emplace_back(renderer);
    }
    // The camera's own start has set a battle's zoom; the menu's is closer.
    if (cam) cam->orthographicSize = cameraSize;
    if (CameraController* camera = cam ? cam->GetComponent<CameraController>() : nullptr)
        camera->baseSize = camera->currentStageCameraSize = cameraSize;
    GiveFigureItsWeapon();
    // The intro measures its shifts from the camera's orthographicSize, so it has to start after
    // the zoom has been set above.
    StartCoroutine(ButtonsIntro());
    if (battleBtn) clicks.push_back(battleBtn->onClick.Subscribe([this] { Battle(); }));
    if (shopBtn) {
        clicks.push_back(shopBtn->onClick.Subscribe([this] {
            SoundManager::PlayButtonClick();
            LeaveMenu(ScenesLoader::Shop_Scene_Index);
        }));
    }
    FadeManager::FadeOutDelayed(this, 0.075f);
}

void MainMenuController::GiveFigureItsWeapon() {
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    PlayerController* figure = holder ? holder->ActivePlayer.Get() : nullptr;
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!figure || !progress) return;
    // An empty slot, or equipment that is not a weapon, gives null here, and the figure's rack is
    // then left as it is.
    WeaponRef weapon = std::dynamic_pointer_cast<const Weapon>(progress->Equipment(EquipmentSlot::EqWeapon1));
    if (weapon) figure->Rack().SetWeapons({weapon});
}

// Moves the side buttons outward and hides the middle ones, then brings them in one step of 0.2 s
// at a time. With the shop locked, battle opens at 0.2 s, settings return at 0.4, the sides slide
// in at 0.6 and the hand shows at 0.8; an unlocked shop opens at 0.4 and puts the later steps back
// by 0.2.
Routine MainMenuController::ButtonsIntro() {
    // The moves are in world units of the menu camera; the menu's canvas spans the camera's view.
    const float halfView = cam ? cam->aspect() * cam->orthographicSize : 0.0f;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const float canvasPerWorld =
        halfView > 0.0f && canvas ? canvas->referenceResolution.x / (2.0f * halfView) : 0.0f;
    // The half view cancels out, so the shift is a quarter of the reference width. At 16:9, size 6
    // and a 1280 wide reference, one world unit is 60 canvas units, the shift 320 and the settings
    // shift 180. Without a camera or canvas both are 0 and nothing moves.
    const float shift = kSideShift * halfView * canvasPerWorld;
    for (const Ref<Button>& button :
         {adButton ? adButton->adsBtn : Ref<Button>(), dailyRewardsBtn, crystalsBtn})
        ShiftX(button, -shift);
    // Decided once for the whole intro, so the chests button is slid back exactly when it was
    // shifted, even if the stored count changes during the waits.
    const bool chests = ShowsChestsButton(hasChestsScreen, Storage::GetInt(SaveKeys::BeginnerChest));
    if (chests) ShiftX(chestsBtn, shift);
    SetShown(chestsBtn, chests);
    const float settingsShift = kSettingsShift * canvasPerWorld;
    ShiftX(settingsBtn, settingsShift);
    SetShown(battleBtn, false);
    SetShown(shopBtn, false);
    co_await WaitForSeconds(kIntroStepSeconds);

    UIEffects::PanelOpenTransition(ObjectOf(battleBtn), 1);
    co_await WaitForSeconds(kIntroStepSeconds);
    if (IsShopUnlocked()) {
        UpdateShopMark();
        UIEffects::PanelOpenTransition(ObjectOf(shopBtn), 1);
        co_await WaitForSeconds(kIntroStepSeconds);
    }

    SlideX(settingsBtn, -settingsShift, kSettingsReturnSeconds).SetEase(Ease::OutBack);
    co_await WaitForSeconds(kIntroStepSeconds);

    for (const Ref<Button>& button :
         {adButton ? adButton->adsBtn : Ref<Button>(), dailyRewardsBtn, crystalsBtn})
        SlideX(button, shift, kSlideSeconds);
    if (chests) SlideX(chestsBtn, -shift, kSlideSeconds);
    if (NumberPassedLevels() > 0) co_return;
    co_await WaitForSeconds(kIntroStepSeconds);
    if (hand) UIEffects::PanelOpenTransition(hand.Get(), 1);
}

void MainMenuController::UpdateShopMark() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress || !shopExclamationMark) return;
    // Three outcomes: show the mark, hide it, or, with no value, leave it as it stands.
    const std::optional<bool> shown =
        ShopExclamationMark::Shown(progress->NewShopItems(), progress->NumberPassedLevels());
    if (shown) shopExclamationMark->SetActive(*shown);
}

void MainMenuController::Battle() {
    SoundManager::PlayIfPresent(AudioEventType::Battle_Btn);
    if (NumberPassedLevels() > 0) {
        LeaveMenu(ScenesLoader::Level_Map_Index);
        return;
    }
    // The level has to be set in the session and in storage before the departure, because this way
    // into the level scene passes by the map where a level would be picked.
    GameSession::CurrentLevel = 1;
    Storage::SetInt(SaveKeys::LastLevel, 1);
    LeaveMenu(ScenesLoader::Level_Scene_Index);
}

void MainMenuController::LeaveMenu(int scene) {
    if (leaving) return;  // one departure; the buttons are off from here on
    leaving = true;
    SetButtonsInteractable(false);
    if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) {
        if (PlayerController* figure = holder->ActivePlayer.Get()) figure->JumpFromMainMenu();
    }
    // The callback holds a copy of the scene number and nothing else of the menu.
    Tweens::DelayedCall(gameObject(), kLeaveDelay, [scene] { ScenesLoader::LoadScene(scene, true); });
}

void MainMenuController::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button :
         {shopBtn, battleBtn, settingsBtn, dailyRewardsBtn, crystalsBtn, chestsBtn}) {
        if (button) button->interactable = interactable;
    }
    if (adButton && adButton->adsBtn) adButton->adsBtn->interactable = interactable;
}

void MainMenuController::ShowLanguages() {
    if (settingsOverlay) {
        settingsOverlay->raycastTarget = true;
        settingsOverlay->gameObject()->SetActive(true);
    }
    if (languagesPanel) UIEffects::PanelOpenTransition(languagesPanel.Get(), 1);
}

void MainMenuController::ActivateAdTimer() {
    if (adButton) adButton->ActivateAdTimer();
}

// The two buttons take turns: whichever value comes in, one is shown and the other hidden. The day
// number is written even while the daily button is hidden, so it is up to date when the button
// returns.
void MainMenuController::SetAdsAndDailyButtons(bool showAdsButton, int number) {
    if (adButton && adButton->adsBtn) adButton->adsBtn->gameObject()->SetActive(showAdsButton);
    if (!dailyRewardsBtn) return;
    dailyRewardsBtn->gameObject()->SetActive(!showAdsButton);
    DailyReward::ShowDayNumber(*dailyRewardsBtn, number);
}

void MainMenuController::HideMenu(Action onComplete) {
    if (!menuShown) return;
    // The state changes when the fade starts, not when it ends, so a second HideMenu within the
    // 0.2 s returns at once and its completion is dropped.
    menuShown = false;
    if (menuGroup) menuGroup->interactable = false;
    Fade(Color::White(), Color::Clear(), [this, onComplete] {
        // Order 190 puts the backdrop in front of the ground and glow, so it may rise only after
        // they have faded; earlier it would cover them at a stroke.
        if (background) background->sortingOrder = kBackgroundOrderHidden;
        if (onComplete) onComplete();
    });
}

void MainMenuController::ShowMenu(Action onComplete) {
    if (menuShown) return;
    menuShown = true;
    // The reverse of hiding: the backdrop drops behind first, so that the figure is seen fading
    // in, and the buttons take taps only once the fade is complete.
    if (background) background->sortingOrder = kBackgroundOrderShown;
    Fade(Color::Clear(), Color::White(), [this, onComplete] {
        if (menuGroup) menuGroup->interactable = true;
        if (onComplete) onComplete();
    });
}

// The tween reads and writes one shared colour, which lives as long as its callbacks do. They
// check the Ref before use, so a menu destroyed during the fade gets neither a colour nor its
// completion.
void MainMenuController::Fade(Color from, Color to, Action onEnd) {
    auto color = std::make_shared<Color>(from);
    Ref<MainMenuController> self(this);
    Tweens::To(
        gameObject(), [color] { return *color; },
        [self, color](Color value) {
            *color = value;
            if (self) self->ApplyFade(value);
        },
        to, kMenuFadeSeconds)
        .OnComplete([self, onEnd] {
            if (self && onEnd) onEnd();
        });
}

void MainMenuController::ApplyFade(Color color) {
    for (const Ref<SpriteRenderer>& renderer : figureRenderers) {
        if (!renderer) continue;
        if (renderer == underbody) {
            renderer->color.a = color.a;
        } else {
            renderer->color = color;
        }
    }
    // These two are not children of the player object in the menu scene, so the figure's list does
    // not contain them and they are coloured separately.
    for (const Ref<SpriteRenderer>& renderer : {ground, glow}) {
        if (renderer) renderer->color = color;
    }
    if (menuGroup) menuGroup->alpha = color.a;
}

}  // namespace ff
