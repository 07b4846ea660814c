#pragma once
// The level panel's loadout in the look the game builds it with: the gunner on its base with
// three hand groups, the weapon buttons in the weapon bar's look with the ammunition bars and a
// sliding shot-count tab, the skill buttons, the shop button with its new-items mark, the buy
// button (hidden until a weapon is chosen) and the not-enough-money popup on popupCanvas.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "src/menus/LevelInfoPlayerUI.h"

namespace ff::LevelInfoPlayerUILayout {

inline constexpr Vec2 kSize{600, 440};

// Anchored at the centre of parent and moved by offset.
LevelInfoPlayerUI* Build(Transform* parent, Vec2 offset, Transform* popupCanvas);

}  // namespace ff::LevelInfoPlayerUILayout
