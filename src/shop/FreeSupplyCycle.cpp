/*
 * Works out the supply on offer from stored values alone: nothing is kept in memory, so each call
 * reads the index, the drawn weapon and the last day again. Current gives the entry and may store
 * a weapon draw; Take starts from Current, so it grants what was last shown while the table, the
 * inventory and the stored values stay the same. Take does not ask CollectedToday, so that
 * decision stays with its caller.
 */
#include "src/shop/FreeSupplyCycle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
// Needs a table with entries: for an empty one the upper bound would be -1, below the lower, which
// std::clamp does not allow. Current returns before this call in that case. With seven entries a
// stored 9 is read as 6.
int StoredIndex(const std::vector<AdReward>& table) {
    return std::clamp(Storage::GetInt(SaveKeys::AdReward), 0, static_cast<int>(table.size()) - 1);
}

// Every owned weapon but the first (whose rounds are unlimited) can be drawn.
int DrawnWeapon(const PlayerProgress& progress) {
    if (Storage::GetBool(SaveKeys::IsWeaponSupplySet)) {
        const int id = Storage::GetInt(SaveKeys::WeaponSupplyIndex);
        // An earlier draw stands while its weapon is still owned, so repeated calls name the same
        // one. Otherwise a new draw below replaces it.
        if (progress.HasWeaponInInventory(id)) return id;
    }
    const auto& owned = progress.Weapons();
    if (owned.size() < 2) return FreeSupplyCycle::kNoWeapon;
    // Starts at 1 to leave out the first weapon. With three owned weapons the index is 1 or 2;
    // size() itself is no valid index, so this relies on Range excluding its upper bound.
    const WeaponRef& weapon =
        owned[static_cast<size_t>(Random::Range(1, static_cast<int>(owned.size())))].first;
    if (!weapon) return FreeSupplyCycle::kNoWeapon;
    Storage::SetInt(SaveKeys::WeaponSupplyIndex, weapon->id);
    Storage::SetBool(SaveKeys::IsWeaponSupplySet, true);
    return weapon->id;
}

// A missing or unreadable date gives no day, which CollectedToday takes as nothing collected yet.
std::optional<int64_t> StoredDay() {
    return Clock::ParseShortDate(Storage::GetString(SaveKeys::FreeSupplyTime));
}

// Formatting as a date and parsing it back drops the time of day, so morning and evening of one
// day compare equal.
int64_t DayOf(int64_t ticks) {
    return Clock::ParseShortDate(Clock::ShortDate(ticks)).value_or(ticks);
}
}  // namespace

std::optional<FreeSupplyCycle::Supply> FreeSupplyCycle::Current(const std::vector<AdReward>& table,
                                                                const PlayerProgress& progress) {
    if (table.empty()) return std::nullopt;
    const int index = StoredIndex(table);
    const AdReward& entry = table[static_cast<size_t>(index)];
    Supply supply{index, entry.RewardType, entry.Amount, kNoWeapon};
    if (entry.RewardType == RewardType::Ammo) {
        supply.weaponId = DrawnWeapon(progress);
        if (supply.weaponId == kNoWeapon) {
            Log::Warning("Supply: no weapon to draw ammunition for; ", entry.Amount, " gold instead");
            // The amount stays as it is: an entry of 30 rounds becomes 30 gold.
            supply.type = RewardType::Gold;
        }
    }
    return supply;
}

bool FreeSupplyCycle::CollectedToday(int64_t nowTicks) {
    const std::optional<int64_t> day = StoredDay();
    return day && *day >= DayOf(nowTicks);
}

int FreeSupplyCycle::NextIndex(const std::vector<AdReward>& table, int index, size_t ownedWeapons) {
    if (table.empty()) return 0;
    const int count = static_cast<int>(table.size());
    // Wraps at the end: after index 6 of seven comes 0. The step below passes over one ammunition
    // entry at most.
    int next = (index + 1) % count;
    if (table[static_cast<size_t>(next)].RewardType == RewardType::Ammo && ownedWeapons == 1)
        next = (next + 1) % count;
    return next;
}

std::optional<FreeSupplyCycle::Supply> FreeSupplyCycle::Take(const std::vector<AdReward>& table,
                                                             const PlayerProgress& progress,
                                                             int64_t nowTicks) {
    // Must come before the writes below, as it reads the index and the weapon draw that they
    // change.
    std::optional<Supply> supply = Current(table, progress);
    if (!supply) return std::nullopt;
    const int next = NextIndex(table, supply->index, progress.Weapons().size());
    // Drops the old draw so that the coming ammunition entry draws its own weapon.
    if (table[static_cast<size_t>(next)].RewardType == RewardType::Ammo)
        Storage::SetBool(SaveKeys::IsWeaponSupplySet, false);
    Storage::SetInt(SaveKeys::AdReward, next);
    // The stored day never moves back, so setting the clock back cannot make a supply free again.
    const std::optional<int64_t> stored = StoredDay();
    Storage::SetString(SaveKeys::FreeSupplyTime,
                       Clock::ShortDate(std::max(DayOf(nowTicks), stored.value_or(0))));
    return supply;
}

}  // namespace ff
