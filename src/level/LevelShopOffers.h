#pragma once
// The money shop as the level interface opens it. The defaults are the answers of a shop that is
// absent, so a stand-in overrides only what it is about.
#include "src/level/Provider.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class LevelShopOffers {
public:
    virtual ~LevelShopOffers() = default;
    virtual void OpenCrystalsShop() {}
    virtual bool CollectedFreeSupply() const { return false; }
};

}  // namespace ff
