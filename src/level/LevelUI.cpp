/*
 * Drives the in-level HUD: the header with its stage bar, the tutorial signs of a new player, the
 * hands pointing at the flow buttons, the rewarded-ad countdown, and the hiding and fading of the
 * interface. Start reads the ad clock and the stage count, then subscribes to the player, the
 * application focus and the level's progression; from there events move the bar, while Update
 * times the hands. The countdown runs as a routine on RoutineHost, outside this component, and
 * shares adTimeLeft with the focus handler. Tweens hold Ref handles and test them, since their
 * targets may be gone by then.
 */
#include "src/level/LevelUI.h"

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/frame/FadeManager.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelEndPanel.h"
#include "src/level/LevelPlayer.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelShopOffers.h"
#include "src/level/TemplatePreload.h"
#include "src/menus/FreeGoldAdCooldown.h"
#include "src/menus/UIEffects.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
// Without a shop provider this is false, which keeps the second timer text untouched.
bool CollectedFreeSupply() {
    const LevelShopOffers* offers = Provider<LevelShopOffers>::Current();
    return offers && offers->CollectedFreeSupply();
}

constexpr const char* kHeaderTextId = "00000057";
constexpr const char* kHeaderDefault = "Lvl {0}";
constexpr Vec2 kOneStageHeaderOffset{0.0f, 40.0f};
constexpr float kTimerScaleInSeconds = 0.5f;
constexpr float kFrameSmoothing = 0.1f;
constexpr float kFrameRateReportDelay = 1.0f;  // s

Task<bool> CloudReady() {
    co_await PreloadTemplate(PooledObjectType::Cloud1);
    co_return true;  // a missing cloud never keeps the curtain down
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool IsActive(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}
}  // namespace

// A bar for n stages has n - 1 steps, one per pass, and the last step ends at 1. The index picks
// the fill and marker, not the layout: 4 and 5 stages both use index 2. Other counts have no
// steps, so OnStagePassed moves nothing for them.
StageBarTrack LevelUI::TrackFor(int stageCount) {
    switch (stageCount) {
        case 2:
            return {0, {1.0f}, {1.0f}};
        case 3:
            return {1, {0.548f, 1.0f}, {0.5f, 1.0f}};
        case 4:
            return {2, {0.397f, 0.702f, 1.0f}, {0.328f, 0.669f, 1.0f}};
        case 5:
            return {2, {0.326f, 0.546f, 0.762f, 1.0f}, {0.25f, 0.5f, 0.74f, 1.0f}};
        default:
            return {};
    }
}

std::string LevelUI::TimerText(float secondsLeft) {
    return FreeGoldAdCooldown::CountdownText(secondsLeft);
}

// Missing progress counts as 0 passed levels, so the tutorial parts then behave as for a new
// player.
int LevelUI::NumberPassedLevels() {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->NumberPassedLevels() : 0;
}

void LevelUI::Awake() {
    Singleton<LevelUI>::Awake();
    // Start's Invoke finds the method by this name, so the two strings must stay equal.
    BindMethod("ReportFrameRate", &LevelUI::ReportFrameRate);
}

void LevelUI::Start() {
    // Must come first: it sets activateTimer and secondsSinceLastAd, which the steps below read.
    CheckAdTimer();
    Transform* parent = transform()->parent();
    hudGroup = parent ? parent->gameObject()->GetComponent<CanvasGroup>() : nullptr;
    adTimeLeft = static_cast<float>(kAdCooldownSeconds);
    if (activateTimer) {
        // The cooldown goes on from where it stood: with 100 s gone since the last ad, the
        // countdown starts 100 s below the full length. The value has to be set before the routine
        // starts, because the routine only counts it down.
        adTimeLeft = static_cast<float>(kAdCooldownSeconds - secondsSinceLastAd);
        StartAdTimer();
    }
    SetupHeader();
    if (NumberPassedLevels() <= 0) {
        SetActive(tutorialSign, true);
        // The trajectory sign is the first child of the object named Bones; if that is absent the
        // reference stays as it was and SetActive skips a null one.
        if (GameObject* bones = GameObject::Find("Bones"); bones && bones->transform()->childCount() > 0) {
            trajectorySign = bones->transform()->GetChild(0)->gameObject();
        }
    }
    if (LevelPlayer* player = Provider<LevelPlayer>::Current())
        inPositionListener = player->OnInPosition([this] { ShowUI(); });
    focusListener =
        Application::focusChanged.Subscribe([this](bool focused) { OnApplicationPause(!focused); });
    if (GameSession::CurrentLevel == 1) Invoke("ReportFrameRate", kFrameRateReportDelay);
    AnalyticsManager::LevelStart(GameSession::CurrentLevel);
    FadeManager::FadeOutOutAfterTask(CloudReady());
}

