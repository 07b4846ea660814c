/*
 * Fills in the two extra pictures of a weapon and then hands the item to the base popup for the
 * rest; an item that is no weapon goes straight to the base popup.
 */
#include "src/shop/WeaponPopupDescription.h"

#include "src/player/ItemSprites.h"
#include "src/progress/Weapon.h"

namespace ff {

void WeaponPopupDescription::Setup(const ItemRef& item) {
    const auto* weapon = dynamic_cast<const Weapon*>(item.get());
    if (weapon) {
        if (secondaryItemImage) {
            std::shared_ptr<Sprite> secondary = ItemSprites::Load(weapon->secondaryImageRef, {0.5f, 0.5f}, kPictureRasterScale);
            if (secondary) secondaryItemImage->sprite = secondary;
            // With no sprite loaded the object is hidden, so a popup opened for one weapon does
            // not keep showing the part of the weapon before it.
            secondaryItemImage->gameObject()->SetActive(secondary != nullptr);
        }
        if (projectileImage) {
            if (auto projectile = ItemSprites::Load(weapon->projectileImageRef, {0.5f, 0.5f}, kPictureRasterScale)) projectileImage->sprite = projectile;
            const bool minigun = weapon->projectileInPool == PooledObjectType::MiniGun_Bullet;
            const float scale = minigun ? kMinigunProjectileScale : 1.0f;
            projectileImage->transform()->SetLocalScale({scale, scale});
            projectileImage->transform()->SetLocalRotation(minigun ? kMinigunProjectileDegrees : 0.0f);
        }
    }
    PopUpItemDescription::Setup(item);
}

}  // namespace ff
