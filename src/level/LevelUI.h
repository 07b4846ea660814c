#pragma once
// The heads-up display of a battle: level header and star count, the stage bar that advances at
// every passed stage, the next-stage and end-level buttons (wired and shown by the stage
// progression) with hands that point at them when the player hesitates, the first level's
// tutorial hints, the countdown of the rewarded-advertisement cooldown the money shop uses, and
// the fades of the HUD around popups, the pause menu, the end panel and the money shop.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/frame/Singleton.h"
#include "src/level/MarkerSlider.h"

namespace ff {

// Where the stage bar stands for a stage count: which fill and slider move, and their values
// after each passed stage (before the first: fill 0.101, slider 0).
struct StageBarTrack {
    int index = -1;  // of stageFills and swordSliders; -1: no bar (1 stage, or more than 5)
    std::vector<float> fills;
    std::vector<float> sliders;
};

class LevelUI : public Singleton<LevelUI> {
public:
    static constexpr float kFillStart = 0.101f;
    static constexpr float kBarMoveSeconds = 1.2f;
    static constexpr int kAdCooldownSeconds = 120;  // the money shop's rewarded-advertisement cooldown
    static constexpr float kHandDelay = 5.0f;       // s a flow button waits for a press before its hand
    static constexpr float kNewPlayerHandDelay = 1.0f;
    static constexpr int kBackgroundOrderFadingOut = 3200;
    static constexpr int kBackgroundOrderFadingIn = -4200;
    static constexpr float kMenuFadeSeconds = 0.2f;

    Ref<GameObject> weaponsUI;
    Ref<CanvasGroup> skillsAndHealthUI;
    Ref<Text> levelText;  // parent: the header panel; its parent: the header object
    Ref<Text> starCounter;
    std::vector<Ref<GameObject>> stages;  // bar layouts for 2, 3, 4 and 5 stages
    std::vector<Ref<Image>> stageFills;
    std::vector<Ref<MarkerSlider>> swordSliders;
    Ref<Button> nextStageBtn;
    Ref<Button> endLevelBtn;
    Ref<GameObject> nextStageBtnHand;
    Ref<GameObject> endLevelBtnHand;
    Ref<GameObject> tutorialHand;
    Ref<GameObject> tutorialSign;
    std::vector<Ref<Text>> timerTexts;  // 0: gold for an advertisement, 1: the free supply
    Ref<Canvas> backgroundSG;
    Ref<GameObject> pauseBtn;
    Event<> resetTimer;  // the cooldown ended
    bool activateTimer = false;

    // The stage-bar table.
    static StageBarTrack TrackFor(int stageCount);
    // "mm:ss" of the cooldown text for the seconds left: "01:" and the seconds past the minute
    // from 60 on, "00:" below; the seconds truncated and at least two digits.
    static std::string TimerText(float secondsLeft);

    void UpdateStars(int count);
    void ShowHand();
    void HideHand();
    void ShowTrajectory();
    void HideTrajectory();
    void HasShot();
    void HideLevelUI();
    void ShowLevelUI();
    void DeactivateButtons();
    void HideMenu(std::function<void()> callback);
    void ShowMenu(std::function<void()> callback);
    void OpenCrystalsShop(bool fromButton);
    void ActivateAdTimer();
    // The application was paused (true) or resumed (false).
    void OnApplicationPause(bool paused);

    float AdTimeLeft() const { return adTimeLeft; }
    int StagesCount() const { return stagesCount; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckAdTimer();
    void SetupHeader();
    void OnStagePassed();
    void MoveBar(const StageBarTrack& track, int step);
    void ShowUI();
    void UpdateHands();
    void UpdateHand(const Ref<Button>& button, const Ref<GameObject>& hand, bool& handled);
    void ReportFrameRate();
    void StartAdTimer();
    // On the routine host, so it runs on while the game is paused.
    static Routine AdTimerRoutine(Ref<LevelUI> hud);
    void EndCooldown();
    void ScaleInTimerText(size_t index);
    void HideAndRemember(const Ref<GameObject>& object);
    void FadeHud(float from, float to, int backgroundOrder, std::function<void()> callback);
    GameObject* HeaderObject() const;
    RectTransform* HeaderPanel() const;
    static int NumberPassedLevels();

    Ref<CanvasGroup> hudGroup;
    float adTimeLeft = 0.0f;
    bool timerTextShown = false;
    bool supplyTimerTextShown = false;
    int64_t secondsSinceLastAd = 0;
    bool wasPaused = false;
    bool hasShot = false;
    Ref<GameObject> trajectorySign;
    float handIdleTime = 0.0f;
    int stagesCount = 1;
    float smoothedFrameTime = 0.0f;
    float frameRate = 0.0f;
    bool frameRateReported = false;
    std::vector<Ref<GameObject>> hiddenObjects;
    bool uiShown = false;
    RoutineHandle adTimerRoutine;
    Subscription stagePassedListener;
    Subscription inPositionListener;
    Subscription focusListener;
};

}  // namespace ff
