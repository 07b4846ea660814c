#pragma once
// The money shop and the extra-ammunition offer as the level interface and the weapon slots open
// them. The defaults are the answers of offers that are absent, so a stand-in overrides only what
// it is about.
#include "src/level/Provider.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class LevelShopOffers {
public:
    virtual ~LevelShopOffers() = default;
    virtual void OpenCrystalsShop() {}
    virtual bool CollectedFreeSupply() const { return false; }
    // The weapon slot's offer of more rounds of that weapon.
    virtual void OpenExtraAmmo(const WeaponRef& /*weapon*/) {}
};

}  // namespace ff
