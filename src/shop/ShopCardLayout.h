#pragma once
// The card templates of the shop's item grids: a frame with the item's name and picture, the
// lock and premium decorations, and one row of buttons of which the card shows the ones its offer
// needs. Cards are placed on a fixed grid in their content, which grows to hold them.
#include "engine/core/Transform.h"
#include "src/shop/ArmorElement.h"
#include "src/shop/SkillElement.h"
#include "src/shop/WeaponElement.h"

namespace ff::ShopCardLayout {

inline constexpr Vec2 kCardSize{236, 300};
inline constexpr float kSpacing = 16.0f;
inline constexpr int kColumns = 3;

WeaponElement* BuildWeaponCard(Transform* content);
ArmorElement* BuildArmorCard(Transform* content);
SkillElement* BuildSkillCard(Transform* content);
// The spacer after a grid's last card, so the last row scrolls clear of the panel's edge.
void AddSpacer(Transform* content);

}  // namespace ff::ShopCardLayout
