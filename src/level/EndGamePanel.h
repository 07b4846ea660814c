#pragma once
// The panel that ends a level. It watches for the player's death and, 3 s after it, offers one
// revive per level for a rewarded advertisement (never on a boss stage); it opens the win panel
// when the level is won and the lose panel when the player stays dead. It fills the star bar, pays
// the level's gold and gems through the money display, books the result in the player's progress
// and reports the level to analytics. After the payout it offers to double the reward, extra gold
// and extra gems for advertisements, then reveals the exit buttons (shop, restart, continue or map)
// one after the other and changes scene when one is pressed.
//
// Implemented in EndGamePanel.cpp (death, revive, the win and lose panels and their payout) and
// EndGamePanelOffers.cpp (the advertisement offers, the buttons and the exits); the layout is
// built by EndPanelLayout.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/level/EndPanelPopup.h"
#include "src/level/EndgameUIPlayer.h"
#include "src/progress/RewardRecords.h"

namespace ff {

class EndGamePanel : public Component {
public:
    static constexpr float kReviveOfferDelay = 3.0f;  // s of game time after the death
    static constexpr float kAfterReviveDelay = 1.0f;  // s of game time after the revive was granted
    static constexpr float kStarBarSeconds = 2.0f;
    static constexpr float kWinCountSeconds = 1.5f;
    static constexpr float kDoubleButtonDelay = 2.5f;
    static constexpr float kNoThanksDelay = 0.5f;
    static constexpr float kGemsCountSeconds = 0.4f;
    static constexpr float kLoseCountSeconds = 1.0f;
    static constexpr float kLoseButtonsDelay = 1.5f;
    static constexpr float kCoinTickSeconds = 0.02f;
    static constexpr float kButtonStepSeconds = 0.2f;
    static constexpr float kWiggleWait = 4.0f;
    static constexpr Vec2 kWinPanelShift{256, 0};
    static constexpr Vec2 kButtonsRaised{0, 140};
    static constexpr Vec2 kNewPlayerButtonShift{-124, 0};
    static constexpr int kNewPlayerLevels = 2;  // passed levels up to which the shop button stays hidden
    static constexpr int kTutorialLevel = 1;
    static constexpr int kLevelMapScene = 5;
    static constexpr int kShopScene = 4;

    // ---- scene references: revive, win and lose ----
    Ref<GameObject> panel;
    Ref<GameObject> header;
    Ref<GameObject> revivePanel;
    Ref<Button> reviveBtn;
    Ref<Button> dontReviveBtn;
    Ref<GameObject> winBanner;
    Ref<GameObject> loseBanner;
    std::shared_ptr<Sprite> star;  // the lit star
    std::array<Ref<Image>, 3> stars;
    Ref<Image> progressBar;  // its fill amount is the bar's value, 0 to 1
    std::array<Ref<GameObject>, 3> progressRewards;
    std::array<Ref<Text>, 3> progressRewardAmounts;
    Ref<GameObject> rewardBox;
    Ref<Text> goldRewardAmount;
    std::vector<Ref<RectTransform>> goldAnimationCoins;
    Ref<Text> gemsRewardAmount;
    Ref<GameObject> gemsParent;
    std::vector<Ref<RectTransform>> gemsAnimationCoins;
    Ref<RectTransform> playerCoins;  // where the coins fly: the wallet's counters
    Ref<RectTransform> playerGems;
    Ref<Text> increaseCoinValue;
    Ref<Text> increaseGemsValue;
    Ref<CanvasGroup> yourRewardTextCG;
    Ref<RectTransform> rewardsParent;
    Ref<Button> doubleRewardsBtn;
    Ref<Button> noThanksBtn;
    Ref<EndPanelPopup> revivePopup;
    Ref<GameObject> uiPlayer;
    Ref<GameObject> uiPlayerGlow;

    // ---- scene references: offers, buttons and exits ----
    Ref<Button> increaseCoinBtn;
    Ref<Button> increaseGemsBtn;
    Ref<GameObject> doubleCoinsBtnGroup;
    Ref<GameObject> doubleGemsBtnGroup;
    Ref<GameObject> levelCompleteCG;
    Ref<GameObject> progressBarCG;
    Ref<GameObject> progressRewardsCG;
    Ref<Button> rewardDoubledBtn;  // the spent look of the double button
    Ref<Button> getRewardBtn;
    Ref<Button> continueBtn;
    Ref<Button> mapBtn;
    Ref<Button> shopBtn;
    Ref<Button> restartBtn;
    Ref<GameObject> hand;
    Ref<GameObject> buttonsParent;
    Ref<EndPanelPopup> rewardIncreasedPopup;
    Ref<EndPanelPopup> doublePopup;

