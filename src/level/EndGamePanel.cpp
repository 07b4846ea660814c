// The end panel's sequence: the death watch, the revive offer, the win and lose panels and their
// payout.
#include "src/level/EndGamePanel.h"

#include <optional>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRequirements.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/level/EndPanelLayout.h"
#include "src/level/LevelEndPanel.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelUI.h"
#include "src/menus/UIEffects.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/Storage.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
// Storage key set to true by a win; a loss leaves it as it was.
constexpr const char* kContinueAfterLevel = "ContinueAfterLevel";

// With no player registered the answer is false, so the death watch stays quiet until there is
// one.
bool PlayerIsDead() {
    PlayerController* player = PlayerDynamicHolder::Gunner();
    return player && player->Health().IsDead();
}

// The once-per-install milestone of the levels that have one.
void ReportMilestone(int level) {
    switch (level) {
        case 5:
            AnalyticsManager::Level5Completed();
            break;
        case 10:
            AnalyticsManager::Level10Completed();
            break;
        case 20:
            AnalyticsManager::Level20Completed();
            break;
        case 30:
            AnalyticsManager::Level30Completed();
            break;
        case 40:
            AnalyticsManager::Level40Completed();
            break;
        case 50:
            AnalyticsManager::Level50Completed();
            break;
        default:
            break;
    }
}
}  // namespace

// Searches the scene only while nothing is cached. A search that finds nothing is repeated at the
// next call and returns null, which callers must handle.
EndGamePanel* EndGamePanel::Instance() {
    if (!cached) cached = GameObject::FindObjectOfType<EndGamePanel>();
    return cached.Get();
}

EndGamePanel::EndGamePanel() {
    // Invoke finds these methods by name, so the strings must match those passed in WatchForDeath
    // and OnReviveAdDone.
    BindMethod("OnDeathDelay", &EndGamePanel::OnDeathDelay);
    BindMethod("AfterRevive", &EndGamePanel::AfterRevive);
}

// Splits the scene's references among the four parts, moving each group out of the by-value
// argument. StartScene reads panel and the parts' objects, so this has to run before it.
void EndGamePanel::SetScene(Scene scene) {
    panel = scene.panel;
    revive.Attach(std::move(scene.revive));
    result.Attach(std::move(scene.result), this);
    offers.Attach(std::move(scene.offers));
    exits.Attach(std::move(scene.exits), this);
}

EndGamePanel::Buttons EndGamePanel::buttons() const {
    const EndPanelReviveOffer::Refs& r = revive.Objects();
    const EndPanelOffers::Refs& o = offers.Objects();
    const EndPanelExits::Refs& e = exits.Objects();
    // Gathered afresh from the parts on each call, so nothing here can go stale. Designated
    // initialisers must keep the order in which Buttons declares its fields.
    return {.reviveBtn = r.reviveBtn,
            .dontReviveBtn = r.dontReviveBtn,
            .doubleRewardsBtn = o.doubleRewardsBtn,
            .rewardDoubledBtn = o.rewardDoubledBtn,
            .noThanksBtn = o.noThanksBtn,
            .getRewardBtn = o.getRewardBtn,
            .increaseCoinBtn = o.increaseCoinBtn,
            .increaseGemsBtn = o.increaseGemsBtn,
            .shopBtn = e.shopBtn,
            .restartBtn = e.restartBtn,
            .continueBtn = e.continueBtn,
            .mapBtn = e.mapBtn,
            .revivePopup = r.revivePopup,
            .doublePopup = o.doublePopup,
            .rewardIncreasedPopup = o.rewardIncreasedPopup};
}

std::vector<std::string> EndGamePanel::MissingReferences() const {
    // Before the scene is built the references are still empty by design, so nothing is reported
    // as missing.
    if (!sceneBuilt) return {};
    const Buttons b = buttons();
    return UnsetReferences("EndGamePanel", {{"panel", panel},
                                            {"revivePanel", revive.Objects().revivePanel},
                                            {"reviveBtn", b.reviveBtn},
                                            {"dontReviveBtn", b.dontReviveBtn},
                                            {"doubleRewardsBtn", b.doubleRewardsBtn},
                                            {"rewardDoubledBtn", b.rewardDoubledBtn},
                                            {"noThanksBtn", b.noThanksBtn},
                                            {"getRewardBtn", b.getRewardBtn},
                                            {"increaseCoinBtn", b.increaseCoinBtn},
                                            {"increaseGemsBtn", b.increaseGemsBtn},
                                            {"buttonsParent", exits.Objects().buttonsParent},
                                            {"shopBtn", b.shopBtn},
                                            {"restartBtn", b.restartBtn},
                                            {"continueBtn", b.continueBtn},
                                            {"mapBtn", b.mapBtn},
                                            {"revivePopup", b.revivePopup},
                                            {"doublePopup", b.doublePopup},
                                            {"rewardIncreasedPopup", b.rewardIncreasedPopup}});
}

