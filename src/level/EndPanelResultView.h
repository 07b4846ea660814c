#pragma once
// The end panel's result: the title ribbon, the star bar with its reward markers, the reward row
// that counts the gold and gems won, the coins that fly to the wallet, and the small figure of the
// player. It pays through the money display what EndPanelPayout computes and keeps what it showed
// as won, the base of the advertisement offers. The panel decides when; this view does the showing.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/level/EndgameUIPlayer.h"
#include "src/progress/RewardRecords.h"

namespace ff {

class EndPanelResultView {
public:
    static constexpr float kStarBarSeconds = 2.0f;
    static constexpr float kWinCountSeconds = 1.5f;
    static constexpr float kGemsCountSeconds = 0.4f;
    static constexpr float kLoseCountSeconds = 1.0f;
    static constexpr float kCoinTickSeconds = 0.02f;

    struct Refs {
        Ref<GameObject> header;  // the title, stars and bar: shown with the result, not the revive offer
        Ref<GameObject> winBanner;
        Ref<GameObject> loseBanner;
        Ref<GameObject> levelCompleteCG;  // the title, the bar and the markers close once the reward is taken
        Ref<GameObject> progressBarCG;
        Ref<GameObject> progressRewardsCG;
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
        Ref<CanvasGroup> yourRewardTextCG;
        Ref<RectTransform> rewardsParent;
        Ref<GameObject> uiPlayer;
        Ref<GameObject> uiPlayerGlow;
    };

    // The host runs the view's tweens and routines and dies with it.
    void Attach(Refs sceneRefs, Ref<Component> owner);
    // At the first frame: the rectangles the raise moves and the figure's component.
    void Start();
    // Reads the level's reward row and shows the marker amounts.
    void LoadRewardRow();

    // The title, the banner of the result and the reward row.
    void Open(bool win);
    // The figure and its glow stand beside a won panel.
    void ShowFigure();
    // Hides the markers of the star rewards the stored best rate already paid.
    void UnlockRewards(std::optional<float> bestRate);
    // With no third star to show the gold stands alone, centred; true when it moved.
    bool CentreGoldRow(float rate);
    // Fills the bar to the rate (lighting and paying stars on the way) and pays the win's gold.
    void PayWin(float rate);
    // Pays a loss's share of the stages played at once and counts it.
    void PayLoss();
    // The gold coins fly to the wallet while the shown gold counts down.
    Routine AnimateGoldCoins();

    // The second half of a doubled reward: the texts count up by the amounts again.
    void PayDoubled(int gold, int gems);
    // An extra offer's amount, added to what was shown as won.
    void AddExtra(bool gold, int amount);
    // The title, bar and markers close, making room for the offers.
    void Collapse();
    // The stars, the reward text and the reward row rise by v canvas units (scaled per element).
    void Raise(float v);

    // The level menu hides the figure over the panel and shows it again when it closes.
    void HidePlayer();
    void ShowPlayer();

    const LevelReward& Reward() const { return reward; }
    int UnlockedRewards() const { return unlockedRewards; }
    int PaidGold() const { return paidGold; }  // shown as won: the base of the offers
    int PaidGems() const { return paidGems; }
    int LoseGold() const { return loseGold; }
    std::string GoldText() const;
    bool GemsShown() const;
    bool MarkerShown(size_t index) const;
    bool BannerShown(bool win) const;
    EndgameUIPlayer* Figure() const { return figure.Get(); }

private:
    void UpdateStarBar(float value);
    void LightStar(size_t index);
    void PopMarker(size_t index);
    void PayThirdStar();
    void CountText(const Ref<Text>& text, int amount, float seconds);
    float BarValue() const;
    static bool MinigunInUse();

    Refs refs;
    Ref<Component> host;
    Ref<RectTransform> rewardTextRect;
    Ref<RectTransform> starsRowRect;
    Ref<EndgameUIPlayer> figure;
    LevelReward reward;
    LoseReward loseRule;
    int unlockedRewards = 0;
    std::array<bool, 3> starLit{};
    int loseGold = 0;
    int paidGold = 0;
    int paidGems = 0;
    bool playerHidden = false;  // the level menu hid the figure
};

}  // namespace ff