    // ---- panel state ----
    bool wasShown = false;
    bool isWin = false;
    bool deathSeen = false;
    bool reviveOfferOpen = false;
    bool reviveOffered = false;
    bool nextButtonHidden = false;
    bool leaving = false;
    int winGold = 0;
    int levelGems = 0;
    int loseGold = 0;
    int paidGold = 0;  // shown as won: the base of the offers
    int paidGems = 0;
    bool playerHidden = false;
    bool adButtonsInColour = true;
    bool rewardDoubled = false;  // the doubling was paid (once, whatever closed its popup)

    // The scene's panel, found on first use and cached.
    static EndGamePanel* Instance();

    EndGamePanel();

    void ShowLevelCompletedPanel(bool win, float rate);
    // Opens the revive offer when asked and not yet offered in this level; true when it opened.
    bool CallContinueOptions(bool wantRevive);
    void ShowReviveOffer();
    void ShowLosePanel();
    void AfterRevive();
    void HidePlayer();
    void ShowPlayer();
    // Exits: they change scene.
    void OnShopButton();
    void OnRestartButton();
    void OnContinueButton();
    void OnMapButton();

    // What the panel computed for this level (read by tests and the scripted player).
    const LevelReward& Reward() const { return reward; }
    int UnlockedRewards() const { return unlockedRewards; }
    EndgameUIPlayer* Figure() const { return uiPlayerFigure.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // EndGamePanel.cpp
    void WatchForDeath();
    void OnDeathDelay();
    void OnReviveButton();
    void OnReviveAdDone(bool rewarded);
    void OnRevivePopupOk();
    void DeclineRevive();
    void ConnectHooks();
    void DisconnectHooks();
    void LoadRewardRow();
    void OpenResultPanel(bool win);
    void ReportWin() const;
    Routine ShowRewardsWin(float rate);
    Routine ShowRewardsLoss();
    void UpdateStarBar(float value);
    void LightStar(size_t index);
    void PopMarker(size_t index);
    void PayThirdStar();
    Routine AnimateCoins(Ref<Text> rewardText, std::vector<Ref<RectTransform>> coins,
                         Ref<RectTransform> target, int amount);
    void CountText(const Ref<Text>& text, int amount, float seconds);
    bool MinigunInUse() const;
    float BarValue() const;

    // EndGamePanelOffers.cpp
    void ConnectButtons();
    void UpdateAdButtonsLook();
    void OnDoubleRewardButton();
    void OnDoubleRewardAdsWatched(bool rewarded);
    void PayDoubled(int gold, int gems);
    void GetRewards();
    void OnExtraGoldButton();
    void OnExtraGemsButton();
    void OnExtraAdWatched(bool gold, bool rewarded);
    void AddExtra(bool gold, int amount);
    Routine ShowButtons();
    Routine WiggleButton(Ref<Button> button);
    void LeaveTo(int sceneIndex);
    void DisableAllButtons();
    void Open(const Ref<Button>& button) const;

    // A button's own picture and its grey copy for the look without an advertisement.
    struct AdButtonLook {
        Ref<Image> image;
        std::shared_ptr<Sprite> colour;
        std::shared_ptr<Sprite> grey;
    };

    LevelReward reward;
    LoseReward loseRule;
    std::vector<AdButtonLook> adButtonLooks;
    int unlockedRewards = 0;
    std::array<bool, 3> starLit{};
    Ref<RectTransform> panelRect;
    Ref<RectTransform> rewardTextRect;
    Ref<RectTransform> starsRowRect;
    Ref<RectTransform> extraGoldGroup;
    Ref<RectTransform> extraGemsGroup;
    Ref<EndgameUIPlayer> uiPlayerFigure;
    std::shared_ptr<Sprite> unlitStar;
    bool revivePopupAnswered = false;
    bool hooksConnected = false;
    std::vector<Subscription> listeners;
    std::vector<Subscription> popupListeners;
    static inline Ref<EndGamePanel> cached;
};

}  // namespace ff