namespace {
// The level flow reaches the panel through the single instance, read afresh at each call.
class EndPanelLink final : public LevelEndPanel {
public:
    bool Shown() const override {
        return EndGamePanel::Instance() && EndGamePanel::Instance()->ResultShown();
    }
    // False without a panel, the same answer as when no revive can be offered.
    bool CallContinueOptions(bool wantRevive) override {
        return EndGamePanel::Instance() && EndGamePanel::Instance()->CallContinueOptions(wantRevive);
    }
    void ShowLevelCompletedPanel(bool win, float rate) override {
        Required<EndGamePanel>([&](EndGamePanel& panel) { panel.ShowLevelCompletedPanel(win, rate); });
    }
    void HideFigure() override {
        Required<EndGamePanel>([&](EndGamePanel& panel) { panel.HidePlayer(); });
    }
    void ShowFigure() override {
        Required<EndGamePanel>([&](EndGamePanel& panel) { panel.ShowPlayer(); });
    }
};
}  // namespace

void EndGamePanel::Awake() {
    // The link holds no state and, being static, outlives each panel, so the registration never
    // points at a destroyed object.
    static EndPanelLink link;
    levelLink = Provider<LevelEndPanel>::Register(link);
}

void EndGamePanel::OnDestroy() {
    levelLink.Reset();
    // Clears the cache only if it holds this panel, so a late destruction does not drop a newer
    // instance.
    if (cached.Get() == this) cached.Reset();
}

// Puts off building the panel's objects until the first offer or result needs them, and does it
// once. Code that touches panel or the parts' objects must call this first.
void EndGamePanel::EnsureScene() {
    if (sceneBuilt) return;
    // Set before the build because MissingReferences returns an empty list while it is false,
    // which would silence the check below.
    sceneBuilt = true;
    EndPanelLayout::BuildScene(*this);
    const SceneInfo scene = SceneManager::GetActiveScene();
    ReportMissingReferences(scene.name, {[this] { return MissingReferences(); }});
    StartScene();
}

void EndGamePanel::StartScene() {
    panelRect = panel ? panel->GetComponent<RectTransform>() : nullptr;
    result.Start();
    offers.Start();
    // The reward row is loaded before Reward() is passed on to the offers' extra amounts.
    result.LoadRewardRow();
    offers.ShowExtraAmounts(result.Reward());
    ConnectButtons();
}

void EndGamePanel::Update() {
    // Runs before the sceneBuilt test, since a death is what usually leads to the scene being
    // built.
    WatchForDeath();
    if (!sceneBuilt) return;  // the advertisement buttons' look starts with them
    const EndPanelOffers::Refs& o = offers.Objects();
    adLook.Update({revive.Objects().reviveBtn, o.doubleRewardsBtn, o.increaseCoinBtn, o.increaseGemsBtn});
}

// ---- death and revive ----

void EndGamePanel::WatchForDeath() {
    if (currentPhase != Phase::Playing || !PlayerIsDead()) return;
    // Leaving Playing at once makes this a single shot; otherwise each frame of the delay would
    // schedule another OnDeathDelay.
    currentPhase = Phase::DeathSeen;
    Invoke("OnDeathDelay", kReviveOfferDelay);
}

void EndGamePanel::OnDeathDelay() {
    LevelProgression* progression = LevelProgression::Instance();
    // One offer per panel, and none in a boss stage; with no progression object the stage counts
    // as an ordinary one.
    if (revive.Offered() || (progression && progression->IsBossStage())) {
        ShowLosePanel();
    } else {
        ShowReviveOffer();
    }
}

bool EndGamePanel::CallContinueOptions(bool wantRevive) {
    // False tells the caller that no revive is wanted or that the one offer has been used.
    if (!wantRevive || revive.Offered()) return false;
    ShowReviveOffer();
    return true;
}

void EndGamePanel::ShowReviveOffer() {
    // The delay after a death leaves time for a result to open, and an offer must not cover it.
    if (ResultShown() || revive.Offered()) return;
    EnsureScene();
    revive.Open(panel);
    currentPhase = Phase::ReviveOffer;
}

void EndGamePanel::OnReviveButton() {
    SoundManager::PlayButtonClick();
    // The video may finish after this panel is gone; the Ref then tests false and the callback
    // does nothing.
    Ref<EndGamePanel> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->OnReviveAdDone(rewarded);
    });
}

void EndGamePanel::OnReviveAdDone(bool rewarded) {
    if (!rewarded) {
        // A video that earned no reward counts as a refusal and leads to the lose panel.
        DeclineRevive();
        return;
    }
    revive.Grant(panel);
    // Moves on only from ReviveOffer, so a result that opened during the video keeps its phase.
    // While Reviving, WatchForDeath is idle and cannot count the same death twice before
    // AfterRevive runs.
    if (currentPhase == Phase::ReviveOffer) currentPhase = Phase::Reviving;
    Invoke("AfterRevive", kAfterReviveDelay);
}