void LevelUI::CheckAdTimer() {
    secondsSinceLastAd = FreeGoldAdCooldown::SecondsSinceLastRewardedAd();
    activateTimer = secondsSinceLastAd < kAdCooldownSeconds;
}

// The header is found upwards from its label: the label's parent is the panel, the panel's parent
// the header. Changing that nesting in the layout breaks both lookups; a missing link gives null.
GameObject* LevelUI::HeaderObject() const {
    RectTransform* panel = HeaderPanel();
    Transform* header = panel ? panel->transform()->parent() : nullptr;
    return header ? header->gameObject() : nullptr;
}

RectTransform* LevelUI::HeaderPanel() const {
    Transform* panel = levelText ? levelText->transform()->parent() : nullptr;
    return panel ? panel->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void LevelUI::SetupHeader() {
    LevelProgression* progression = LevelProgression::Instance();
    stagesCount = progression ? progression->StageCount() : 0;
    // Layouts are stored from two stages upwards: 2 stages use entry 0, 5 stages entry 3. One
    // stage gives -1 and no progression -2, so neither shows a bar.
    const int layout = stagesCount - 2;
    if (layout >= 0 && layout < static_cast<int>(stages.size())) {
        SetActive(stages[static_cast<size_t>(layout)], true);
        // The fill and the marker this count drives (the 4- and 5-stage bars share theirs).
        const StageBarTrack track = TrackFor(stagesCount);
        if (track.index >= 0 && track.index < static_cast<int>(stageFills.size()) &&
            stageFills[track.index]) {
            stageFills[track.index]->gameObject()->SetActive(true);
            stageFills[track.index]->fillAmount = kFillStart;
        }
        if (track.index >= 0 && track.index < static_cast<int>(swordSliders.size()) &&
            swordSliders[track.index]) {
            swordSliders[track.index]->gameObject()->SetActive(true);
            swordSliders[track.index]->SetValue(0.0f);
        }
    }
    if (levelText) {
        const std::string level = std::to_string(GameSession::CurrentLevel);
        LocalizationText::SetLocalizedText(kHeaderTextId, kHeaderDefault, levelText.Get(), true, false,
                                           level);
        LocalizationText::FreezeAutoSize(levelText.Get());
    }
    if (progression) stagePassedListener = progression->stagePassed.Subscribe([this] { OnStagePassed(); });
    if (stagesCount == 1) {
        if (RectTransform* panel = HeaderPanel()) {
            // Both corners get the same offset, which shifts the panel instead of stretching it.
            panel->SetOffsetMin(kOneStageHeaderOffset);
            panel->SetOffsetMax(kOneStageHeaderOffset);
        }
    }
}

void LevelUI::OnStagePassed() {
    LevelProgression* progression = LevelProgression::Instance();
    // The stage being left: the value index this pass reaches.
    const int step = progression ? progression->CurrentStage() : 0;
    if (step >= 4) return;
    const StageBarTrack track = TrackFor(stagesCount);
    // The size check also covers the pass raised when the level is won: with 3 stages there are
    // two steps, 0 and 1, and leaving the last stage gives step 2, which moves nothing.
    if (track.index >= 0 && step < static_cast<int>(track.fills.size())) MoveBar(track, step);
    if (step == 0) SetActive(tutorialSign, false);
}

void LevelUI::MoveBar(const StageBarTrack& track, int step) {
    const size_t index = static_cast<size_t>(track.index);
    Ref<Image> fill = index < stageFills.size() ? stageFills[index] : nullptr;
    Ref<MarkerSlider> slider = index < swordSliders.size() ? swordSliders[index] : nullptr;
    // The move starts from the previous step's target, not from the value on screen, so a pass
    // during a running move jumps to where that move would have ended. With 3 stages, step 1 takes
    // the fill from 0.548 to 1 and the marker from 0.5 to 1.
    const float fillFrom = step == 0 ? kFillStart : track.fills[static_cast<size_t>(step - 1)];
    const float sliderFrom = step == 0 ? 0.0f : track.sliders[static_cast<size_t>(step - 1)];
    if (fill) {
        fill->fillAmount = fillFrom;
        Tweens::To(
            gameObject(), [fill] { return fill ? fill->fillAmount : 0.0f; },
            [fill](float value) {
                if (fill) fill->fillAmount = value;
            },
            track.fills[static_cast<size_t>(step)], kBarMoveSeconds);
    }
    if (slider) {
        slider->SetValue(sliderFrom);
        Tweens::To(
            gameObject(), [slider] { return slider ? slider->value() : 0.0f; },
            [slider](float value) {
                if (slider) slider->SetValue(value);
            },
            track.sliders[static_cast<size_t>(step)], kBarMoveSeconds);
    }
}

void LevelUI::UpdateStars(int count) {
    if (starCounter) starCounter->text = "x" + std::to_string(count);
}

void LevelUI::ShowUI() {
    // The first call wins: later reports of the player being in position neither reopen the hand
    // nor count the tutorial start again.
    if (uiShown) return;
    if (NumberPassedLevels() <= 0 && tutorialHand) {
        UIEffects::PanelOpenTransition(tutorialHand.Get(), 1, 0.0f);
        AnalyticsManager::TutorialStarted();
    }
    uiShown = true;
}

// The hand and the trajectory sign can be shown again only until HasShot is called; hiding them
// has no such condition.
void LevelUI::ShowHand() {
    if (NumberPassedLevels() <= 0 && !hasShot && tutorialHand)
        UIEffects::PanelOpenTransition(tutorialHand.Get(), 1, 0.0f);
}

void LevelUI::HideHand() {
    if (NumberPassedLevels() <= 0) SetActive(tutorialHand, false);
}

void LevelUI::ShowTrajectory() {
    if (NumberPassedLevels() <= 0 && !hasShot) SetActive(trajectorySign, true);
}

void LevelUI::HideTrajectory() {
    if (NumberPassedLevels() <= 0) SetActive(trajectorySign, false);
}

void LevelUI::HasShot() {
    hasShot = true;
}

void LevelUI::Update() {
    if (GameSession::CurrentLevel == 1 && !frameRateReported) {
        // A running average that takes a tenth of the difference per frame: from 0.020 s, a frame
        // of 0.030 s gives 0.021 s, or about 48 frames per second. It uses unscaled time, so slow
        // motion or a pause does not distort it, and it stops once the rate is reported.
        smoothedFrameTime += (Time::unscaledDeltaTime() - smoothedFrameTime) * kFrameSmoothing;
        frameRate = smoothedFrameTime > 0.0f ? 1.0f / smoothedFrameTime : 0.0f;
    }
    UpdateHands();
}

void LevelUI::UpdateHands() {
    bool buttonShown = false;
    UpdateHand(nextStageBtn, nextStageBtnHand, buttonShown);
    UpdateHand(endLevelBtn, endLevelBtnHand, buttonShown);
    // A press restarts the wait only while one of the two buttons shows, so this needs the flag
    // both calls above have filled in.
    if (buttonShown && (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1))) handIdleTime = 0.0f;
}

