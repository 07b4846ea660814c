// The end panel after its payout: the doubling, extra-gold and extra-gems offers for rewarded
// advertisements, the exit buttons and the scene changes.
#include <memory>

#include "engine/time/Tween.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/level/EndGamePanel.h"
#include "src/progress/GameSession.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
// Rise of both the reward rows and the extra offers, which GetRewards moves with one tween.
constexpr float kRaiseTo = 170.0f;  // canvas units the reward rows rise after the payout
constexpr float kRaiseSeconds = 0.3f;

// Decides whether the tutorial's own analytics event goes out beside the general one, and which
// events EndPanelExits::Go sends.
bool InTutorialLevel() {
    return GameSession::CurrentLevel == EndGamePanel::kTutorialLevel;
}
}  // namespace

// Ties the buttons' clicks to the panel's methods. A button that is not set is skipped, so this
// also works with an incomplete scene. The handlers hold a Ref and test it before the call, and
// each subscription is kept in listeners.
void EndGamePanel::ConnectButtons() {
    auto on = [this](const Ref<Button>& button, void (EndGamePanel::*method)()) {
        if (!button) return;
        Ref<EndGamePanel> self = this;
        listeners.push_back(button->onClick.Subscribe([self, method] {
            if (self) (self.Get()->*method)();
        }));
    };
    const Buttons b = buttons();
    on(b.reviveBtn, &EndGamePanel::OnReviveButton);
    on(b.dontReviveBtn, &EndGamePanel::DeclineRevive);
    // Both ways of closing the revive popup lead to the same handler, so closing it counts as
    // confirming it.
    if (b.revivePopup) {
        on(b.revivePopup->okBtn, &EndGamePanel::OnRevivePopupOk);
        on(b.revivePopup->closeBtn, &EndGamePanel::OnRevivePopupOk);
    }
    on(b.getRewardBtn, &EndGamePanel::GetRewards);
    on(b.noThanksBtn, &EndGamePanel::GetRewards);
    on(b.doubleRewardsBtn, &EndGamePanel::OnDoubleRewardButton);
    on(b.increaseCoinBtn, &EndGamePanel::OnExtraGoldButton);
    on(b.increaseGemsBtn, &EndGamePanel::OnExtraGemsButton);
    on(b.shopBtn, &EndGamePanel::OnShopButton);
    on(b.restartBtn, &EndGamePanel::OnRestartButton);
    on(b.continueBtn, &EndGamePanel::OnContinueButton);
    on(b.mapBtn, &EndGamePanel::OnMapButton);
}

// ---- doubling ----

void EndGamePanel::OnDoubleRewardButton() {
    SoundManager::PlayButtonClick();
    // The event tells when the offer was taken: the first one while the no-thanks button is on
    // screen, the second one before that.
    if (offers.NoThanksShown()) {
        if (InTutorialLevel()) AnalyticsManager::TutorialDoubleReward1();
        AnalyticsManager::DoubleReward1();
    } else {
        if (InTutorialLevel()) AnalyticsManager::TutorialDoubleReward2();
        AnalyticsManager::DoubleReward2();
    }
    // The advertisement ends later, when the panel may be gone, so the callback holds a Ref and
    // tests it.
    Ref<EndGamePanel> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->OnDoubleRewardAdsWatched(rewarded);
    });
}

void EndGamePanel::OnDoubleRewardAdsWatched(bool rewarded) {
    if (!rewarded || offers.Doubled()) return;
    // The amounts are read now and travel inside the callback, so closing the popup pays what had
    // been paid out when the advertisement ended.
    const int gold = result.PaidGold();
    const int gems = result.PaidGems();
    offers.SpendDouble();
    exits.RaiseButtons();
    Ref<EndGamePanel> self = this;
    auto pay = [self, gold, gems] {
        if (self) self->PayDoubled(gold, gems);
    };
    // Without a popup nothing would call pay, so the reward is paid at once.
    if (!offers.OpenDoublePopup(pay)) PayDoubled(gold, gems);
}

// The second half of a doubled reward, paid once whichever button closed the popup.
void EndGamePanel::PayDoubled(int gold, int gems) {
    if (!offers.MarkDoubled()) return;
    SoundManager::PlayButtonClick();
    result.PayDoubled(gold, gems);
}

// ---- get reward / no thanks ----

