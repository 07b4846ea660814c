#pragma once
// The item description popups in the look the game builds them with: the popup frame with the
// item's name on its ribbon, a framed picture on the left (for a weapon with its projectile
// below) and the description on a panel on the right. Hidden until opened.
#include "engine/core/Transform.h"
#include "src/shop/ArmorDescriptionPopup.h"
#include "src/shop/SkillDescriptionPopup.h"
#include "src/shop/WeaponPopupDescription.h"

namespace ff::DescriptionPopupLayout {

WeaponPopupDescription* BuildWeaponDescription(Transform* canvas);
ArmorDescriptionPopup* BuildArmorDescription(Transform* canvas);
SkillDescriptionPopup* BuildSkillDescription(Transform* canvas);

}  // namespace ff::DescriptionPopupLayout
