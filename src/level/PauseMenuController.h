#pragma once
// The battle's pause menu. The pause button (or the back key) stops game time, hides the playing
// HUD and reveals the menu's buttons one after another; the menu switches music and sound effects,
// leaves for the level map, restarts the level or resumes. Closed -> opening -> open -> closed by
// Resume, or left for good by BackToMap or Restart (every button then stays not interactable while
// the scene change runs). A first level (no level passed yet) never shows the map button.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "src/frame/Singleton.h"
#include "src/menus/OnOffSwitch.h"

namespace ff {

class PauseMenuController : public Singleton<PauseMenuController> {
public:
    static constexpr float kButtonRevealSeconds = 0.05f;      // real time between the buttons appearing
    static constexpr float kFirstLevelButtonShift = -200.0f;  // resume and restart take the map's place
    // After the no-ammunition bubble the menu opens by itself, so a player out of shots can go on.
    static constexpr float kOutOfAmmoMenuDelay = 1.2f;

    Ref<GameObject> pauseMenu;
    Ref<Button> pauseBtn;
    Ref<Button> musicBtn;
    Ref<Button> soundBtn;
    OnOffSwitch musicSwitch;
    OnOffSwitch soundSwitch;
    Ref<Button> mapBtn;
    Ref<Button> restartBtn;
    Ref<Button> resumeBtn;
    std::vector<Ref<ParticleSystem>> disablePS;
    Event<> pause;
    Event<> unpause;

    bool isPaused = false;
    bool runningAudioPaused = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The references the layout builder must set that are not set.
    std::vector<std::string> MissingReferences() const;

    void Pause();
    void Resume();
    void ToggleMusic();
    void ToggleSound();
    void BackToMap();
    void Restart();

private:
    Routine PauseRoutine();
    void AddListeners();
    void DisableButtons();
    void SetParticlesStartByThemselves(bool on);
    Routine OpenAfterNoAmmoBubble();
    bool CanOpen() const;

    bool leaving = false;
    std::vector<Subscription> clicks;
    Subscription noAmmo;
};

}  // namespace ff
