/*
 * Drives the player's progress through launches, pauses, quits and restarts under a hand-moved
 * clock, and compares the live object with what it left in Storage. Tests that need an existing
 * save write its keys before Launch; edits made to Storage later count only after LoadProgress or
 * a relaunch. Mana is where clock and save meet: the points, the timer inside the running period
 * and the stored LastManaTime have to agree whether time passes in play, in the background or with
 * the game closed.
 */
#include "src/progress/PlayerProgress.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "src/frame/ScenesLoader.h"
#include "src/progress/CatalogueLoader.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "tests/progress/ProgressFixture.h"

namespace ff {
namespace {

using PlayerProgressTest = test::ProgressFixture;

TEST_F(PlayerProgressTest, FirstStartGivesAnEmptyWalletFullManaAndTheDefaultWeapon) {
    PlayerProgress* progress = Launch();
    EXPECT_TRUE(progress->isInited);
    EXPECT_EQ(PlayerProgress::Instance(), progress);
    EXPECT_EQ(progress->Gold(), 0);
    EXPECT_EQ(progress->Gems(), 0);
    EXPECT_EQ(progress->NumberPassedLevels(), 0);
    EXPECT_EQ(progress->StarsAmount(), 0);
    EXPECT_EQ(progress->MaxMana(), 10);
    EXPECT_EQ(progress->CurrentMana(), 10);
    // Mana starts full, so no period is running and the stored moment is simply the time of the
    // launch.
    EXPECT_EQ(Storage::GetString("LastManaTime"), Clock::TicksText(kNow));
    EXPECT_EQ(Storage::GetInt("CurrentMana"), 10);

    const WeaponRef bazooka = progress->WeaponsManager().GetById(0);
    EXPECT_EQ(progress->WeaponAmmo(bazooka), PlayerProgress::kUnlimitedAmmo);
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqWeapon1), bazooka);
    // Slot 0 holds the default weapon checked above; the others start empty.
    for (int slot = 1; slot < kEquipmentSlotCount; ++slot) {
        EXPECT_FALSE(progress->Equipment(static_cast<EquipmentSlot>(slot)))
            << EquipmentSlotKey(EquipmentSlot(slot));
    }
    EXPECT_FALSE(progress->HintOpenShop());
    EXPECT_FALSE(progress->RateUsClicked());
    EXPECT_TRUE(Storage::HasKey("HintOpenSkills"));  // stored back at every load
    EXPECT_TRUE(Storage::GetBool("Mediation120"));
}

