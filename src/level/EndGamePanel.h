#pragma once
// The panel that ends a level. It watches for the player's death and, 3 s after it, offers one
// revive per level for a rewarded advertisement (never on a boss stage); it opens the win panel
// when the level is won and the lose panel when the player stays dead. It pays the level's gold
// and gems, books the result in the player's progress and reports the level to analytics. After
// the payout it offers to double the reward, extra gold and extra gems for advertisements, then
// reveals the exit buttons one after the other and changes scene when one is pressed.
//
// The panel runs the sequence, one phase at a time; its pieces do the showing: the revive offer
// (EndPanelReviveOffer), the result with its star bar and payout (EndPanelResultView), the offers
// (EndPanelOffers), the exits (EndPanelExits) and the advertisement buttons' look (AdReadyLook).
// Implemented in EndGamePanel.cpp (death, revive, the win and lose panels) and
// EndGamePanelOffers.cpp (the offers and the exits); the layout is built by EndPanelLayout.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "src/level/EndPanelExits.h"
#include "src/level/EndPanelOffers.h"
#include "src/level/EndPanelResultView.h"
#include "src/level/EndPanelReviveOffer.h"
#include "src/level/Provider.h"
#include "src/menus/AdReadyLook.h"

namespace ff {

class EndPanelLayout;

class EndGamePanel : public Component {
public:
    static constexpr float kReviveOfferDelay = 3.0f;  // s of game time after the death
    static constexpr float kAfterReviveDelay = 1.0f;  // s of game time after the revive was granted
    static constexpr float kDoubleButtonDelay = 2.5f;
    static constexpr float kNoThanksDelay = 0.5f;
    static constexpr float kLoseButtonsDelay = 1.5f;
    static constexpr Vec2 kWinPanelShift{256, 0};
    static constexpr int kTutorialLevel = 1;

    enum class Phase {
        Playing,      // no death noticed and no result
        DeathSeen,    // the player is dead; the panel decides 3 s later
        ReviveOffer,  // the offer is on screen over the paused battle
        Reviving,     // the revive was granted: its popup, then the fight goes on
        Result,       // the win or lose panel is open (IsWin tells which), then its offers
        Leaving,      // an exit was pressed and the scene changes
    };

    // What a player can tap on the panel and its popups.
    struct Buttons {
        Ref<Button> reviveBtn;
        Ref<Button> dontReviveBtn;
        Ref<Button> doubleRewardsBtn;
        Ref<Button> rewardDoubledBtn;
        Ref<Button> noThanksBtn;
        Ref<Button> getRewardBtn;
        Ref<Button> increaseCoinBtn;
        Ref<Button> increaseGemsBtn;
        Ref<Button> shopBtn;
        Ref<Button> restartBtn;
        Ref<Button> continueBtn;
        Ref<Button> mapBtn;
        Ref<OkPopup> revivePopup;
        Ref<OkPopup> doublePopup;
        Ref<RewardIncreasedPopup> rewardIncreasedPopup;
    };

    // The scene objects of the panel and its pieces, handed over by the layout builder.
    struct Scene {
        Ref<GameObject> panel;  // the box with its dimming: opens for the offer and the result
        EndPanelReviveOffer::Refs revive;
        EndPanelResultView::Refs result;
        EndPanelOffers::Refs offers;
        EndPanelExits::Refs exits;
    };

    // The scene's panel, found on first use and cached.
    static EndGamePanel* Instance();
    // Builds the panel's scene if it is not built yet; opening the panel does it first.
    void EnsureScene();
    bool SceneBuilt() const { return sceneBuilt; }

    EndGamePanel();

    void ShowLevelCompletedPanel(bool win, float rate);
    // Opens the revive offer when asked and not yet offered in this level; true when it opened.
    bool CallContinueOptions(bool wantRevive);
    void ShowReviveOffer();
    void ShowLosePanel();
    void AfterRevive();
    void HidePlayer();
    void ShowPlayer();
    // Get-reward and no-thanks: the offers make room and the exits follow.
    void GetRewards();
    // Exits: they change scene.
    void OnShopButton();
    void OnRestartButton();
    void OnContinueButton();
    void OnMapButton();

    Phase phase() const { return currentPhase; }
    // The open result is a win.
    bool IsWin() const { return isWin; }
    // The win or lose panel has opened (it stays open while the scene changes).
    bool ResultShown() const { return currentPhase == Phase::Result || currentPhase == Phase::Leaving; }
    Buttons buttons() const;
    // The scene references the layout builder must have handed over that are not set; none
    // before the scene is built.
    std::vector<std::string> MissingReferences() const;
    // What the result shows and paid (read by tests and the scripted player).
    const EndPanelResultView& ResultView() const { return result; }
    const EndPanelExits& ExitsView() const { return exits; }
    const LevelReward& Reward() const { return result.Reward(); }
    int UnlockedRewards() const { return result.UnlockedRewards(); }
    EndgameUIPlayer* Figure() const { return result.Figure(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class EndPanelLayout;
    void SetScene(Scene scene);
    void StartScene();

    // EndGamePanel.cpp
    void WatchForDeath();
    void OnDeathDelay();
    void OnReviveButton();
    void OnReviveAdDone(bool rewarded);
    void OnRevivePopupOk();
    void DeclineRevive();
    void OpenResultPanel(bool win);
    void ReportWin() const;
    Routine ShowRewardsWin(float rate);
    Routine ShowRewardsLoss();

    // EndGamePanelOffers.cpp
    void ConnectButtons();
    void OnDoubleRewardButton();
    void OnDoubleRewardAdsWatched(bool rewarded);
    void PayDoubled(int gold, int gems);
    void OnExtraGoldButton();
    void OnExtraGemsButton();
    void WatchExtraAd(bool gold);
    void OnExtraAdWatched(bool gold, bool rewarded);
    void AddExtra(bool gold, int amount);
    Routine ShowButtons();
    void LeaveTo(EndPanelExits::Exit exit);
    void DisableAllButtons();

    Phase currentPhase = Phase::Playing;
    bool isWin = false;
    bool sceneBuilt = false;
    Ref<GameObject> panel;
    Ref<RectTransform> panelRect;
    EndPanelReviveOffer revive;
    EndPanelResultView result;
    EndPanelOffers offers;
    EndPanelExits exits;
    AdReadyLook adLook;
    ProviderToken levelLink;  // this panel answers the level flow while it lives
    std::vector<Subscription> listeners;
    static inline Ref<EndGamePanel> cached;
};

}  // namespace ff
