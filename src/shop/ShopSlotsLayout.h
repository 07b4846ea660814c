#pragma once
// The shop's side panels, one per item kind, each holding that kind's equipment slots: three
// weapon slots with their ammunition bars, the helmet and body-armour slots, three skill slots.
// The panels start hidden beyond the screen's left edge and slide in by their width.
#include <array>

#include "engine/core/Transform.h"
#include "src/shop/ShopManager.h"

namespace ff::ShopSlotsLayout {

inline constexpr float kPanelWidth = 220.0f;  // canvas units; the slide's full offset

// Builds the three side panels under parent and fills the manager's slot fields; returns the
// panels in the order weapons, armours, skills.
std::array<GameObject*, 3> Build(ShopManager& manager, Transform* parent);

}  // namespace ff::ShopSlotsLayout
