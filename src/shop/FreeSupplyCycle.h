#pragma once
// The money shop's supply cycle over its stored keys and a clock passed in: seven entries taken
// one after the other, the first of each calendar day free and every further one for a rewarded
// advertisement. An ammunition entry keeps the weapon drawn for it until it is taken; a player
// with one weapon skips ammunition entries, and one found at the stored index pays its amount in
// gold instead. The stored index is clamped to the table; a clock set back never makes a second
// supply of the day free.
#include <cstdint>
#include <optional>
#include <vector>

#include "src/progress/RewardRecords.h"

namespace ff {

class PlayerProgress;

class FreeSupplyCycle {
public:
    static constexpr int kNoWeapon = -1;

    struct Supply {
        int index = 0;  // position in the table
        RewardType type = RewardType::Gold;
        int amount = 0;
        int weaponId = kNoWeapon;  // the weapon of an ammunition entry
    };

    // The entry at the stored index as it will be granted; draws and stores the weapon of an
    // ammunition entry the first time. None for an empty table.
    static std::optional<Supply> Current(const std::vector<AdReward>& table, const PlayerProgress& progress);
    // A supply was taken on this calendar day (or on a later one, when the clock was set back).
    static bool CollectedToday(int64_t nowTicks);
    // Takes the current entry: advances the index, marks the day and gives what to grant.
    static std::optional<Supply> Take(const std::vector<AdReward>& table, const PlayerProgress& progress,
                                      int64_t nowTicks);
    // The index after one taken, skipping an ammunition entry when the player owns one weapon.
    static int NextIndex(const std::vector<AdReward>& table, int index, size_t ownedWeapons);
};

}  // namespace ff
