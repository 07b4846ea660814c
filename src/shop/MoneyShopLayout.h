#pragma once
// Builds the money shop popup with its gold offers and confirmation, and the reward popup on a
// canvas of its own. Build inside a build scope, so every reference is set before they wake.
#include "src/menus/RewardContainer.h"
#include "src/shop/AdRewardsController.h"
#include "src/shop/CrystalsMenuController.h"

namespace ff::MoneyShopLayout {

inline constexpr int kGoldOfferTiles = 6;  // in a grid of three by two

CrystalsMenuController* BuildMoneyShop(Transform* canvas);
// The reward popup and its tile; tileOut receives the tile so the caller can link it.
AdRewardsController* BuildRewardPopup(Transform* canvas, RewardContainer** tileOut);

}  // namespace ff::MoneyShopLayout
