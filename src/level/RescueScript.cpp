#include "src/level/RescueScript.h"

#include "src/level/LevelHooks.h"

namespace ff {

namespace {
const RescueScript kShopKeeper{
    12.0f,
    [] { return LevelHooks::Ask(LevelHooks::Get().shopKeeperExists); },
    [] { LevelHooks::Call(LevelHooks::Get().removeShopKeeper); },
};
// The mage's cut-scene needs its animation; without one the end-level button comes as usual.
const RescueScript kMage{
    10.5f,
    [] {
        return LevelHooks::Ask(LevelHooks::Get().mageExists) &&
               LevelHooks::Ask(LevelHooks::Get().mageAnimationSet);
    },
    [] { LevelHooks::Call(LevelHooks::Get().removeMageObjects); },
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
    return nullptr;
}

}  // namespace ff
