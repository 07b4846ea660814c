#pragma once
// The battle HUD as the Level scene lays it out: header with the stage bar, star count, pause
// button, weapon bar, flow buttons with their hands, tutorial hints, cooldown texts and the
// currency display, drawn with the art in assets/art/hud. Its components (LevelUI, WeaponsUI,
// MoneyUIManager) get their references here and wake when the caller's build scope ends.
#include <string>

#include "src/level/LevelUI.h"

namespace ff {

class LevelHud {
public:
    static constexpr const char* kArtFolder = "assets/art/hud/";
    static constexpr int kSortingOrder = 10;  // over the world, under the curtain
    static constexpr int kMaxAmmoFrames = 7;  // a gauge frame per weapon maximum 1 to 7

    static LevelUI* Build();
    // A HUD picture by file name ("star.svg"); null (logged) when it cannot be read.
    static std::shared_ptr<Sprite> Art(const std::string& fileName);
};

}  // namespace ff
