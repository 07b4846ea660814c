/*
 * Shows a weapon in a slot, with its ammunition as a bar of one segment per shot it can hold.
 * ShowWeapon turns on the bar that fits maxAmmo and reads the count, and RefreshAmmoFill leads the
 * fill there by a tween. Unequipping undoes the look first, then tells the listeners and the
 * progress.
 */
#include "src/shop/WeaponContainer.h"

#include <algorithm>

#include "src/frame/SoundManager.h"
#include "src/player/ItemSprites.h"
#include "src/progress/PlayerProgress.h"
#include "src/shop/AmmoBarFill.h"

namespace ff {

namespace {
template <class T>
const Ref<T>* Entry(const std::vector<Ref<T>>& list, int index) {
    // Gives null for an index outside the list, such as the -1 that comes from a maxAmmo of 0 or a
    // weapon with more shots than there are bars.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

// The count is cut to what the bar can show: 12 stored shots with a maxAmmo of 8 give 8. Free
// projectiles show a full bar whatever is stored.
int ShownShots(const Weapon& weapon, const WeaponRef& held) {
    const PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return 0;
    if (progress->FreeProjectiles()) return weapon.maxAmmo;
    // Reading the count never makes the weapon owned: a weapon not owned shows an empty bar.
    return std::min(weapon.maxAmmo, progress->WeaponAmmo(held).value_or(0));
}
}  // namespace

void WeaponContainer::Equip(const WeaponRef& held, bool doEquip) {
    if (!held) return;
    ItemContainer::Equip(held);
    weapon = held;
    // The equipment is written before the picture so that leaving the screen at once keeps it.
    if (doEquip) {
        if (PlayerProgress* progress = PlayerProgress::Instance()) progress->EquipWeapon(weapon);
    }
    ShowWeapon();
}

void WeaponContainer::ShowWeapon() {
    if (itemImage) {
        if (auto picture = ItemSprites::Load(weapon->projectileImageRef, {0.5f, 0.5f}, kPictureRasterScale)) itemImage->sprite = picture;
        const float scale =
            weapon->projectileInPool == PooledObjectType::MiniGun_Bullet ? kMinigunPictureScale : 1.0f;
        itemImage->transform()->SetLocalScale({scale, scale});
    }
    if (const Ref<GameObject>* bar = Entry(ammoBars, weapon->maxAmmo - 1); bar && *bar) (*bar)->SetActive(true);
    ammoAmount = ShownShots(*weapon, weapon);
    if (weapon->id == 0 && removeBtnImage) removeBtnImage->SetActive(false);
    RefreshAmmoFill(weapon->maxAmmo);
}

void WeaponContainer::RefreshAmmoFill(int segments) {
    if (!weapon) return;
    const Ref<Image>* fill = Entry(ammoFills, segments - 1);
    if (!fill || !*fill) return;
    // Remembered so that UnequipItem can empty the same image the tween was filling.
    currentFill = *fill;
    fillTween.Kill();
    Ref<Image> image = currentFill;
    fillTween = Tweens::To(
        gameObject(), [image] { return image ? image->fillAmount : 0.0f; },
        [image](float value) {
            if (image) image->fillAmount = value;
        },
        AmmoBarFill::Target(ammoAmount, segments), kFillSeconds);
}

void WeaponContainer::IncreaseAmmo() {
    if (!weapon || ammoAmount >= weapon->maxAmmo) return;
    ammoAmount += 1;
    for (size_t i = 0; i < ammoFills.size() && i < ammoBars.size(); ++i) {
        // The active bar tells the segment count: entry 4 being active means a bar of 5 segments.
        if (ammoBars[i] && ammoBars[i]->activeSelf()) {
            RefreshAmmoFill(static_cast<int>(i) + 1);
            return;
        }
    }
}

void WeaponContainer::UnequipItem() {
    if (!weapon || weapon->id == 0) return;
    DisableButtonFor(removeBtn.Get(), kRemoveLockSeconds);
    ClearItem();
    SoundManager::PlayIfPresent(weapon->equipSound);
    for (const Ref<GameObject>& bar : ammoBars) {
        if (bar && bar->activeSelf()) bar->SetActive(false);
    }
    // The tween has to end before the fill is set to 0, or its next step would write over the
    // zero.
    fillTween.Kill();
    if (currentFill) currentFill->fillAmount = 0.0f;
    const WeaponRef taken = weapon;
    // Listeners run while weapon is still set and before the progress drops it, so a listener that
    // asks the progress can still find it equipped.
    unequipEvent.Raise(taken);
    if (PlayerProgress* progress = PlayerProgress::Instance()) progress->UnequipWeapon(taken);
    weapon = nullptr;
}

}  // namespace ff
