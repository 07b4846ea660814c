/*
 * Runs the save migrations against an empty store and checks that they move old data at most once.
 * A migration carries a value to its new key and sets its own flag in the same store. Once the
 * flag is set, a later run changes nothing, even if the old key is back or the new one has gone.
 */
#include "src/progress/SaveMigrations.h"

#include <gtest/gtest.h>

#include "src/progress/Storage.h"
#include "tests/progress/StorageFixture.h"

namespace ff {
namespace {

using SaveMigrationsTest = test::StorageFixture;

TEST_F(SaveMigrationsTest, AmmunitionMovesToTheNewWeaponNameOnce) {
    Storage::SetInt("Cannon Bazooka", 12);
    SaveMigrations::RunMigrations();
    EXPECT_EQ(Storage::GetInt("Stone Cannon Bazooka"), 12);
    EXPECT_EQ(Storage::GetInt("Cannon Bazooka"), 0);
    EXPECT_TRUE(Storage::GetBool("Mediation120"));

    // The old key is filled again while Mediation120 is already true. The second run must not add
    // to the total, so 12 stays 12 instead of becoming 42.
    Storage::SetInt("Cannon Bazooka", 30);
    SaveMigrations::RunMigrations();
    EXPECT_EQ(Storage::GetInt("Stone Cannon Bazooka"), 12);
    EXPECT_EQ(Storage::GetInt("Cannon Bazooka"), 30);
}

TEST_F(SaveMigrationsTest, AmmunitionMoveKeepsRoundsAlreadyUnderTheNewNameAndSaturates) {
    // 2147483000 + 5000 passes the int maximum by 4353, so the merged count stops at 2147483647
    // instead of wrapping to a negative number.
    Storage::SetInt("Stone Cannon Bazooka", 2147483000);
    Storage::SetInt("Cannon Bazooka", 5000);
    SaveMigrations::MigrateWeaponAmmoKey();
    EXPECT_EQ(Storage::GetInt("Stone Cannon Bazooka"), 2147483647);
}

TEST_F(SaveMigrationsTest, WithoutTheOldKeyOnlyTheFlagIsSet) {
    SaveMigrations::MigrateWeaponAmmoKey();
    EXPECT_FALSE(Storage::HasKey("Stone Cannon Bazooka"));
    EXPECT_TRUE(Storage::GetBool("Mediation120"));
}

TEST_F(SaveMigrationsTest, DailyTotalStartsFromTheCalendarPositionOnce) {
    Storage::SetInt("DailyReward", 4);
    SaveMigrations::RunMigrations();
    EXPECT_EQ(Storage::GetInt("TotalDailyClaimed"), 4);
    EXPECT_TRUE(Storage::GetBool("Migration259"));

    // DailyReward still holds 4 here, so a run that looked for the missing total instead of the
    // flag would write it again.
    Storage::DeleteKey("TotalDailyClaimed");
    SaveMigrations::RunMigrations();
    EXPECT_FALSE(Storage::HasKey("TotalDailyClaimed"));
}

TEST_F(SaveMigrationsTest, ExistingDailyTotalIsKept) {
    Storage::SetInt("DailyReward", 4);
    Storage::SetInt("TotalDailyClaimed", 9);
    SaveMigrations::MigrateDailyClaimTotal();
    EXPECT_EQ(Storage::GetInt("TotalDailyClaimed"), 9);
}

}  // namespace
}  // namespace ff
