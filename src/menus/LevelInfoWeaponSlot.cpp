/*
 * Runs one weapon button of the loadout: its picture, ammunition bar, shot count and selected
 * look. Setup reads the weapon's stored shots once; after that the slot keeps its own counts, and
 * the caller that sells a shot must update the stored one too. Choose marks the slot, raises
 * switchWeapon so that the preview unselects the others, and then asks the preview to swap the
 * figure's weapon. Two counts are kept apart: ownedShots for the label and shownShots, limited to
 * the bar's segments.
 */
#include "src/menus/LevelInfoWeaponSlot.h"

#include <algorithm>
#include <string>

#include "src/frame/LocalizationText.h"
#include "src/frame/SoundManager.h"
#include "src/menus/LevelInfoPlayerUI.h"
#include "src/player/ItemSprites.h"
#include "src/progress/PlayerProgress.h"
#include "src/shop/AmmoBarFill.h"
#include "src/shop/ItemContainer.h"

namespace ff {

namespace {
constexpr float kPictureRasterScale = 2.0f;

// Holds its own reference and tests it after the wait, since the button may be gone by then.
Routine ReenableAfter(Ref<Button> button, float seconds) {
    co_await WaitForSeconds(seconds);
    if (button) button->interactable = true;
}
}  // namespace

LevelInfoWeaponSlot::LevelInfoWeaponSlot() {
    // ShakeWeapon invokes EndShake by this name, so the two strings must agree.
    BindMethod("EndShake", &LevelInfoWeaponSlot::EndShake);
}

void LevelInfoWeaponSlot::Start() {
    if (weaponBtn) clicked = weaponBtn->onClick.Subscribe([this] { Choose(); });
}

void LevelInfoWeaponSlot::Setup(const WeaponRef& shown, bool isSelected) {
    weapon = shown;
    if (!weapon) return;
    if (projectileImage) {
        if (auto picture = ItemSprites::Load(weapon->projectileImageRef, {0.5f, 0.5f}, kPictureRasterScale)) {
            projectileImage->sprite = picture;
            projectileImage->gameObject()->SetActive(true);
        }
        // The scale is set even if the picture failed to load, and a scale of 1 undoes a minigun's
        // from an earlier Setup.
        const float scale =
            weapon->projectileInPool == PooledObjectType::MiniGun_Bullet ? kMinigunPictureScale : 1.0f;
        projectileImage->transform()->SetLocalScale({scale, scale});
    }
    segments = weapon->maxAmmo;
    for (const Ref<GameObject>& bar : ammoHolders) {
        if (bar && bar->activeSelf()) bar->SetActive(false);
    }
    // There is one bar per magazine size: maxAmmo 5 picks index 4, and 0 falls back to index 0. A
    // size beyond the arrays gives no bar, and the fill is then skipped.
    const size_t index = static_cast<size_t>(std::max(0, segments - 1));
    currentBar = index < ammoHolders.size() ? ammoHolders[index] : nullptr;
    currentFill = index < ammoFills.size() ? ammoFills[index] : nullptr;
    if (currentBar) currentBar->SetActive(true);
    const PlayerProgress* progress = PlayerProgress::Instance();
    // Reading the count never makes the weapon owned.
    ownedShots = progress ? progress->WeaponAmmo(weapon).value_or(0) : 0;
    // With 5 segments and 8 owned shots the bar shows 5 while the label says 8.
    shownShots = std::min(segments, ownedShots);
    ShowOwnedShots();
    RefreshAmmoFill();
    if (isSelected) {
        if (selectedOverlay) selectedOverlay->SetActive(true);
        if (backgroundImage) backgroundImage->sprite = selectedSprite;
    }
    freeProjectiles = progress && progress->FreeProjectiles();
}

void LevelInfoWeaponSlot::ShowOwnedShots() {
    if (!ammoAmountText || !weapon) return;
    // The weapon with id 0 shows the word for a full supply in place of a number.
    if (weapon->id == 0) {
        LocalizationText::SetLocalizedText("00000047", "Max", ammoAmountText.Get(), false, true);
    } else {
        ammoAmountText->text = std::to_string(ownedShots);
    }
}

void LevelInfoWeaponSlot::RefreshAmmoFill() {
    const float target = AmmoBarFill::Target(shownShots, segments);
    if (currentFill) {
        Ref<Image> fill = currentFill;
        // Ends the running tween first, so that two of them never write the same fill. The new one
        // starts from the fill's present amount.
        fillTween.Kill();
        fillTween = Tweens::To(
            gameObject(), [fill] { return fill ? fill->fillAmount : 0.0f; },
            [fill](float value) {
                if (fill) fill->fillAmount = value;
            },
            target, kFillSeconds);
    }
    // Only turns the mark on; IncreaseAmmo turns it off.
    if (target == 0.0f && exclamationMark) exclamationMark->SetActive(true);
}

void LevelInfoWeaponSlot::LockButton(float seconds) {
    if (!weaponBtn) return;
    weaponBtn->interactable = false;
    // A newer lock must not be ended by an older one's wait.
    StopCoroutine(lock);
    lock = StartCoroutine(ReenableAfter(weaponBtn, seconds));
}

void LevelInfoWeaponSlot::SlideTab(float to) {
    if (!ammoQuantityRect) return;
    Ref<RectTransform> tab = ammoQuantityRect;
    tabTween.Kill();
    tabTween = Tweens::To(
        gameObject(), [tab] { return tab ? tab->offsetMin().x : 0.0f; },
        [tab](float value) {
            if (!tab) return;
            const float whole = static_cast<float>(static_cast<int>(value));
            // Equal values on both offsets move the tab without resizing it.
            tab->SetOffsetMin({whole, 0.0f});
            tab->SetOffsetMax({whole, 0.0f});
        },
        to, kTabSlideSeconds);
}

void LevelInfoWeaponSlot::Choose() {
    // Comes before the checks, so a click on the slot already chosen still locks the button
    // briefly but changes nothing else.
    LockButton(kChooseLockSeconds);
    if (IsSelected() || !weapon) return;
    if (selectedOverlay) selectedOverlay->SetActive(true);
    if (backgroundImage) backgroundImage->sprite = selectedSprite;
    LevelInfoPlayerUI* preview = LevelInfoPlayerUI::Instance();
    // With free projectiles there is nothing to count or sell, so neither the tab nor the buy
    // button appears.
    if (!freeProjectiles) {
        if (ammoQuantityRect) ammoQuantityRect->transform()->parent()->gameObject()->SetActive(true);
        SlideTab(kTabSlide);
        if (preview) preview->SetupBuyAmmoBtn(weapon);
    }
    // Raised before ChangeWeapon, so the other slots are unselected by the time the swap starts.
    switchWeapon.Raise();
    if (preview) preview->ChangeWeapon(weapon);
}

void LevelInfoWeaponSlot::UnselectWeapon() {
    LockButton(kUnselectLockSeconds);
    if (!freeProjectiles && ammoQuantityRect) {
        // Without this a slide still running would go on writing the offsets after they are reset
        // below.
        tabTween.Kill();
        ammoQuantityRect->transform()->parent()->gameObject()->SetActive(false);
        ammoQuantityRect->SetOffsetMin({0.0f, 0.0f});
        ammoQuantityRect->SetOffsetMax({0.0f, 0.0f});
    }
    if (backgroundImage) backgroundImage->sprite = unselectedSprite;
    if (selectedOverlay) selectedOverlay->SetActive(false);
}

void LevelInfoWeaponSlot::EnableButton() {
    // For the chosen slot the figure's weapon is set again without a pose, and the button is left
    // as it is.
    if (IsSelected()) {
        if (LevelInfoPlayerUI* preview = LevelInfoPlayerUI::Instance()) preview->ForceSetWeapon(weapon);
    } else if (weaponBtn) {
        weaponBtn->interactable = true;
    }
}

void LevelInfoWeaponSlot::IncreaseAmmo() {
    if (freeProjectiles || !weapon) return;
    if (exclamationMark) exclamationMark->SetActive(false);
    // With maxAmmo 3, 3 shown and 7 owned, the bar stays full and only the label rises to 8.
    if (shownShots < weapon->maxAmmo) {
        shownShots += 1;
        RefreshAmmoFill();
    }
    // The count stops at kUnlimitedAmmo and does not grow past it.
    if (ownedShots < PlayerProgress::kUnlimitedAmmo) ownedShots += 1;
    ShowOwnedShots();
}

void LevelInfoWeaponSlot::ShakeWeapon(const WeaponRef& refused) {
    // Every slot is asked, and only the one holding the refused weapon reacts. While it shakes,
    // further calls are ignored, so sound and motion do not pile up.
    if (!weapon || refused != weapon || isShaking) return;
    SoundManager::PlayIfPresent(AudioEventType::Out_Of_Ammo);
    isShaking = true;
    ItemContainer::PlayShakeMotion(transform());
    Invoke("EndShake", ItemContainer::kShakeGuardSeconds);
}

}  // namespace ff
