/*
 * Runs the pause menu as a small state machine on two flags: isPaused, set by PauseRoutine and
 * cleared by Resume, and leaving, set by DisableButtons when a scene change begins. Clicks, the
 * back key and the no-ammunition event all end in Pause, which starts PauseRoutine; Resume undoes
 * what that routine changed. BackToMap and Restart instead lock the buttons, let game time run and
 * hand over to LevelLoader. While the menu is open the time scale is 0, so its own delays count
 * real time.
 */
#include "src/level/PauseMenuController.h"

#include "engine/core/SceneRequirements.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelLoader.h"
#include "src/level/LevelUI.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/UIEffects.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
// Without a PlayerProgress this counts as a first level, so the map button stays hidden.
bool FirstLevel() {
    PlayerProgress* progress = PlayerProgress::Instance();
    return !progress || progress->NumberPassedLevels() <= 0;
}

void SetButtonShown(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Moving both offsets by the same amount shifts the button and keeps its width. With the layout's
// positions, resume goes from x 200 to 0 and restart from 0 to -200, where the map button would
// be.
void ShiftLeft(const Ref<Button>& button) {
    auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetOffsetMin(rect->offsetMin() + Vec2{PauseMenuController::kFirstLevelButtonShift, 0.0f});
    rect->SetOffsetMax(rect->offsetMax() + Vec2{PauseMenuController::kFirstLevelButtonShift, 0.0f});
}

void Reveal(const Ref<Button>& button) {
    if (button) UIEffects::PanelOpenTransition(button->gameObject(), 1, 0.0f, nullptr, std::nullopt, true);
}
}  // namespace

// Names the fields that are unset. The particle list disablePS isn't among them: it may stay
// empty.
std::vector<std::string> PauseMenuController::MissingReferences() const {
    return UnsetReferences("PauseMenuController", {{"pauseMenu", pauseMenu},
                                                   {"pauseBtn", pauseBtn},
                                                   {"musicBtn", musicBtn},
                                                   {"soundBtn", soundBtn},
                                                   {"musicSwitch.on", musicSwitch.on},
                                                   {"musicSwitch.off", musicSwitch.off},
                                                   {"soundSwitch.on", soundSwitch.on},
                                                   {"soundSwitch.off", soundSwitch.off},
                                                   {"mapBtn", mapBtn},
                                                   {"restartBtn", restartBtn},
                                                   {"resumeBtn", resumeBtn}});
}

void PauseMenuController::Awake() {
    Singleton<PauseMenuController>::Awake();
}

void PauseMenuController::Start() {
    if (FirstLevel()) {
        ShiftLeft(resumeBtn);
        ShiftLeft(restartBtn);
    }
    // The switches must show the current sound settings before the first opening, since Pause
    // doesn't refresh them.
    SoundSwitches::ShowCurrent(musicSwitch, soundSwitch);
    AddListeners();
    Required<PlayerDynamicHolder>([&](PlayerDynamicHolder& holder) {
        noAmmo = holder.noAmmoSpeechOpened.Subscribe([this] { StartCoroutine(OpenAfterNoAmmoBubble()); });
    });
}

void PauseMenuController::AddListeners() {
    MenuWidgets::BindClick(clicks, pauseBtn, [this] { Pause(); });
    MenuWidgets::BindClick(clicks, resumeBtn, [this] { Resume(); });
    MenuWidgets::BindClick(clicks, musicBtn, [this] { ToggleMusic(); });
    MenuWidgets::BindClick(clicks, soundBtn, [this] { ToggleSound(); });
    MenuWidgets::BindClick(clicks, mapBtn, [this] { BackToMap(); });
    MenuWidgets::BindClick(clicks, restartBtn, [this] { Restart(); });
}

// The back key opens the menu while the pause button could be pressed, and resumes once the
// menu's buttons are all out.
void PauseMenuController::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape) || leaving) return;
    if (!isPaused) {
        if (CanOpen()) Pause();
    } else if (resumeBtn && resumeBtn->gameObject()->activeSelf() && resumeBtn->IsInteractable()) {
        Resume();
    }
}

// Guards the openings the player didn't ask for with the button itself. A time scale of 0 means
// the game has already been stopped, for instance by an offer popup; opening then would let Resume
// start time again underneath it.
bool PauseMenuController::CanOpen() const {
    return !isPaused && !leaving && pauseBtn && pauseBtn->gameObject()->activeInHierarchy() &&
           pauseBtn->IsInteractable() && !ScenesLoader::isChangingScene && Time::timeScale() > 0.0f;
}

void PauseMenuController::Pause() {
    if (isPaused || leaving) return;
    StartCoroutine(PauseRoutine());
}

