#pragma once
// The main menu, scene 3.
#include <cstdint>

#include "src/frame/Singleton.h"
#include "src/menus/FreeGoldAdCooldown.h"

namespace ff {

class MainMenuController : public Singleton<MainMenuController> {
public:
    // Whole seconds since the last rewarded advertisement; every screen's cooldown starts from it.
    static int64_t SecondsSinceLastRewardedAd() { return FreeGoldAdCooldown::SecondsSinceLastRewardedAd(); }
};

}  // namespace ff
