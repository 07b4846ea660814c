#pragma once
// The description popup of a weapon: besides the item popup's texts and picture, the weapon's
// part drawn over the hand and its projectile (the minigun's bullets larger and turned).
#include "src/shop/PopUpItemDescription.h"

namespace ff {

class WeaponPopupDescription : public PopUpItemDescription {
public:
    static constexpr float kMinigunProjectileScale = 1.3f;
    static constexpr float kMinigunProjectileDegrees = 28.0f;

    Ref<Image> secondaryItemImage;
    Ref<Image> projectileImage;

    void Setup(const ItemRef& item) override;
};

}  // namespace ff
