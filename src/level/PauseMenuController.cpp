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
#include "src/menus/UIEffects.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
bool FirstLevel() {
    PlayerProgress* progress = PlayerProgress::Instance();
    return !progress || progress->NumberPassedLevels() <= 0;
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool IsActive(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}

void SetButtonShown(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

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

std::vector<std::string> PauseMenuController::MissingReferences() const {
    return UnsetReferences("PauseMenuController", {{"pauseMenu", pauseMenu},
                                                   {"pauseBtn", pauseBtn},
                                                   {"musicBtn", musicBtn},
                                                   {"soundBtn", soundBtn},
                                                   {"musicOnSwitch", musicOnSwitch},
                                                   {"musicOffSwitch", musicOffSwitch},
                                                   {"soundOnSwitch", soundOnSwitch},
                                                   {"soundOffSwitch", soundOffSwitch},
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
    InitSwitches();
    AddListeners();
    Required<PlayerDynamicHolder>([&](PlayerDynamicHolder& holder) {
        noAmmo = holder.noAmmoSpeechOpened.Subscribe([this] { StartCoroutine(OpenAfterNoAmmoBubble()); });
    });
}

void PauseMenuController::InitSwitches() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (!sound->canPlayMusic) {
        SetActive(musicOffSwitch, true);
        SetActive(musicOnSwitch, false);
    }
    if (!sound->canPlaySoundFX) {
        SetActive(soundOffSwitch, true);
        SetActive(soundOnSwitch, false);
    }
}

void PauseMenuController::AddListeners() {
    auto bind = [this](const Ref<Button>& button, void (PauseMenuController::*action)()) {
        if (button) clicks.push_back(button->onClick.Subscribe([this, action] { (this->*action)(); }));
    };
    bind(pauseBtn, &PauseMenuController::Pause);
    bind(resumeBtn, &PauseMenuController::Resume);
    bind(musicBtn, &PauseMenuController::ToggleMusic);
    bind(soundBtn, &PauseMenuController::ToggleSound);
    bind(mapBtn, &PauseMenuController::BackToMap);
    bind(restartBtn, &PauseMenuController::Restart);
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

bool PauseMenuController::CanOpen() const {
    return !isPaused && !leaving && pauseBtn && pauseBtn->gameObject()->activeInHierarchy() &&
           pauseBtn->IsInteractable() && !ScenesLoader::isChangingScene && Time::timeScale() > 0.0f;
}

void PauseMenuController::Pause() {
    if (isPaused || leaving) return;
    StartCoroutine(PauseRoutine());
}

Routine PauseMenuController::PauseRoutine() {
    isPaused = true;
    SoundManager::PlayButtonClick();
    SetActive(pauseMenu, true);
    AnalyticsManager::PausePressed();
    SetParticlesStartByThemselves(false);
    Required<LevelUI>([&](LevelUI& hud) { hud.HideLevelUI(); });
    if (PlayerController* player = PlayerDynamicHolder::Gunner()) {
        player->Aiming().ResetShooting();
        AudioSource* running = player->RunningAudio();
        if (running && running->isPlaying()) {
            running->Pause();
            runningAudioPaused = true;
        }
    }
    Time::SetTimeScale(0.0f);
    pause.Raise();
    co_await WaitForRealSeconds{kButtonRevealSeconds};
    if (!FirstLevel()) {
        Reveal(mapBtn);
        co_await WaitForRealSeconds{kButtonRevealSeconds};
    }
    Reveal(restartBtn);
    co_await WaitForRealSeconds{kButtonRevealSeconds};
    Reveal(resumeBtn);
}

void PauseMenuController::Resume() {
    if (!isPaused || leaving) return;
    isPaused = false;
    SoundManager::PlayButtonClick();
    SetActive(pauseMenu, false);
    Time::SetTimeScale(1.0f);
    unpause.Raise();
    Required<LevelUI>([&](LevelUI& hud) { hud.ShowLevelUI(); });
    if (runningAudioPaused) {
        PlayerController* player = PlayerDynamicHolder::Gunner();
        if (AudioSource* running = player ? player->RunningAudio() : nullptr) running->UnPause();
        runningAudioPaused = false;
    }
    for (const Ref<Button>& button : {mapBtn, restartBtn, resumeBtn}) SetButtonShown(button, false);
    SetParticlesStartByThemselves(true);
}

void PauseMenuController::ToggleMusic() {
    SoundManager::PlayButtonClick();
    SoundManager* sound = SoundManager::Instance();
    const bool turnOff = IsActive(musicOnSwitch);
    if (sound) turnOff ? sound->StopMusic() : sound->PlayMusic();
    SetActive(musicOnSwitch, !turnOff);
    SetActive(musicOffSwitch, turnOff);
}

// The click comes after the switch: turning effects off is silent, turning them on is heard.
void PauseMenuController::ToggleSound() {
    SoundManager* sound = SoundManager::Instance();
    const bool turnOff = IsActive(soundOnSwitch);
    if (sound) turnOff ? sound->StopSoundFX() : sound->PlaySoundFX();
    SetActive(soundOnSwitch, !turnOff);
    SetActive(soundOffSwitch, turnOff);
    SoundManager::PlayButtonClick();
}

void PauseMenuController::BackToMap() {
    SoundManager::PlayButtonClick();
    Required<LevelUI>([&](LevelUI& hud) { hud.DeactivateButtons(); });
    DisableButtons();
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
    co_await WaitForSeconds{kOutOfAmmoMenuDelay};
    if (CanOpen()) Pause();
}

}  // namespace ff
