#pragma once
// The extra-ammunition and extra-mana offers as the Level scene lays them out: a dimmed screen
// with a box of three tiles each, the shared not-enough-money popup and confirmation over them.
// The weapon slots of the HUD are given the ammunition offer. Build inside a build scope.
#include "src/level/LevelUI.h"
#include "src/level/PopupExtraAmmo.h"
#include "src/level/PopupExtraMana.h"

namespace ff {

class ExtraOffersLayout {
public:
    static constexpr int kSortingOrder = 16;  // over the HUD and the pause menu, under the end panel

    struct Offers {
        PopupExtraAmmo* ammo = nullptr;
        PopupExtraMana* mana = nullptr;
    };
    static Offers Build(const LevelUI& hud);
};

}  // namespace ff
