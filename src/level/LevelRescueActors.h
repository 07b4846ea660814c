#pragma once
// The caged actors the rescue scripts free: the shopkeeper of level 3 and the mage of level 16.
// The defaults are the answers of actors that are absent, so a stand-in overrides only what it is
// about.
#include "src/level/Provider.h"

namespace ff {

class LevelRescueActors {
public:
    virtual ~LevelRescueActors() = default;
    virtual bool ShopKeeperExists() const { return false; }
    virtual bool ShopKeeperActive() const { return false; }
    virtual void FreeShopKeeper() {}
    virtual void RemoveShopKeeper() {}  // destroys the shopkeeper's object
    virtual bool MageExists() const { return false; }
    virtual bool MageAnimationSet() const { return false; }  // its cut-scene is ready
    virtual void RemoveMageObjects() {}
};

}  // namespace ff
