#pragma once
// The gunner's animation states as the animator's "entryState", "swapState" and "state"
// parameters read them (values in order from 0).
namespace ff {

enum class PlayerEntryState { walk, run, jump, revive, jumpMinigun, reviveMinigun };

enum class WeaponSwapState {
    none,
    bazooka1,
    bazooka2,
    bazookaToMinigun1,
    bazookaToMinigun2,
    minigunToBazooka1,
    minigunToBazooka2,
};

enum class PlayerAnimState {
    idle,
    victory1,
    victory2,
    victory3,
    exit1,
    exit2,
    exit3,
    minigunIdle,
    victoryMinigun1,
    victoryMinigun2,
    victoryMinigun3,
    exitMinigun1,
    exitMinigun2,
    exitMinigun3,
};

}  // namespace ff