Routine PauseMenuController::PauseRoutine() {
    // Set before the first wait, so that another Pause during the reveal returns at once and no
    // second routine runs.
    isPaused = true;
    SoundManager::PlayButtonClick();
    if (pauseMenu) pauseMenu->SetActive(true);
    AnalyticsManager::PausePressed();
    // Particle systems listed in disablePS don't start on their own if they're activated during
    // the pause; Resume turns this back on.
    SetParticlesStartByThemselves(false);
    Required<LevelUI>([&](LevelUI& hud) { hud.HideLevelUI(); });
    if (PlayerController* player = PlayerDynamicHolder::Gunner()) {
        player->Aiming().ResetShooting();
        AudioSource* running = player->RunningAudio();
        // The flag records that this menu paused the running sound, so Resume won't start one that
        // was silent before.
        if (running && running->isPlaying()) {
            running->Pause();
            runningAudioPaused = true;
        }
    }
    Time::SetTimeScale(0.0f);
    pause.Raise();
    // A wait in game time would never end here, as the time scale is now 0.
    co_await WaitForRealSeconds{kButtonRevealSeconds};
    if (!FirstLevel()) {
        Reveal(mapBtn);
        co_await WaitForRealSeconds{kButtonRevealSeconds};
    }
    Reveal(restartBtn);
    co_await WaitForRealSeconds{kButtonRevealSeconds};
    // Resume appears last, and Update takes the back key as resume once this button is active. By
    // then the routine has nothing left to reveal, so closing can't leave a late button behind.
    // With the map button shown it comes after three waits, 0.15 s; on a first level after two,
    // 0.1 s.
    Reveal(resumeBtn);
}

void PauseMenuController::Resume() {
    if (!isPaused || leaving) return;
    isPaused = false;
    SoundManager::PlayButtonClick();
    if (pauseMenu) pauseMenu->SetActive(false);
    // Game time runs again before unpause is raised, so its listeners already see a scale of 1.
    Time::SetTimeScale(1.0f);
    unpause.Raise();
    Required<LevelUI>([&](LevelUI& hud) { hud.ShowLevelUI(); });
    if (runningAudioPaused) {
        PlayerController* player = PlayerDynamicHolder::Gunner();
        // The player is looked up again and may be gone by now; the flag is cleared either way.
        if (AudioSource* running = player ? player->RunningAudio() : nullptr) running->UnPause();
        runningAudioPaused = false;
    }
    // Hidden again so that the next opening can reveal them one by one, and so that the back key
    // doesn't find an active resume button too early.
    for (const Ref<Button>& button : {mapBtn, restartBtn, resumeBtn}) SetButtonShown(button, false);
    SetParticlesStartByThemselves(true);
}

void PauseMenuController::ToggleMusic() {
    SoundSwitches::ToggleMusic(musicSwitch);
}

void PauseMenuController::ToggleSound() {
    SoundSwitches::ToggleSound(soundSwitch);
}

void PauseMenuController::BackToMap() {
    SoundManager::PlayButtonClick();
    Required<LevelUI>([&](LevelUI& hud) { hud.DeactivateButtons(); });
    DisableButtons();
    // Leaving skips Resume, so the time scale is put back here; otherwise the scene change would
    // begin with game time stopped.
    Time::SetTimeScale(1.0f);
    Required<LevelLoader>([&](LevelLoader& loader) { loader.BackToLevelMap(); });
}

void PauseMenuController::Restart() {
    SoundManager::PlayButtonClick();
    Required<LevelUI>([&](LevelUI& hud) { hud.DeactivateButtons(); });
    DisableButtons();
    Time::SetTimeScale(1.0f);
    ScenesLoader::SetCurrentScene(ScenesLoader::Level_Scene_Index);
    Required<LevelLoader>([&](LevelLoader& loader) { loader.RestartLevel(); });
}

// Nothing in this class clears leaving: from here on Pause, Resume and the back key do nothing.
// The interactable flags stop the clicks, which don't check leaving themselves.
void PauseMenuController::DisableButtons() {
    leaving = true;
    for (const Ref<Button>& button : {mapBtn, restartBtn, resumeBtn, pauseBtn, musicBtn, soundBtn}) {
        if (button) button->interactable = false;
    }
}

void PauseMenuController::SetParticlesStartByThemselves(bool on) {
    for (const Ref<ParticleSystem>& system : disablePS) {
        if (system) system->playOnAwake = on;
    }
}

// Out of shots with enemies left: once the bubble has been seen the menu offers the restart.
Routine PauseMenuController::OpenAfterNoAmmoBubble() {
    // This delay is in game time, so it stands still while the game is paused. Things may have
    // changed by its end, hence the CanOpen check: a menu already open or a scene change under way
    // makes it do nothing.
    co_await WaitForSeconds{kOutOfAmmoMenuDelay};
    if (CanOpen()) Pause();
}

}  // namespace ff
