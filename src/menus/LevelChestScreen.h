#pragma once
// What the level map's figure needs of the chest screen to open the level chest it stops at.
// The chest screen registers itself while it lives; while none does, the figure walks past
// waiting chests and they keep waiting.
#include "src/progress/RewardRecords.h"

namespace ff {

class LevelChestScreen {
public:
    virtual ~LevelChestScreen() = default;
    // Shows the chest of that row, its rewards rolled, with the doubling offer.
    virtual void OpenLevelChest(const LevelChest& row) = 0;
    // True once the player has opened the chest shown last.
    virtual bool LevelChestOpened() const = 0;
};

}  // namespace ff
