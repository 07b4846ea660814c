#pragma once
// The equipment slots in the look the game builds them with: a framed box with the item's
// picture, a remove button in its corner, and per kind the ammunition bars (one per segment
// count, drawn with the weapon bar's gauges) or the mana-cost badge. Every slot starts empty.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/shop/ArmorContainer.h"
#include "src/shop/SkillContainer.h"
#include "src/shop/WeaponContainer.h"

namespace ff {

class Transform;

namespace ItemContainerLayout {

inline constexpr Vec2 kSlotSize{128, 128};
inline constexpr Vec2 kGaugeSize{104, 16};

// The ammunition bars of a weapon's button, one per segment count (1 to 7), all hidden, each a
// dark track with its fill (a child of its bar) under the weapon bar's segment frame, anchored
// at the bottom centre of parent and moved by offset.
void AddAmmoBars(Transform* parent, Vec2 offset, std::vector<Ref<GameObject>>& bars, std::vector<Ref<Image>>& fills);

// Each slot is anchored at a point of parent (0..1 on each axis) and moved by offset. The armour
// slot and the helmet slot are alike: the kind of their first Equip decides.
WeaponContainer* BuildWeaponSlot(const std::string& name, Transform* parent, Vec2 anchor, Vec2 offset);
ArmorContainer* BuildArmorSlot(const std::string& name, Transform* parent, Vec2 anchor, Vec2 offset);
SkillContainer* BuildSkillSlot(const std::string& name, Transform* parent, Vec2 anchor, Vec2 offset);

}  // namespace ItemContainerLayout
}  // namespace ff