// Both buttons add to the one handIdleTime. It grows only while a button shows without its hand,
// and goes back to 0 when the hand appears; a hand left active after its button is gone is hidden
// here.
void LevelUI::UpdateHand(const Ref<Button>& button, const Ref<GameObject>& hand, bool& buttonShown) {
    const bool shown = button && button->gameObject()->activeSelf();
    buttonShown = buttonShown || shown;
    if (shown && hand && !hand->activeSelf()) {
        handIdleTime += Time::deltaTime();
        const float wait = NumberPassedLevels() <= 1 ? kNewPlayerHandDelay : kHandDelay;
        if (handIdleTime > wait) {
            hand->SetActive(true);
            handIdleTime = 0.0f;
        }
    } else if (!shown && IsActive(hand)) {
        hand->SetActive(false);
    }
}

void LevelUI::ReportFrameRate() {
    // Ends the averaging in Update, so the reported rate is the final one. Bands are ten wide and
    // include their lower end: 29.9 reports as 20, 30.0 as 30, and 60 or more share the last band.
    frameRateReported = true;
    if (frameRate < 10.0f) {
        AnalyticsManager::TutorialFPS0();
    } else if (frameRate < 20.0f) {
        AnalyticsManager::TutorialFPS10();
    } else if (frameRate < 30.0f) {
        AnalyticsManager::TutorialFPS20();
    } else if (frameRate < 40.0f) {
        AnalyticsManager::TutorialFPS30();
    } else if (frameRate < 50.0f) {
        AnalyticsManager::TutorialFPS40();
    } else if (frameRate < 60.0f) {
        AnalyticsManager::TutorialFPS50();
    } else {
        AnalyticsManager::TutorialFPS60();
    }
}