TEST_F(PlayerProgressTest, WalletNeverGoesNegativeOrOverflowsAndSpendsOnlyWhatItHolds) {
    PlayerProgress* progress = Launch();
    progress->SetGold(-5);
    EXPECT_EQ(progress->Gold(), 0);
    EXPECT_EQ(Storage::GetString("PlayerGold"), "0");

    progress->SetGems(25);
    EXPECT_FALSE(progress->TrySpend(Currency::Gems, 26));
    // A negative price is refused, since subtracting it would add gems.
    EXPECT_FALSE(progress->TrySpend(Currency::Gems, -3));
    EXPECT_EQ(progress->Gems(), 25);
    EXPECT_TRUE(progress->TrySpend(Currency::Gems, 25));
    EXPECT_EQ(progress->Gems(), 0);
    EXPECT_EQ(Storage::GetString("PlayerGems"), "0");

    progress->SetGold(std::numeric_limits<int64_t>::max() - 10);
    // The wallet is 10 short of the 64-bit maximum, so a plain addition of 100 would overflow; the
    // balance stops at the maximum instead.
    progress->AddMoney(Currency::Gold, 100);
    EXPECT_EQ(progress->Gold(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Storage::GetString("PlayerGold"), "9223372036854775807");
    // The maximum plus the minimum is -1, which is then raised to 0.
    progress->AddMoney(Currency::Gold, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(progress->Gold(), 0);
}

TEST_F(PlayerProgressTest, BalancesReadBackFromTheirDecimalTexts) {
    Storage::SetString("PlayerGold", "1500");
    // A text that does not parse counts as an empty balance and leaves a log line; it does not
    // stop the launch.
    Storage::SetString("PlayerGems", "lots");
    // The capture has to exist before Launch, because the balances are read and the complaint
    // logged there.
    Log::Capture log;
    PlayerProgress* progress = Launch();
    EXPECT_EQ(progress->Gold(), 1500);
    EXPECT_EQ(progress->Gems(), 0);
    EXPECT_TRUE(log.Contains("PlayerGems 'lots' is not a whole number"));
}

TEST_F(PlayerProgressTest, LevelResultsKeepTheBestRateAndCountStarsAtTheNextLoad) {
    PlayerProgress* progress = Launch();
    Storage::SetInt("PassedLevels", 3);
    // Three levels at full rate earn 3 stars each, which gives the 9 below.
    for (int n = 1; n <= 3; ++n) Storage::SetFloat(SaveKeys::Level(n), 1.0f);
    progress->LoadProgress();
    EXPECT_EQ(progress->StarsAmount(), 9);

    // Jumping from 3 passed levels to 5 raises the count to the highest level completed; level 4
    // never gets a rate of its own.
    progress->CompleteLevel(5, 0.5f);
    EXPECT_EQ(progress->NumberPassedLevels(), 5);
    EXPECT_EQ(progress->StarsAmount(), 9);  // recounted by the next load only
    // A scene change makes the progress load again, and that recounts the stars: 9 for the first
    // three levels, 0 for level 4 and 1 for level 5 make 10.
    ScenesLoader::OnSceneStartChange.Raise();
    EXPECT_EQ(progress->GetStarsForLevel(4), 0);  // skipped, yet counted as completed
    EXPECT_EQ(progress->GetStarsForLevel(5), 1);
    // -1 tells a level not yet completed from one completed with 0 stars.
    EXPECT_EQ(progress->GetStarsForLevel(6), -1);
    EXPECT_EQ(progress->StarsAmount(), 10);

    // A worse result leaves the stored rate of 1.0 alone, however often it is repeated.
    progress->CompleteLevel(2, 0.7f);
    progress->CompleteLevel(2, 0.7f);
    EXPECT_EQ(Storage::GetFloat("Level2"), 1.0f);
    // 0.8 beats the stored 0.5 and replaces it, while the number of passed levels stays at 5.
    progress->CompleteLevel(5, 0.8f);
    EXPECT_EQ(Storage::GetFloat("Level5"), 0.8f);
    EXPECT_EQ(Storage::GetInt("PassedLevels"), 5);
    EXPECT_TRUE(progress->IsShopUnlocked());
}

TEST(PlayerProgressStars, StarRuleTable) {
    // The lower bound of each band belongs to it: 0.99 already earns three stars, 0.66 two and
    // 0.33 one, while 0.98, 0.65 and 0.3299 fall into the band below.
    const std::pair<float, int> cases[] = {{1.0f, 3},  {0.99f, 3}, {0.98f, 2},   {0.66f, 2},
                                           {0.65f, 1}, {0.33f, 1}, {0.3299f, 0}, {0.0f, 0}};
    for (auto [rate, stars] : cases) EXPECT_EQ(PlayerProgress::StarsForRate(rate), stars) << rate;
}

// One save as found at start and the mana state the launch must derive from it, with a capacity of
// 10.
struct ManaCase {
    const char* name;
    int storedMana;
    std::string lastManaTime;  // as stored
    int mana;
    // Seconds already gone in the running period.
    float timer;
    // The start of the running period as stored after the launch, so that a later start counts
    // from there and grants no point twice.
    int64_t lastManaTimeAfter;  // ticks
};

// Catch-up at start: one point per 1800 s of wall-clock time since the period began.
TEST_F(PlayerProgressTest, ManaCatchUpTable) {
    // A negative argument gives a moment in the future, which is how a clock set back looks to the
    // save.
    const auto ago = [](int64_t minutes) { return Clock::TicksText(kNow - minutes * kMinute); };
    // After 65 minutes, 3900 s hold two whole periods and 300 s more: 3 + 2 = 5 points, the timer
    // at 300 and the period start moved to 5 minutes ago. A day would give 48 points, so mana
    // stops at 10 and the timer at 0. A moment in the future grants nothing and restarts the
    // period now, an unreadable one fills the mana, and a stored 12 above capacity is kept with
    // its moment untouched.
    const ManaCase cases[] = {
        {"65 min", 3, ago(65), 5, 300.0f, kNow - 5 * kMinute},
        {"10 min", 3, ago(10), 3, 600.0f, kNow - 10 * kMinute},
        {"a day", 3, ago(24 * 60), 10, 0.0f, kNow},
        {"clock set back 2 h", 3, ago(-120), 3, 0.0f, kNow},
        {"moment unreadable", 3, "soon", 10, 0.0f, kNow},
        {"above capacity", 12, ago(65), 12, 0.0f, kNow - 65 * kMinute},
    };
    for (const ManaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own launch. The engine goes down first, so the previous row's
        // progress is gone before its save is wiped.
        Engine::Shutdown();
        Storage::Reset();
        PreferenceStore::DeleteAll();
        Engine::Init({});
        Storage::SetInt("CurrentMana", c.storedMana);
        Storage::SetString("LastManaTime", c.lastManaTime);
        PlayerProgress* progress = Launch();
        EXPECT_EQ(progress->CurrentMana(), c.mana);
        EXPECT_FLOAT_EQ(progress->ManaTimer(), c.timer);
        // Full means at or above capacity, so the row with 12 points counts as full too.
        EXPECT_EQ(progress->IsManaFull(), c.mana >= 10);
        EXPECT_EQ(Storage::GetString("LastManaTime"), Clock::TicksText(c.lastManaTimeAfter));
    }
}

TEST_F(PlayerProgressTest, DroppingFromFullStartsThePeriodAndPlayRegainsAPoint) {
    PlayerProgress* progress = Launch();
    int lastRaised = -1;
    Subscription listen = progress->manaChanged.Subscribe([&](int mana) { lastRaised = mana; });
    // These 7 minutes pass at full mana and must not count: the period starts when mana drops to
    // 9, so the stored moment is 7 minutes after the launch.
    Clock::AdvanceManual(7 * kMinute);
    progress->SetCurrentMana(9);
    EXPECT_EQ(lastRaised, 9);
    EXPECT_EQ(Storage::GetString("LastManaTime"), Clock::TicksText(kNow + 7 * kMinute));
    EXPECT_FALSE(progress->IsManaFull());

    progress->AdvanceManaTimer(1800.0f);  // the period must be exceeded, not just reached
    EXPECT_EQ(progress->CurrentMana(), 9);
    // 1800.5 s exceed the period and bring the point; being full again, mana runs no timer, so the
    // 5000 s below leave it at 0.
    progress->AdvanceManaTimer(0.5f);
    EXPECT_EQ(progress->CurrentMana(), 10);
    EXPECT_TRUE(progress->IsManaFull());
    progress->AdvanceManaTimer(5000.0f);
    EXPECT_FLOAT_EQ(progress->ManaTimer(), 0.0f);

    progress->SetCurrentMana(-4);
    EXPECT_EQ(progress->CurrentMana(), 0);
    progress->SetCurrentMana(99);
    EXPECT_EQ(progress->CurrentMana(), 10);
}

TEST_F(PlayerProgressTest, ManaTimerRunsOnGameTimeEachFrame) {
    PlayerProgress* progress = Launch();
    progress->SetCurrentMana(5);
    Engine::RunForSeconds(2.0);
    // Time moves in whole frames, so the timer may miss 2 s by a little.
    EXPECT_NEAR(progress->ManaTimer(), 2.0f, 0.1f);
    // With the time scale at 0 the frames still run but game time stands still, and the timer with
    // it.
    Time::SetTimeScale(0.0f);
    Engine::RunFrames(30);
    EXPECT_NEAR(progress->ManaTimer(), 2.0f, 0.1f);
}

TEST_F(PlayerProgressTest, ResumeCatchesUpOnTheTimeAwayAndIgnoresAClockSetBack) {
    PlayerProgress* progress = Launch();
    progress->SetCurrentMana(5);
    // 25 minutes of the period are gone before the pause; this leaves the clock where it is.
    progress->AdvanceManaTimer(25 * 60.0f);
    progress->OnApplicationPause(true);
    EXPECT_EQ(Storage::GetString("MinimizedTime"), Clock::TicksText(kNow));
    // 25 + 10 minutes make one whole period and 300 s, so mana goes from 5 to 6 and the timer
    // restarts at 300.
    Clock::AdvanceManual(10 * kMinute);
    progress->OnApplicationPause(false);
    EXPECT_EQ(progress->CurrentMana(), 6);
    EXPECT_FLOAT_EQ(progress->ManaTimer(), 300.0f);

    progress->OnApplicationPause(true);
    // The clock is now earlier than the pause; time away below zero counts as none, so neither
    // points nor timer move.
    Clock::AdvanceManual(-3 * 60 * kMinute);
    progress->OnApplicationPause(false);
    EXPECT_EQ(progress->CurrentMana(), 6);
    EXPECT_FLOAT_EQ(progress->ManaTimer(), 300.0f);

    progress->OnApplicationPause(true);
    // Time away is measured from the latest pause: 300 + 120 = 420, unaffected by the earlier jump
    // of the clock.
    Clock::AdvanceManual(2 * kMinute);
    progress->OnApplicationPause(false);
    EXPECT_FLOAT_EQ(progress->ManaTimer(), 420.0f);
    progress->OnApplicationPause(false);  // a resume without a pause changes nothing
    EXPECT_FLOAT_EQ(progress->ManaTimer(), 420.0f);
}

TEST_F(PlayerProgressTest, QuittingKeepsTheRunningPeriodForTheNextStart) {
    PlayerProgress* progress = Launch();
    progress->SetCurrentMana(4);
    progress->AdvanceManaTimer(600.0f);  // ten minutes played
    // The clock has not moved since Launch, so the 600 s can come back only through what was
    // saved.
    progress = Relaunch();
    EXPECT_EQ(progress->CurrentMana(), 4);
    EXPECT_FLOAT_EQ(progress->ManaTimer(), 600.0f);
    Quit();
    Clock::AdvanceManual(21 * kMinute);  // closed for 21 minutes
    // 600 s played and 1260 s closed make 1860 s: one point and 60 s into the next period.
    progress = Start();
    EXPECT_EQ(progress->CurrentMana(), 5);
    EXPECT_FLOAT_EQ(progress->ManaTimer(), 60.0f);
}

TEST_F(PlayerProgressTest, AmmunitionSaturatesAndTheDefaultWeaponStaysUnlimited) {
    PlayerProgress* progress = Launch();
    const WeaponRef bazooka = progress->WeaponsManager().GetById(0);
    const WeaponRef grenades = progress->WeaponsManager().GetById(1);
    progress->AddWeaponAmmo(bazooka, 5);
    progress->AddWeaponAmmo(bazooka, -1);
    EXPECT_EQ(progress->WeaponAmmo(bazooka), PlayerProgress::kUnlimitedAmmo);

    // The return value is the count after the addition.
    EXPECT_EQ(progress->AddWeaponAmmo(grenades, 3), 3);  // not owned: the stored count grows
    // The 3 rounds are stored, but a weapon outside the inventory still reports no ammunition.
    EXPECT_FALSE(progress->WeaponAmmo(grenades));
    // Leaves the count just under the 32-bit limit, so that adding 5000 would overflow it. The sum
    // saturates at kUnlimitedAmmo instead.
    progress->AddWeapon(1, 2147483000, PlayerProgress::kOwned);
    EXPECT_EQ(progress->AddWeaponAmmo(grenades, 5000), PlayerProgress::kUnlimitedAmmo);
    EXPECT_EQ(progress->AddWeaponAmmo(grenades, std::numeric_limits<int64_t>::max()),
              PlayerProgress::kUnlimitedAmmo);
    // The largest possible deduction empties the weapon and does not wrap around; the count
    // bottoms out at 0.
    EXPECT_EQ(progress->AddWeaponAmmo(grenades, std::numeric_limits<int64_t>::min()), 0);
    progress->SetWeaponAmmo(grenades, -7);
    // Ammunition is stored under the weapon's name, not its id.
    EXPECT_EQ(Storage::GetInt(grenades->name), 0);

    progress->SetWeaponAmmo(grenades, 4);
    progress->AddWeapon(1, 9, PlayerProgress::kOwned);  // already owned: the ammunition stays
    EXPECT_EQ(progress->WeaponAmmo(grenades), 4);
    EXPECT_TRUE(progress->HasWeaponInInventory(1));
    EXPECT_FALSE(progress->HasWeaponInInventory(999));
}

TEST_F(PlayerProgressTest, InventoryAndEquipmentSurviveARestart) {
    PlayerProgress* progress = Launch();
    progress->AddWeapon(2, 6, PlayerProgress::kOwned);
    // Unlocked but not owned: after the restart it is listed among the unlocked weapons.
    progress->AddWeapon(3, 0, PlayerProgress::kUnlocked);
    progress->AddArmor(4, PlayerProgress::kOwned);
    progress->AddSkill(6, 2, PlayerProgress::kOwned);
    progress->EquipWeapon(progress->WeaponsManager().GetById(2));
    // Armor 5 was not added here; the slot keeps an id, which the next start looks up in the
    // catalogue.
    progress->EquipHelmet(progress->ArmorsManager().GetById(5));
    progress->EquipSkill(progress->SkillsManager().GetById(6));
    progress->SetHintSwitchWeapons(true);

    progress = Relaunch();
    EXPECT_EQ(progress->WeaponAmmo(progress->WeaponsManager().GetById(2)), 6);
    ASSERT_EQ(progress->UnlockedWeapons().size(), 1u);
    EXPECT_EQ(progress->UnlockedWeapons()[0]->id, 3);
    EXPECT_TRUE(progress->HasArmorInInventory(4));
    EXPECT_EQ(progress->SkillCount(progress->SkillsManager().GetById(6)), 2);
    // The default weapon already fills the first slot, so weapon 2 went to the second.
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqWeapon2), progress->WeaponsManager().GetById(2));
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqHelmet), progress->ArmorsManager().GetById(5));
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqSkill1), progress->SkillsManager().GetById(6));
    EXPECT_TRUE(progress->HintSwitchWeapons());
}

