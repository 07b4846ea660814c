#pragma once
// A weapon card: besides the base card it shows the shots given with the weapon, the shots owned
// with a button that buys one more shot for gold, and the weapon's projectile and held pictures.
// The default weapon (id 0) is always owned, shoots without limit and offers no button.
#include <vector>

#include "src/progress/WeaponsManager.h"
#include "src/shop/ShopElement.h"

namespace ff {

class WeaponElement : public ShopElement {
public:
    static constexpr int kFreeProjectilesAmmo = 9'999'999;  // stored when projectiles cost nothing
    static constexpr float kMinigunProjectileScale = 1.3f;
    static constexpr float kMinigunProjectileDegrees = 28.0f;

    Ref<Text> ammoGiftText;
    Ref<Text> ammoQuantityText;  // its parent is the shots badge
    std::vector<Ref<GameObject>> infAmmoObjs;
    Ref<Image> projectileImage;
    Ref<Image> rearImage;
    Ref<Button> buyAmmoBtn;
    Ref<Text> ammoPriceText;

    int ShownAmmo() const { return shownAmmo; }

    void Awake() override;
    void Setup(const GameItemRef& shown, RectTransform* viewport) override;
    void ShowInfo() override;
    void Preview() override;
    bool Equip() override;
    void OnUnequipButton() override;
    void BuyAmmo();

protected:
    void ShowOwned() override;
    void ShowForSale() override;
    void ShowLocked() override;
    void OnBought() override;
    void OnUnlocked() override;
    void OnInstantBought() override;
    void WireKindListeners() override;

private:
    void ShowAmmoGift();
    void ShowQuantity(int shots);
    void GiveBoughtWeapon();
    void ApplyFreeProjectiles();
    std::vector<Ref<Image>> GreyPictures() const;

    WeaponRef weapon;
    int shownAmmo = 0;
    bool freeProjectiles = false;
    Subscription buyAmmoClicked;
    std::vector<Subscription> slotListeners;
};

}  // namespace ff
