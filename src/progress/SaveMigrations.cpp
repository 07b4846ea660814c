/*
 * Runs two one-time repairs on Storage, each testing its own flag first and setting it last.
 */
#include "src/progress/SaveMigrations.h"

#include <algorithm>
#include <climits>

#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

void SaveMigrations::RunMigrations() {
    MigrateWeaponAmmoKey();
    MigrateDailyClaimTotal();
}

void SaveMigrations::MigrateWeaponAmmoKey() {
    if (Storage::GetBool(SaveKeys::Mediation120)) return;
    if (Storage::HasKey(SaveKeys::OldCannonAmmo)) {
        // Added rather than copied, so rounds already under the new name are not lost.
        const long long moved = static_cast<long long>(Storage::GetInt(SaveKeys::StoneCannonAmmo)) +
                                std::max(0, Storage::GetInt(SaveKeys::OldCannonAmmo));
        // The sum is made in 64 bits and capped: 2147483640 plus 20 is stored as 2147483647
        // instead of overflowing.
        Storage::SetInt(SaveKeys::StoneCannonAmmo, static_cast<int>(std::min<long long>(moved, INT_MAX)));
        Storage::SetInt(SaveKeys::OldCannonAmmo, 0);
    }
    // Set even when the old key was absent, so later runs skip the lookup.
    Storage::SetBool(SaveKeys::Mediation120, true);
}

void SaveMigrations::MigrateDailyClaimTotal() {
    if (Storage::GetBool(SaveKeys::Migration259)) return;
    // A total already stored wins over the calendar position.
    if (!Storage::HasKey(SaveKeys::TotalDailyClaimed)) {
        Storage::SetInt(SaveKeys::TotalDailyClaimed, Storage::GetInt(SaveKeys::DailyReward));
    }
    Storage::SetBool(SaveKeys::Migration259, true);
}

}  // namespace ff