TEST_F(PlayerProgressTest, EquipmentSlotRules) {
    PlayerProgress* progress = Launch();
    const auto weapon = [&](int id) { return progress->WeaponsManager().GetById(id); };
    const WeaponRef bazooka = weapon(0);
    // Weapons go into the first empty slot, here the second, as the default weapon holds the
    // first.
    progress->EquipWeapon(weapon(2));
    EXPECT_EQ(Storage::GetInt("EqWeapon2"), 2);
    progress->EquipWeapon(weapon(2));  // the same weapon may fill two slots
    progress->EquipWeapon(weapon(3));  // all three filled: nothing
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqWeapon3), weapon(2));
    // Clears one slot per call, the first that holds the weapon; the copy in the third slot stays
    // equipped.
    progress->UnequipWeapon(weapon(2));
    EXPECT_FALSE(progress->Equipment(EquipmentSlot::EqWeapon2));
    EXPECT_TRUE(progress->IsWeaponEquiped(weapon(2)));
    EXPECT_FALSE(progress->IsWeaponEquiped(progress->WeaponsManager().GetById(999)));

    const ArmorRef first = progress->ArmorsManager().GetById(0);
    progress->UnequipArmor();  // empty: nothing stored
    EXPECT_FALSE(Storage::HasKey("EqArmor"));
    progress->EquipArmor(first);
    // The armor slot is taken, so this changes nothing; an item must be unequipped before another
    // fits.
    progress->EquipArmor(progress->ArmorsManager().GetById(2));
    EXPECT_TRUE(progress->IsArmorEquiped(first));
    EXPECT_FALSE(progress->IsHelmetEquiped(first));

    // A null item is stored as -1, the mark of an empty slot, because 0 is the id of a real item.
    progress->SaveCurrentEquipment(bazooka, weapon(1), nullptr, 0, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                   progress->SkillsManager().GetById(8), 0, 0, 0);
    EXPECT_EQ(Storage::GetInt("EqWeapon3"), -1);
    EXPECT_EQ(Storage::GetInt("EqArmor"), -1);
    EXPECT_EQ(Storage::GetInt("EqSkill3"), 8);

    // -1 means emptied on purpose: the load does not put the default weapon back, though it stays
    // in the inventory.
    Storage::SetInt("EqWeapon1", -1);
    Storage::SetInt("EqWeapon2", 999);  // an id the catalogue lacks
    progress->LoadProgress();
    EXPECT_FALSE(progress->Equipment(EquipmentSlot::EqWeapon1));
    EXPECT_TRUE(progress->HasWeaponInInventory(0));
    // An unknown id still fills the slot, with a nameless item that must not be taken for weapon 0
    // below.
    ASSERT_TRUE(progress->Equipment(EquipmentSlot::EqWeapon2));
    EXPECT_TRUE(progress->Equipment(EquipmentSlot::EqWeapon2)->name.empty());
    EXPECT_FALSE(progress->IsWeaponEquiped(weapon(0)));
}

