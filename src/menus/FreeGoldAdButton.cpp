/*
 * Gives gold for watching a rewarded video, then locks the button for a cooldown. Start takes up a
 * cooldown from the time since the last rewarded ad; a rewarded video pays the gold and starts a
 * new one through ActivateAdTimer. Update counts down and writes the timer texts until EndCooldown
 * brings in the ready text and unlocks the button.
 */
#include "src/menus/FreeGoldAdButton.h"

#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/SoundManager.h"
#include "src/menus/UIEffects.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AdsManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

void FreeGoldAdButton::Start() {
    cooldown.SetUp(FreeGoldAdCooldown::SecondsSinceLastRewardedAd());
    if (cooldown.running()) SetButtonInteractable(false);
    if (adsBtn) click = adsBtn->onClick.Subscribe([this] { OnClick(); });
    // Losing focus counts as a pause, hence the negation.
    focus = Application::focusChanged.Subscribe([this](bool focused) { OnApplicationPause(!focused); });
}

void FreeGoldAdButton::Update() {
    Countdown();
    look.Update({adsBtn});
}

void FreeGoldAdButton::OnClick() {
    if (clickSound) SoundManager::PlayButtonClick();
    // The video may end after this button has gone, so the callback holds a Ref and tests it.
    Ref<FreeGoldAdButton> self(this);
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->OnAdWatched(rewarded);
    });
}

void FreeGoldAdButton::OnAdWatched(bool rewarded) {
    if (!rewarded) return;
    if (rewardEvent) rewardEvent();
    // The free gold goes through the scene's currency display, the one path for balance changes.
    if (MoneyUIManager* money = MoneyUIManager::Instance()) money->IncreaseGold(kFreeGold, false, false);
    ActivateAdTimer();
}

void FreeGoldAdButton::ActivateAdTimer() {
    Storage::SetString(SaveKeys::AdTimer, Clock::TicksText(Clock::NowTicks()));
    cooldown.Start();
    SetButtonInteractable(false);
}

// Acts only when the two values differ: an unlock with no cooldown, or a lock during one. An
// unlock during a cooldown is ignored, so the screen cannot cut it short.
void FreeGoldAdButton::FollowScreenButtons(bool interactable) {
    if (interactable != cooldown.running()) SetButtonInteractable(interactable);
}

void FreeGoldAdButton::Countdown() {
    if (!cooldown.running()) return;
    // The flags let a text scale in once per cooldown, not on every frame. The third text has its
    // own, as the free supply may be collected midway.
    if (!textsShown) {
        textsShown = true;
        ScaleIn(0, true);
        ScaleIn(1, false);
    }
    const bool supply = collectedFreeSupply && collectedFreeSupply();
    if (supply && !supplyTextShown) {
        supplyTextShown = true;
        ScaleIn(2, false);
    }
    if (cooldown.Tick(Time::deltaTime())) {
        EndCooldown();
        return;
    }
    const std::string text = FreeGoldAdCooldown::CountdownText(cooldown.secondsLeft());
    for (size_t i = 0; i < timerTexts.size(); ++i) {
        if (i == 2 && !supply) continue;
        if (timerTexts[i]) timerTexts[i]->text = text;
    }
}

// The text is shrunk to nothing first and grows only from the font callback, so the change of font
// is not seen.
void FreeGoldAdButton::ScaleIn(size_t index, bool black) {
    Ref<Text> text = timerTexts[index];
    if (!text) return;
    text->transform()->SetLocalScale({0.0f, 0.0f});
    LocalizationText::SetLatinFont(text.Get(), black, [text] {
        if (text) Tweens::Scale(text->transform(), Vec2{1.0f, 1.0f}, kTextScaleInSeconds);
    });
}

// Clearing the flags lets the next cooldown scale its texts in again. The unlock waits for the
// label's closing transition, or comes at once without a label.
void FreeGoldAdButton::EndCooldown() {
    textsShown = false;
    supplyTextShown = false;
    resetTimer.Raise();
    Ref<Text> label = timerTexts[0];
    if (!label) {
        SetButtonInteractable(true);
        return;
    }
    Ref<FreeGoldAdButton> self(this);
    UIEffects::PanelCloseTransition(label->gameObject(), kTextTransitionSpeed, 0.0f, [self, label] {
        if (!self || !label) return;
        // A cooldown started meanwhile keeps the button locked.
        if (!self->cooldown.running()) self->SetButtonInteractable(true);
        LocalizationText::SetLocalizedText(self->readyTextId, self->readyTextDefault, label.Get(), true, true);
        UIEffects::PanelOpenTransition(label->gameObject(), kTextTransitionSpeed);
    });
}

void FreeGoldAdButton::OnApplicationPause(bool paused) {
    if (paused) {
        cooldown.Pause();
        return;
    }
    // Time away is accounted for on return, and a cooldown that ran out meanwhile ends here.
    if (cooldown.Resume(FreeGoldAdCooldown::SecondsAway())) EndCooldown();
}

void FreeGoldAdButton::SetButtonInteractable(bool interactable) {
    if (adsBtn) adsBtn->interactable = interactable;
}

}  // namespace ff
