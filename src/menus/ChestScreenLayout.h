#pragma once
// Builds the chest screen on a canvas of its own above a scene's menus: the dimmed backdrop, the
// four chest looks with their lids, the five reward tiles, the tap hint and the buttons. Build
// inside a build scope, so every reference is set before the screen wakes and wires them.
#include "src/menus/ChestMenuController.h"

namespace ff::ChestScreenLayout {

inline constexpr int kCanvasOrder = 900;  // above the scene's menus and money display
inline constexpr const char* kArtFolder = "chests/";

ChestMenuController* Build();
// A reward tile with its frame, picture, shadow and amount, hidden until filled.
RewardContainer* BuildTile(const std::string& name, Transform* parent, Vec2 anchor);

}  // namespace ff::ChestScreenLayout