void EndGamePanel::OnRevivePopupOk() {
    revive.AnswerPopup();
}

void EndGamePanel::DeclineRevive() {
    revive.Decline();
    // A loss is passed with rate 0, which the loss path does not use for its payout.
    ShowLevelCompletedPanel(false, 0.0f);
}

void EndGamePanel::AfterRevive() {
    // Back in Playing the death watch is armed again; the next death finds the offer used and goes
    // straight to the lose panel.
    if (currentPhase == Phase::Reviving) currentPhase = Phase::Playing;
    LevelProgression* progression = LevelProgression::Instance();
    // The stage's enemies are checked again once play resumes, unless the stage or the level has
    // already ended.
    if (progression && !progression->StageEnded() && !progression->LevelEnded()) {
        progression->AreCurrentStageEnemiesDead();
    }
}

void EndGamePanel::ShowLosePanel() {
    // Has to come first: panel is filled only when the scene is built.
    EnsureScene();
    if (panel) panel->SetActive(true);
    // ShowLevelCompletedPanel plays a sound only for a win, so the lose sound is started here.
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayLoseSound(); });
    ShowLevelCompletedPanel(false, 0.0f);
}

void EndGamePanel::HidePlayer() {
    result.HidePlayer();
}

void EndGamePanel::ShowPlayer() {
    result.ShowPlayer();
}

// ---- the win and lose panels ----

void EndGamePanel::ShowLevelCompletedPanel(bool win, float rate) {
    // The first result stands: a later call, such as a death delay running out after a win, can
    // neither change isWin nor pay a second time.
    if (ResultShown()) return;
    EnsureScene();
    currentPhase = Phase::Result;
    isWin = win;
    const int level = GameSession::CurrentLevel;
    if (win) {
        Storage::SetBool(kContinueAfterLevel, true);
        if (RectTransform* rect = panelRect.Get()) {
            // Both corners get the same shift, so the panel moves but keeps the size its anchors
            // span.
            rect->SetOffsetMin(kWinPanelShift);
            rect->SetOffsetMax(kWinPanelShift);
        }
        Required<SoundManager>([&](SoundManager& sound) { sound.PlayWinSound(); });
        result.ShowFigure();
        ReportWin();
    }
    OpenResultPanel(win);

    PlayerProgress* progress = PlayerProgress::Instance();
    // Stays empty when the level is not in the history or there is no progress object, which sets
    // a first completion apart from a known rate of 0.
    std::optional<float> bestRate;
    if (progress) {
        auto known = progress->LevelsHistory().find(level);
        if (known != progress->LevelsHistory().end()) bestRate = known->second;
    }
    // Comes before CompleteLevel, so the rewards are judged by the history as it stood before this
    // win.
    result.UnlockRewards(bestRate);
    if (win && progress) progress->CompleteLevel(level, rate);
    // Only the chosen routine is created. The payout happens inside it, after the progress has
    // been recorded.
    StartCoroutine(win ? ShowRewardsWin(rate) : ShowRewardsLoss());
}

void EndGamePanel::ReportWin() const {
    const int level = GameSession::CurrentLevel;
    AnalyticsManager::LevelCompleted(level);
    // The tutorial level sends its two events in addition to the ordinary completion, not in its
    // place.
    if (level == kTutorialLevel) {
        AnalyticsManager::TutorialCompleted();
        AnalyticsManager::TutorialVictoryPanel();
    }
    ReportMilestone(level);
}

void EndGamePanel::OpenResultPanel(bool win) {
    UIEffects::PanelOpenTransition(panel.Get(), 1, 0.0f);
    Required<LevelUI>([&](LevelUI& hud) { hud.HideLevelUI(); });
    Required<MoneyUIManager>([&](MoneyUIManager& money) { money.ActivateButtons(false, true); });
    result.Open(win);
}

Routine EndGamePanel::ShowRewardsWin(float rate) {
    // The offers' extra gold is shifted only when the gold row was really centred, so the two stay
    // aligned.
    if (result.CentreGoldRow(rate)) offers.ShiftExtraGold();
    // Pays before the first wait, so the payout does not depend on the panel staying open until
    // the buttons appear.
    result.PayWin(rate);
    co_await WaitForSeconds(kDoubleButtonDelay);
    offers.OpenDouble();
    // Counted from the end of the first wait, so the refusal button comes kDoubleButtonDelay +
    // kNoThanksDelay seconds after the payout.
    co_await WaitForSeconds(kNoThanksDelay);
    offers.OpenNoThanks();
}

Routine EndGamePanel::ShowRewardsLoss() {
    // As with a win, the payout precedes the wait.
    result.PayLoss();
    co_await WaitForSeconds(kLoseButtonsDelay);
    // Started as separate routines so the buttons and the coin animation run side by side instead
    // of one after the other.
    StartCoroutine(ShowButtons());
    StartCoroutine(result.AnimateGoldCoins());
}

}  // namespace ff