void EndGamePanel::GetRewards() {
    SoundManager::PlayButtonClick();
    // Asked before the steps below change the offers; the event means that the player turned down
    // a doubling that was still on screen.
    if (InTutorialLevel() && offers.DoubleShown()) AnalyticsManager::TutorialNoThanks();
    offers.OpenExtraGroups(result.GemsShown());
    result.Collapse();
    // The tween's getter and setter run after this function has returned, so they share the
    // current height on the heap. Each step passes the whole height so far, from 0 to 170, to the
    // result and the offers, which keeps them level.
    auto raised = std::make_shared<float>(0.0f);
    Ref<EndGamePanel> self = this;
    Tweens::To(
        gameObject(), [raised] { return *raised; },
        [raised, self](float v) {
            *raised = v;
            if (!self) return;
            self->result.Raise(v);
            self->offers.Raise(v);
        },
        kRaiseTo, kRaiseSeconds);
    // Starts beside the rise and does not wait for its 0.3 s.
    StartCoroutine(ShowButtons());
}

// ---- extra gold and gems ----

void EndGamePanel::OnExtraGoldButton() {
    SoundManager::PlayButtonClick();
    if (InTutorialLevel()) AnalyticsManager::TutorialMoreCoins();
    AnalyticsManager::MoreCoins();
    WatchExtraAd(true);
}

void EndGamePanel::OnExtraGemsButton() {
    SoundManager::PlayButtonClick();
    if (InTutorialLevel()) AnalyticsManager::TutorialMoreCrystals();
    AnalyticsManager::MoreCrystals();
    WatchExtraAd(false);
}

void EndGamePanel::WatchExtraAd(bool gold) {
    Ref<EndGamePanel> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self, gold](bool rewarded) {
        if (self) self->OnExtraAdWatched(gold, rewarded);
    });
}

// The amount is the reward row's, not the number shown on the button.
void EndGamePanel::OnExtraAdWatched(bool gold, bool rewarded) {
    // The order matters: TakeExtra is not reached after an unrewarded advertisement, so the offer
    // is not used up by it.
    if (!rewarded || !offers.TakeExtra(gold)) return;
    const int amount = gold ? result.Reward().ExtraGold : result.Reward().ExtraGems;
    Ref<EndGamePanel> self = this;
    auto grant = [self, gold, amount] {
        if (!self) return;
        self->offers.ForgetPopupListeners();
        self->AddExtra(gold, amount);
        // Exactly one flag is true: extra gold gives (true, false), extra gems give (false, true).
        Required<MoneyUIManager>([&](MoneyUIManager& money) { money.AnimateCoins(gold, !gold); });
    };
    // With no popup to close, the extra is added straight away, without the wallet's coin
    // animation.
    if (!offers.OpenExtraPopup(gold, amount, grant)) AddExtra(gold, amount);
}

void EndGamePanel::AddExtra(bool gold, int amount) {
    SoundManager::PlayButtonClick();
    result.AddExtra(gold, amount);
}

// ---- the exit buttons ----

Routine EndGamePanel::ShowButtons() {
    // This is a plain function, not a coroutine: the choices are hidden during the call itself,
    // and what runs over time is the returned Reveal.
    offers.HideChoices();
    return exits.Reveal(isWin);
}

void EndGamePanel::OnShopButton() {
    LeaveTo(EndPanelExits::Exit::Shop);
}

void EndGamePanel::OnMapButton() {
    LeaveTo(EndPanelExits::Exit::Map);
}

void EndGamePanel::OnContinueButton() {
    LeaveTo(EndPanelExits::Exit::Continue);
}

void EndGamePanel::OnRestartButton() {
    LeaveTo(EndPanelExits::Exit::Restart);
}

// The phase changes and the exits go dead before the scene change is asked for, so a second tap on
// an exit cannot ask for another one. ResultShown stays true in the Leaving phase.
void EndGamePanel::LeaveTo(EndPanelExits::Exit exit) {
    currentPhase = Phase::Leaving;
    DisableAllButtons();
    EndPanelExits::Go(exit, InTutorialLevel());
}

void EndGamePanel::DisableAllButtons() {
    const Buttons b = buttons();
    for (const Ref<Button>& button :
         {b.reviveBtn, b.dontReviveBtn, b.doubleRewardsBtn, b.rewardDoubledBtn, b.noThanksBtn, b.getRewardBtn,
          b.continueBtn, b.mapBtn, b.shopBtn, b.restartBtn}) {
        if (button) button->interactable = false;
    }
}

}  // namespace ff
