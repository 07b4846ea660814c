#pragma once
// The end panel's advertisement offers after a win's payout: doubling what was won (once), and
// extra gold and extra gems (each once, their amounts from the level's reward row). This class
// shows and spends the offers' buttons and popups; the panel runs the advertisements and pays.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/menus/RewardIncreasedPopup.h"
#include "src/progress/RewardRecords.h"

namespace ff {

class EndPanelOffers {
public:
    using Action = std::function<void()>;

    struct Refs {
        Ref<Button> doubleRewardsBtn;
        Ref<Button> rewardDoubledBtn;  // the spent look of the double button
        Ref<Button> noThanksBtn;
        Ref<Button> getRewardBtn;
        Ref<Button> increaseCoinBtn;
        Ref<Button> increaseGemsBtn;
        Ref<Text> increaseCoinValue;
        Ref<Text> increaseGemsValue;
        Ref<GameObject> doubleCoinsBtnGroup;
        Ref<GameObject> doubleGemsBtnGroup;
        Ref<OkPopup> doublePopup;
        Ref<RewardIncreasedPopup> rewardIncreasedPopup;
    };

    void Attach(Refs sceneRefs) { refs = std::move(sceneRefs); }
    const Refs& Objects() const { return refs; }
    // At the first frame: the groups of the extra offers, which move and hide.
    void Start();
    // Each extra offer shows "+" and the row's amount.
    void ShowExtraAmounts(const LevelReward& row);

    // A win without a third star to show moves the extra gold offer beside the lone gold.
    void ShiftExtraGold();
    void OpenDouble();
    void OpenNoThanks();
    bool DoubleShown() const;
    bool NoThanksShown() const;
    // The double offer was taken: its spent look shows, and collect replaces no-thanks.
    void SpendDouble();
    // Opens the doubling's popup, whose OK and close both pay; false when there is none.
    bool OpenDoublePopup(const Action& pay);
    // True the first time only: the doubling pays once, whatever closed its popup.
    bool MarkDoubled();
    bool Doubled() const { return rewardDoubled; }

    // Spends an extra offer; false when it was already granted.
    bool TakeExtra(bool gold);
    // Opens the notice of an extra amount, whose OK and close both grant; false when there is none.
    bool OpenExtraPopup(bool gold, int amount, const Action& grant);
    void ForgetPopupListeners() { popupListeners.clear(); }

    // Once the reward is taken: the extra offers show (gems only with the gems of a third star).
    void OpenExtraGroups(bool withGems);
    // The double button and its spent look rise with the reward row.
    void Raise(float v);
    // The choice between no-thanks and collect is over.
    void HideChoices();

private:
    void ListenToPopup(const Ref<OkPopup>& popup, const Action& action);

    Refs refs;
    Ref<RectTransform> extraGoldGroup;
    Ref<RectTransform> extraGemsGroup;
    bool rewardDoubled = false;
    std::vector<Subscription> popupListeners;
};

}  // namespace ff
