#pragma once
// What one chest holds once it is rolled: the amounts drawn from its ranges, the tiles the chest
// screen flies out of it, and the grant that adds it all to the player's progress. The roll and
// the grant are apart so a doubling grants the very same amounts again.
#include <array>
#include <cstdint>
#include <vector>

#include "src/progress/RewardsManager.h"

namespace ff {

class PlayerProgress;

class ChestRoll {
public:
    static constexpr int kTileCount = 5;  // tiles of the chest screen
    static constexpr int kAmmoSlots = RewardsManager::kMaxChestAmmoRewards;
    static constexpr int kNoItem = -1;

    // One uniform draw from min (included) to max (excluded), rounded down to a multiple of the
    // step when the step is at least 1.
    static int RollGold(const ChestRewards& chest);
    static int RollGems(const ChestRewards& chest);
    static int RollAmmo(const ChestRewards& chest);
    // Both ends of every range doubled, no rounding steps, the same items.
    static ChestRewards Doubled(const ChestRewards& chest);

    struct Tile {
        RewardType type = RewardType::Gold;
        int amount = 0;
        int weaponId = kNoItem;
        int armorId = kNoItem;
    };
    struct AmmoGrant {
        int weaponId = kNoItem;
        int amount = 0;
    };
    struct Grant {
        int64_t gold = 0;
        int64_t gems = 0;
        std::array<AmmoGrant, kAmmoSlots> ammo{};
        int armorId = kNoItem;
        int helmetId = kNoItem;
    };
    struct Opening {
        std::vector<Tile> tiles;  // at most kTileCount; a reward past them is granted unseen
        Grant grant;
    };

    // Rolls the chest against what the player owns. An ammunition grant with no weapon to draw
    // and an armour already owned turn into gold (the armour's price).
    static Opening Roll(const ChestRewards& chest, const PlayerProgress& progress);
    // Adds the grant to the progress (through the scene's money display when there is one) and
    // writes the save at once, so leaving during the opening loses nothing.
    static void Apply(const Grant& grant, PlayerProgress& progress);
};

}  // namespace ff
