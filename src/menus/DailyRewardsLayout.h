#pragma once
// Builds the daily calendar and the beginner chests popups on a canvas. Build inside a build
// scope, so every reference is set before the popups wake and wire their buttons.
#include "src/menus/ChestsPopup.h"
#include "src/menus/DailyRewardsPopup.h"

namespace ff::DailyRewardsLayout {

DailyRewardsPopup* BuildDailyRewards(Transform* canvas);
ChestsPopup* BuildBeginnerChests(Transform* canvas);

}  // namespace ff::DailyRewardsLayout