void LevelUI::StartAdTimer() {
    RoutineHost* host = RoutineHost::CreateIfMissing();
    adTimerRoutine = host->StartCoroutine(AdTimerRoutine(Ref<LevelUI>(this)));
}

// Runs on another object's host, so the HUD may be destroyed during a wait; it must be reached
// through the Ref and tested again after each co_await.
Routine LevelUI::AdTimerRoutine(Ref<LevelUI> hud) {
    while (hud) {
        const bool freeSupply = CollectedFreeSupply();
        // These flags let a text scale in once per cooldown; EndCooldown clears them for the next
        // one.
        if (!hud->timerTextShown) {
            hud->timerTextShown = true;
            hud->ScaleInTimerText(0);
        }
        if (freeSupply && !hud->supplyTimerTextShown) {
            hud->supplyTimerTextShown = true;
            hud->ScaleInTimerText(1);
        }
        co_await RoutineHost::WaitForRealSeconds(1.0f);
        if (!hud) co_return;
        hud->adTimeLeft -= 1.0f;
        const std::string text = TimerText(hud->adTimeLeft);
        // Asked again because the supply may have been collected during the wait. Text 1 then gets
        // its time now and scales in at the top of the next round.
        const bool supplyShown = CollectedFreeSupply();
        for (size_t i = 0; i < hud->timerTexts.size(); ++i) {
            if (i == 1 && !supplyShown) continue;
            if (hud->timerTexts[i]) hud->timerTexts[i]->text = text;
        }
        if (hud->adTimeLeft <= 0.0f) {
            hud->EndCooldown();
            co_return;
        }
    }
}

void LevelUI::ScaleInTimerText(size_t index) {
    if (index >= timerTexts.size() || !timerTexts[index]) return;
    Ref<Text> text = timerTexts[index];
    // Scaled to nothing until the font callback runs, so the text does not show before its font is
    // set.
    text->transform()->SetLocalScale({0.0f, 0.0f});
    LocalizationText::SetLatinFont(text.Get(), false, [text] {
        if (text) Tweens::Scale(text->transform(), Vec2{1.0f, 1.0f}, kTimerScaleInSeconds).SetUpdate(true);
    });
}

void LevelUI::EndCooldown() {
    timerTextShown = false;
    supplyTimerTextShown = false;
    adTimeLeft = static_cast<float>(kAdCooldownSeconds);
    // Raised last, so listeners find the flags cleared and the full cooldown restored.
    resetTimer.Raise();
}

// Saves the present moment as the ad time and starts counting. It relies on adTimeLeft being full,
// as Start leaves it when no cooldown runs and EndCooldown when one finishes.
void LevelUI::ActivateAdTimer() {
    Storage::SetString(SaveKeys::AdTimer, Clock::TicksText(Clock::NowTicks()));
    activateTimer = true;
    StartAdTimer();
}

// Called with true when focus is lost and false when it returns. Time away is taken off in one
// step: with 100 s left, 40 s away leaves 60, while 100 s or more ends the cooldown at once.
void LevelUI::OnApplicationPause(bool paused) {
    if (paused) {
        if (activateTimer) wasPaused = true;
        return;
    }
    if (!wasPaused) return;
    wasPaused = false;
    const int64_t elapsed = FreeGoldAdCooldown::SecondsAway();
    if (adTimeLeft > static_cast<float>(elapsed)) {
        adTimeLeft -= static_cast<float>(elapsed);
        return;
    }
    // The routine has to stop before the reset, or it would go on counting down the restored time.
    if (RoutineHost* host = IfPresent<RoutineHost>()) host->StopCoroutine(adTimerRoutine);
    EndCooldown();
}

