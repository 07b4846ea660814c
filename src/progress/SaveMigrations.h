#pragma once
// One-shot repairs of saves written by older versions. They run before every progress load and
// change the store only on the first run that lacks their flags.
namespace ff {

class SaveMigrations {
public:
    static void RunMigrations();
    // Ammunition moves from the old weapon name "Cannon Bazooka" to "Stone Cannon Bazooka".
    static void MigrateWeaponAmmoKey();
    // "TotalDailyClaimed" starts from the daily-calendar position when it is absent.
    static void MigrateDailyClaimTotal();
};

}  // namespace ff
