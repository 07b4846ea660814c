#pragma once
// The skills book as the Level scene lays it out in the HUD's bottom-right corner: the health and
// mana readouts, the book button, and above them the book's pages with three slots, the area a
// dragged skill is put back into, the tutorial hands and the empty book's speech box. Drawn with
// the art in assets/art/hud and the skill icons of the catalogue. Build inside a build scope.
#include "src/level/LevelUI.h"
#include "src/level/PopupExtraMana.h"
#include "src/level/SkillsUI.h"

namespace ff {

class SkillsBarLayout {
public:
    static SkillsUI* Build(const LevelUI& hud, PopupExtraMana* extraMana);
};

}  // namespace ff
