/*
 * Shows, moves and spends the offer buttons while the caller supplies what a popup's buttons do.
 * Two records keep an offer from being granted twice: a flag for the doubling, and the button's
 * own interactable state for each extra. Start has to run before an extra is taken or shifted,
 * because the groups that hide and move are looked up there.
 */
#include "src/level/EndPanelOffers.h"

#include <string>
#include <utility>

#include "src/level/EndPanelRects.h"
#include "src/menus/UIEffects.h"

namespace ff {

namespace {
using EndPanelRects::Displace;
using EndPanelRects::RectOf;
constexpr Vec2 kExtraGoldShift{20, 0};
constexpr Vec2 kGemsGroupAfterGold{-145, 0};
constexpr Vec2 kGoldGroupAfterGems{200, 0};
constexpr float kDoubleButtonRise = 0.7f;

// The group of an offer is the direct parent of its button; null when the button, its parent or
// the parent's rectangle is absent.
RectTransform* ParentRect(const Ref<Button>& button) {
    if (!button) return nullptr;
    Transform* parent = button->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Tests the button's own flag, not its parents', and a missing button counts as not shown.
bool IsActive(const Ref<Button>& button) {
    return button && button->gameObject()->activeSelf();
}

void SetActive(const Ref<Button>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

void Open(const Ref<Button>& button) {
    if (button) UIEffects::PanelOpenTransition(button->gameObject(), 1, 0.0f);
}
}  // namespace

void EndPanelOffers::Start() {
    extraGoldGroup = ParentRect(refs.increaseCoinBtn);
    extraGemsGroup = ParentRect(refs.increaseGemsBtn);
}

void EndPanelOffers::ShowExtraAmounts(const LevelReward& row) {
    if (refs.increaseCoinValue) refs.increaseCoinValue->text = "+" + std::to_string(row.ExtraGold);
    if (refs.increaseGemsValue) refs.increaseGemsValue->text = "+" + std::to_string(row.ExtraGems);
}

void EndPanelOffers::ShiftExtraGold() {
    Displace(extraGoldGroup.Get(), kExtraGoldShift);
}

void EndPanelOffers::OpenDouble() {
    Open(refs.doubleRewardsBtn);
}

void EndPanelOffers::OpenNoThanks() {
    Open(refs.noThanksBtn);
}

bool EndPanelOffers::DoubleShown() const {
    return IsActive(refs.doubleRewardsBtn);
}

bool EndPanelOffers::NoThanksShown() const {
    return IsActive(refs.noThanksBtn);
}

// ---- doubling ----

void EndPanelOffers::SpendDouble() {
    // Collect appears only where no-thanks was showing, so that test has to come before no-thanks
    // is hidden.
    SetActive(refs.doubleRewardsBtn, false);
    SetActive(refs.rewardDoubledBtn, true);
    if (IsActive(refs.noThanksBtn)) SetActive(refs.getRewardBtn, true);
    SetActive(refs.noThanksBtn, false);
}

bool EndPanelOffers::OpenDoublePopup(const Action& pay) {
    if (!refs.doublePopup) return false;
    refs.doublePopup->OpenPopup(true, nullptr);
    // Payment hangs on the popup's two buttons, not on the completion callback, which is null.
    // Both buttons carry the same action, so the payer needs MarkDoubled to let only the first one
    // through.
    ListenToPopup(refs.doublePopup, pay);
    return true;
}

bool EndPanelOffers::MarkDoubled() {
    // The exchange sets the flag and returns its old value in one step: the first call sees false
    // and goes on, later ones see true and leave.
    if (std::exchange(rewardDoubled, true)) return false;
    popupListeners.clear();
    return true;
}

// ---- extra gold and gems ----

// Each offer is granted once: its button stops taking taps, its group hides and the other moves
// into the room left.
bool EndPanelOffers::TakeExtra(bool gold) {
    const Ref<Button>& button = gold ? refs.increaseCoinBtn : refs.increaseGemsBtn;
    if (!button || !button->interactable) return false;
    button->interactable = false;
    RectTransform* own = (gold ? extraGoldGroup : extraGemsGroup).Get();
    RectTransform* other = (gold ? extraGemsGroup : extraGoldGroup).Get();
    if (own) own->gameObject()->SetActive(false);
    // Displace sets a position and does not add to one, so gold taken first puts gems at -145, and
    // gems taken first put gold at 200 even if ShiftExtraGold had set it to 20. When the second
    // extra is taken the first is already hidden and stays put.
    if (other && other->gameObject()->activeSelf())
        Displace(other, gold ? kGemsGroupAfterGold : kGoldGroupAfterGems);
    return true;
}

bool EndPanelOffers::OpenExtraPopup(bool gold, int amount, const Action& grant) {
    if (!refs.rewardIncreasedPopup) return false;
    refs.rewardIncreasedPopup->OpenPopup(gold, amount, false, nullptr);
    // One popup serves both gold and gems, so the earlier action is dropped before the new one is
    // hung on the same buttons.
    popupListeners.clear();
    ListenToPopup(refs.rewardIncreasedPopup, grant);
    return true;
}

void EndPanelOffers::ListenToPopup(const Ref<OkPopup>& popup, const Action& action) {
    for (const Ref<Button>& button : {popup->okBtn, popup->closeBtn}) {
        if (button) popupListeners.push_back(button->onClick.Subscribe(action));
    }
}

// ---- after the reward is taken ----

void EndPanelOffers::OpenExtraGroups(bool withGems) {
    if (withGems) UIEffects::PanelOpenTransition(refs.doubleGemsBtnGroup.Get(), 1, 0.0f);
    UIEffects::PanelOpenTransition(refs.doubleCoinsBtnGroup.Get(), 1, 0.0f);
}

void EndPanelOffers::Raise(float v) {
    // Both looks get the same offset, so swapping one for the other causes no jump; v = 100 puts
    // them at 70.
    Displace(RectOf(refs.doubleRewardsBtn), {0.0f, kDoubleButtonRise * v});
    Displace(RectOf(refs.rewardDoubledBtn), {0.0f, kDoubleButtonRise * v});
}

void EndPanelOffers::HideChoices() {
    SetActive(refs.noThanksBtn, false);
    SetActive(refs.getRewardBtn, false);
}

}  // namespace ff
