#pragma once
// The pause menu as the Level scene lays it out: a dimmed screen over the HUD with the music and
// sound switches and the map, restart and resume buttons, drawn with the art in assets/art/pause
// and the end panel's icons. The HUD's pause button opens it.
#include "src/level/LevelUI.h"
#include "src/level/PauseMenuController.h"

namespace ff {

class PauseMenuLayout {
public:
    static constexpr const char* kArtFolder = "assets/art/pause/";
    static constexpr int kSortingOrder = 15;  // over the HUD, under the end panel and the curtain

    static PauseMenuController* Build(const LevelUI& hud);
};

}  // namespace ff
