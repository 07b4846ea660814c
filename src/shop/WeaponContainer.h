#pragma once
// A weapon slot of the shop screen: the weapon's projectile picture and its ammunition as a
// segmented bar (one bar picture per segment count). The default weapon (id 0) never leaves its
// slot, so its slot shows no remove button.
#include <vector>

#include "engine/time/Tween.h"
#include "src/progress/WeaponsManager.h"
#include "src/shop/ItemContainer.h"

namespace ff {

class WeaponContainer : public ItemContainer {
public:
    static constexpr float kFillSeconds = 0.3f;
    static constexpr float kMinigunPictureScale = 1.3f;

    std::vector<Ref<GameObject>> ammoBars;  // entry n - 1: the bar drawn with n segments
    std::vector<Ref<Image>> ammoFills;      // the fill of each bar (its child), index for index
    Ref<GameObject> removeBtnImage;         // the remove button's picture
    int ammoAmount = 0;                     // shots shown, at most the weapon's maxAmmo
    WeaponRef weapon;

    using ItemContainer::Equip;
    // Shows the weapon and its ammunition; doEquip also puts it into the first empty weapon slot
    // of the progress.
    void Equip(const WeaponRef& held, bool doEquip);
    // One more shot shown, up to maxAmmo; the stored ammunition is the buying card's to change.
    void IncreaseAmmo();
    // Takes the weapon out, except the default weapon.
    void UnequipItem();

    // The fill currently animated (the bar last refreshed); none before the first refresh.
    const Ref<Image>& CurrentFill() const { return currentFill; }

protected:
    void OnRemovePressed() override { UnequipItem(); }

private:
    void ShowWeapon();
    void RefreshAmmoFill(int segments);

    Ref<Image> currentFill;
    Tween fillTween;
};

}  // namespace ff
