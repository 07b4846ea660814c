/*
 * Ties each rescuable actor to a constant script whose functions look up the registered
 * LevelRescueActors on every call. Nothing is cached, so while no provider is registered nobody is
 * waiting and removal does nothing.
 */
#include "src/level/RescueScript.h"

#include "src/level/LevelRescueActors.h"

namespace ff {

namespace {
LevelRescueActors* Actors() {
    return Provider<LevelRescueActors>::Current();
}

const RescueScript kShopKeeper{
    12.0f,
    [] { return Actors() && Actors()->ShopKeeperExists(); },
    [] {
        if (LevelRescueActors* actors = Actors()) actors->RemoveShopKeeper();
    },
};
// The mage's cut-scene needs its animation; without one the end-level button comes as usual.
const RescueScript kMage{
    10.5f,
    [] { return Actors() && Actors()->MageExists() && Actors()->MageAnimationSet(); },
    [] {
        if (LevelRescueActors* actors = Actors()) actors->RemoveMageObjects();
    },
};
}  // namespace

const RescueScript* RescueScript::Of(RescueActor actor) {
    switch (actor) {
        case RescueActor::ShopKeeper:
            return &kShopKeeper;
        case RescueActor::Mage:
            return &kMage;
        case RescueActor::None:
            break;
    }
    // A value outside the enum's cases also ends here, so callers must test for null.
    return nullptr;
}

}  // namespace ff