TEST_F(PlayerProgressTest, ArmorGrantedAsUnlockedAfterOwningCountsAsUnlockedAtTheNextLoad) {
    PlayerProgress* progress = Launch();
    progress->AddArmor(3, PlayerProgress::kOwned);
    // The stored state is overwritten at once but the live inventory is not, so the two differ
    // until the next load reads the armor as merely unlocked.
    progress->AddArmor(3, PlayerProgress::kUnlocked);
    EXPECT_TRUE(progress->HasArmorInInventory(3));
    progress->LoadProgress();
    EXPECT_FALSE(progress->HasArmorInInventory(3));
    ASSERT_EQ(progress->UnlockedArmors().size(), 1u);
    EXPECT_EQ(progress->UnlockedArmors()[0]->id, 3);
}

TEST_F(PlayerProgressTest, NewShopItemsAndLevelChestsFollowTheSave) {
    PlayerProgress* progress = Launch();
    const auto isNew = [&](const std::string& name) {
        return std::any_of(progress->NewShopItems().begin(), progress->NewShopItems().end(),
                           [&](const GameItemRef& item) { return item->name == name; });
    };
    EXPECT_TRUE(isNew("Dirty Armor"));        // no stars needed
    EXPECT_FALSE(isNew("Bazooka"));           // not in the shop
    EXPECT_FALSE(isNew("Grenade Launcher"));  // needs stars
    // The mark for an item already seen takes effect at the next load, which rebuilds the list of
    // new items.
    Storage::SetBool(SaveKeys::IsOld("Dirty Armor"), true);
    Storage::SetBool(SaveKeys::IsLevelChestOpened(10), true);
    progress->LoadProgress();
    EXPECT_FALSE(isNew("Dirty Armor"));
    ASSERT_TRUE(progress->LevelChests().count(10));
    EXPECT_TRUE(progress->LevelChests().at(10));
    // Chest 5 is in the map though nothing was stored for it: unopened chests are listed as false.
    EXPECT_FALSE(progress->LevelChests().at(5));
}