// Only objects that were active are noted, so ShowLevelUI does not bring up things that were
// already hidden, and hiding twice adds no duplicates.
void LevelUI::HideAndRemember(const Ref<GameObject>& object) {
    if (!IsActive(object)) return;
    object->SetActive(false);
    hiddenObjects.push_back(object);
}

void LevelUI::HideLevelUI() {
    for (const Ref<GameObject>& layout : stages) HideAndRemember(layout);
    HideAndRemember(weaponsUI);
    HideAndRemember(tutorialSign);
    HideAndRemember(nextStageBtnHand);
    if (nextStageBtn) HideAndRemember(nextStageBtn->gameObject());
    // The group, the header and the pause button are not remembered: ShowLevelUI turns them back
    // on whatever their state was before.
    if (skillsAndHealthUI) skillsAndHealthUI->alpha = 0.0f;
    if (GameObject* header = HeaderObject()) header->SetActive(false);
    SetActive(pauseBtn, false);
}

void LevelUI::ShowLevelUI() {
    for (const Ref<GameObject>& object : hiddenObjects) SetActive(object, true);
    hiddenObjects.clear();
    if (skillsAndHealthUI) skillsAndHealthUI->alpha = 1.0f;
    if (GameObject* header = HeaderObject()) header->SetActive(true);
    SetActive(pauseBtn, true);
}

void LevelUI::DeactivateButtons() {
    if (nextStageBtn) nextStageBtn->interactable = false;
}

void LevelUI::FadeHud(float from, float to, int backgroundOrder, std::function<void()> callback) {
    // Runs only from the exact starting alpha. During a fade, or when the HUD is already at the
    // target, the call does nothing and the callback is not run, so callers must not depend on it.
    if (!hudGroup || hudGroup->alpha != from) return;
    Ref<CanvasGroup> group = hudGroup;
    Ref<Canvas> background = backgroundSG;
    Tweens::To(
        gameObject(), [group] { return group ? group->alpha : 0.0f; },
        [group, background, backgroundOrder](float alpha) {
            // The background's sorting order changes with the tween's steps, so a refused fade
            // leaves it alone.
            if (group) group->alpha = alpha;
            if (background) background->sortingOrder = backgroundOrder;
        },
        to, kMenuFadeSeconds)
        .SetUpdate(true)
        .OnComplete([callback] {
            if (callback) callback();
        });
}

void LevelUI::HideMenu(std::function<void()> callback) {
    // The figure and the speech are handled before the alpha check in FadeHud, so they change even
    // if the fade is refused.
    if (LevelEndPanel* panel = Provider<LevelEndPanel>::Current()) panel->HideFigure();
    if (LevelPlayer* player = Provider<LevelPlayer>::Current()) player->HideSpeechInstantly();
    FadeHud(1.0f, 0.0f, kBackgroundOrderFadingOut, std::move(callback));
}

void LevelUI::ShowMenu(std::function<void()> callback) {
    if (LevelEndPanel* panel = Provider<LevelEndPanel>::Current()) panel->ShowFigure();
    FadeHud(0.0f, 1.0f, kBackgroundOrderFadingIn, std::move(callback));
}

void LevelUI::OpenCrystalsShop(bool fromButton) {
    if (fromButton) {
        SoundManager::PlayButtonClick();
        // No callback is passed: the shop opens right away and does not wait for the fade.
        HideMenu(nullptr);
    }
    if (LevelShopOffers* offers = Provider<LevelShopOffers>::Current()) offers->OpenCrystalsShop();
}

void LevelUI::OnDestroy() {
    // The countdown lives on the host and would not end with this component by itself, so it is
    // stopped here.
    if (RoutineHost* host = IfPresent<RoutineHost>()) {
        host->StopCoroutine(adTimerRoutine);
        host->StopAllCoroutines();
    }
    Singleton<LevelUI>::OnDestroy();
}

}  // namespace ff
