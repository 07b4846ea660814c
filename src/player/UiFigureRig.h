#pragma once
// The gunner drawn on an interface canvas (the end panel's figure, the level panel's loadout): a
// rig of joints and parts placed in the battle figure's own world units, scaled up to canvas
// units at the rig's root, with the player art of assets/art/player.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace ff::UiFigureRig {

inline constexpr float kUnitScale = 100.0f;  // canvas units per world unit of the rig

// A picture of the gunner's art (a name under assets/art/player/, none for empty) sized in world
// units, turning about the picture's pivot; it catches no touches.
Image* Part(const std::string& name, Transform* parent, Vec2 position, const std::string& art, Vec2 pivot);
// An empty joint of the rig.
Transform* Joint(const std::string& name, Transform* parent, Vec2 position);

}  // namespace ff::UiFigureRig