TEST_F(PlayerProgressTest, MigrationRunsBeforeTheInventoryIsRead) {
    // Ammunition is looked up by weapon name, and this is not the name weapon 5 bears. The 12
    // rounds reach it only if the migration moves them before the inventory is read.
    Storage::SetInt("Cannon Bazooka", 12);
    Storage::SetInt(SaveKeys::HasWeapon(5), PlayerProgress::kOwned);
    PlayerProgress* progress = Launch();
    const WeaponRef stoneCannon = progress->WeaponsManager().GetById(5);
    ASSERT_EQ(stoneCannon->name, "Stone Cannon Bazooka");
    EXPECT_EQ(progress->WeaponAmmo(stoneCannon), 12);
}

TEST_F(PlayerProgressTest, StoredWeaponDataPicksTheCatalogueVariantAndRewardTables) {
    // The index selects the weapon catalogue and the flag the reward tables without ammunition;
    // both are read during Launch, so they must be stored before it.
    Storage::SetInt("WeaponDBIndex", 2);
    Storage::SetBool("FreeProjectiles", true);
    PlayerProgress* progress = Launch();
    const auto variant2 = CatalogueLoader::ReadWeapons(CatalogueAssets::kWeaponVariants[2]);
    const auto noAmmo = CatalogueLoader::ReadRewards(CatalogueAssets::kRewardsNoAmmo);
    ASSERT_TRUE(variant2 && noAmmo);
    EXPECT_TRUE(progress->FreeProjectiles());
    EXPECT_EQ(progress->WeaponsManager().GetById(13)->price, variant2->GetById(13)->price);
    EXPECT_EQ(progress->RewardsManager().LevelRewardFor(7).GoldReward, noAmmo->LevelRewardFor(7).GoldReward);

    // An index of 9 falls back to variant 0, so a bad stored value still gives a working
    // catalogue.
    Storage::SetInt("WeaponDBIndex", 9);
    Storage::SetBool("FreeProjectiles", false);
    progress = Relaunch();
    const auto variant0 = CatalogueLoader::ReadWeapons(CatalogueAssets::kWeaponVariants[0]);
    EXPECT_EQ(progress->WeaponsManager().GetById(13)->price, variant0->GetById(13)->price);
}

}  // namespace
}  // namespace ff
