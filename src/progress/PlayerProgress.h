#pragma once
// The player's persistent state while the game runs: wallet, mana with its regeneration, level
// results, owned items with their ammunition, the eight equipment slots and the one-shot hints.
// Every value also lives in Storage: each setter stores its key at once, and the whole state is
// read back at start-up and at the start of every scene change, so the two never drift apart.
// One instance, created by the initialisation scene, survives every scene change.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "src/frame/Singleton.h"
#include "src/progress/ArmorsManager.h"
#include "src/progress/CatalogueAssets.h"
#include "src/progress/RewardsManager.h"
#include "src/progress/SkillManager.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

enum class Currency { Gold, Gems };

// The equipment slots in their fixed order; each is stored under its key ("EqWeapon1", ...).
enum class EquipmentSlot { EqWeapon1, EqWeapon2, EqWeapon3, EqArmor, EqHelmet, EqSkill1, EqSkill2, EqSkill3 };
inline constexpr int kEquipmentSlotCount = 8;
const char* EquipmentSlotKey(EquipmentSlot slot);

using GameItemRef = std::shared_ptr<const GameItem>;

class PlayerProgress : public Singleton<PlayerProgress> {
public:
    // Item state stored under "HasWeapon" + id and the like.
    static constexpr int kLocked = 0;
    static constexpr int kUnlocked = 1;
    static constexpr int kOwned = 2;
    // The default weapon (id 0) is always owned with this many rounds, shown as unlimited.
    static constexpr int kUnlimitedAmmo = 2'147'483'647;

    // Catalogue files, set per scene object; "WeaponDBIndex" picks the weapon variant.
    std::vector<std::string> _weaponsManagers{CatalogueAssets::kWeaponVariants.begin(),
                                              CatalogueAssets::kWeaponVariants.end()};
    std::string _armorsManager = CatalogueAssets::kArmors;
    std::string _skillsManager = CatalogueAssets::kSkills;
    std::string _rewardsManagerDefault = CatalogueAssets::kRewardsDefault;  // projectiles cost ammunition
    std::string _rewardsManagerNoAmmo = CatalogueAssets::kRewardsNoAmmo;    // projectiles are free
    int initialMaxMana = 0;                       // mana capacity applied at every load
    int64_t Time_To_Gain_Mana_In_Seconds = 1800;  // seconds of regeneration per mana point
    Event<int> manaChanged;                       // raised with the new value at every mana change
    bool isInited = false;                        // the first load has finished

    // Called once by the start-up sequence: keeps the object across scene changes, loads the
    // catalogues (a bad one logs and falls back), loads the state, reloads it at the start of
    // every scene change, and sets isInited.
    void StartInitialize();
    // Reads the whole state from Storage (running the save migrations first).
    void LoadProgress();

    // Wallet: 64-bit balances, never negative; each change stores "PlayerGold" / "PlayerGems".
    int64_t Gold() const { return gold; }
    int64_t Gems() const { return gems; }
    void SetGold(int64_t value);
    void SetGems(int64_t value);
    int64_t Balance(Currency currency) const { return currency == Currency::Gold ? gold : gems; }
    // Adds (or with a negative amount takes) without overflow; the balance stays within 0..max.
    void AddMoney(Currency currency, int64_t amount);
    // The one checked purchase: takes the amount when the balance covers it.
    bool TrySpend(Currency currency, int64_t amount);

    // Mana, 0..MaxMana; regenerates one point per Time_To_Gain_Mana_In_Seconds of play and of
    // wall-clock time while the game is closed or paused.
    int CurrentMana() const { return currentMana; }
    void SetCurrentMana(int value);
    int MaxMana() const { return maxMana; }
    void SetMaxMana(int value);                    // values <= 0 are ignored
    float ManaTimer() const { return manaTimer; }  // seconds into the current period
    bool IsManaFull() const { return isManaFull; }
    // Advances the regeneration by game time (Update calls it each frame).
    void AdvanceManaTimer(float seconds);
    // The application was paused (true) or resumed (false): resuming catches up on the time away.
    void OnApplicationPause(bool paused);

    // Level results: the best rate (0 to 1) per level and the star total.
    int NumberPassedLevels() const { return numberPassedLevels; }
    void SetNumberPassedLevels(int value);
    int StarsAmount() const { return starsAmount; }
    void SetStarsAmount(int value) { starsAmount = value; }
    const std::map<int, float>& LevelsHistory() const { return levelsHistory; }
    void CompleteLevel(int levelNumber, float rate);
    // -1 for a level never completed, else 3, 2, 1 or 0 stars.
    int GetStarsForLevel(int levelNumber) const;
    static int StarsForRate(float rate);
    // The debug panel calls it; star progress has nothing to reset.
    void ResetStarsProgress() {}
    bool FreeProjectiles() const { return freeProjectiles; }
    bool IsShopUnlocked() const { return numberPassedLevels > 2; }
    bool TutorialPassed() const { return numberPassedLevels > 0; }

    const ff::WeaponsManager& WeaponsManager() const { return weaponsCatalogue; }
    const ff::ArmorsManager& ArmorsManager() const { return armorsCatalogue; }
    const SkillManager& SkillsManager() const { return skillsCatalogue; }
    const ff::RewardsManager& RewardsManager() const { return rewardsTables; }

    // Owned items, in the order they were added, with their ammunition or count.
    const std::vector<std::pair<WeaponRef, int>>& Weapons() const { return weapons; }
    // Replaces the owned weapons and stores the ammunition of every owned catalogue weapon.
    void SetWeapons(std::vector<std::pair<WeaponRef, int>> owned);
    const std::vector<ArmorRef>& Armors() const { return armors; }
    const std::vector<std::pair<SkillRef, int>>& Skills() const { return skills; }
    const std::vector<WeaponRef>& UnlockedWeapons() const { return unlockedWeapons; }
    const std::vector<ArmorRef>& UnlockedArmors() const { return unlockedArmors; }
    const std::vector<SkillRef>& UnlockedSkills() const { return unlockedSkills; }
    // Level chest of the reward tables by its unlockAfterLevel -> opened.
    const std::map<int, bool>& LevelChests() const { return levelChests; }
    // Marks the level chest after that level opened and stores "IsLevel{n}ChestOpened".
    void SetLevelChestOpened(int levelNumber);
    // Items the shop marks as new; the shop removes those it has shown.
    std::vector<GameItemRef>& NewShopItems() { return newShopItems; }

    void AddWeapon(int id, int ammunition, int state);
    void AddArmor(int id, int state);
    void AddSkill(int id, int count, int state);
    bool HasWeaponInInventory(int id) const;
    bool HasArmorInInventory(int id) const;
    bool HasSkillInInventory(int id) const;

    // Ammunition of an owned weapon and counts of owned skills; none when not owned. Changes
    // saturate within 0..kUnlimitedAmmo and are stored under the item's name; the default weapon
    // stays unlimited.
    std::optional<int> WeaponAmmo(const WeaponRef& weapon) const;
    void SetWeaponAmmo(const WeaponRef& weapon, int64_t ammunition);
    // Adds to an owned weapon's ammunition, or to the stored count of one not owned (a chest can
    // grant rounds for a weapon the player buys later). Gives the new count.
    int AddWeaponAmmo(const WeaponRef& weapon, int64_t amount);
    std::optional<int> SkillCount(const SkillRef& skill) const;
    void SetSkillCount(const SkillRef& skill, int64_t count);

    // Equipment, slot by slot; an empty slot holds none.
    GameItemRef Equipment(EquipmentSlot slot) const { return equipment[static_cast<size_t>(slot)]; }
    void EquipWeapon(const WeaponRef& weapon);    // into the first empty weapon slot
    void UnequipWeapon(const WeaponRef& weapon);  // empties the first weapon slot holding it
    bool IsWeaponEquiped(const WeaponRef& weapon) const;
    void EquipArmor(const ArmorRef& armor);  // only into an empty slot
    void EquipHelmet(const ArmorRef& helmet);
    void UnequipArmor();
    void UnequipHelmet();
    bool IsArmorEquiped(const ArmorRef& armor) const;
    bool IsHelmetEquiped(const ArmorRef& helmet) const;
    void EquipSkill(const SkillRef& skill);
    void UnequipSkill(const SkillRef& skill);
    bool IsSkillEquiped(const SkillRef& skill) const;
    // Stores all eight slots (id, or -1 for none) and fills them; the shot counts are not used.
    void SaveCurrentEquipment(const WeaponRef& weapon1, const WeaponRef& weapon2, const WeaponRef& weapon3,
                              int shots1, int shots2, int shots3, const ArmorRef& armor,
                              const ArmorRef& helmet, const SkillRef& skill1, const SkillRef& skill2,
                              const SkillRef& skill3, int count1, int count2, int count3);

    // One-shot hint flags: true once the hint was shown or the prompt answered.
    bool HintOpenShop() const { return Hint(HintFlag::OpenShop); }
    bool HintOpenSkills() const { return Hint(HintFlag::OpenSkills); }
    bool HintSwitchWeapons() const { return Hint(HintFlag::SwitchWeapons); }
    bool HintOpenSkillsBook() const { return Hint(HintFlag::OpenSkillsBook); }
    bool HintUseSkill() const { return Hint(HintFlag::UseSkill); }
    bool HintOpenWorldMap() const { return Hint(HintFlag::OpenWorldMap); }
    bool HintNewSeason() const { return Hint(HintFlag::NewSeason); }
    bool RateUsAfterLevel5() const { return Hint(HintFlag::RateUsAfterLevel5); }
    bool RateUsAfterLevel10() const { return Hint(HintFlag::RateUsAfterLevel10); }
    bool RateUsClicked() const { return Hint(HintFlag::RateUsClicked); }
    void SetHintOpenShop(bool value) { SetHint(HintFlag::OpenShop, value); }
    void SetHintOpenSkills(bool value) { SetHint(HintFlag::OpenSkills, value); }
    void SetHintSwitchWeapons(bool value) { SetHint(HintFlag::SwitchWeapons, value); }
    void SetHintOpenSkillsBook(bool value) { SetHint(HintFlag::OpenSkillsBook, value); }
    void SetHintUseSkill(bool value) { SetHint(HintFlag::UseSkill, value); }
    void SetHintOpenWorldMap(bool value) { SetHint(HintFlag::OpenWorldMap, value); }
    void SetHintNewSeason(bool value) { SetHint(HintFlag::NewSeason, value); }
    void SetRateUsAfterLevel5(bool value) { SetHint(HintFlag::RateUsAfterLevel5, value); }
    void SetRateUsAfterLevel10(bool value) { SetHint(HintFlag::RateUsAfterLevel10, value); }
    void SetRateUsClicked(bool value) { SetHint(HintFlag::RateUsClicked, value); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class HintFlag {
        OpenShop,
        OpenSkills,
        SwitchWeapons,
        OpenSkillsBook,
        UseSkill,
        OpenWorldMap,
        NewSeason,
        RateUsAfterLevel5,
        RateUsAfterLevel10,
        RateUsClicked,
    };
    static constexpr int kHintCount = 10;

    bool Hint(HintFlag flag) const { return hints[static_cast<size_t>(flag)]; }
    void SetHint(HintFlag flag, bool value);
    void LoadCatalogues();
    void LoadLevelResults();
    void LoadInventory();
    void LoadMana();
    void LoadEquipment();
    void AddNewShopItem(const GameItemRef& item);
    // Mana regained over whole seconds of wall-clock time; the period keeps its remainder.
    void CatchUpMana(int64_t elapsedSeconds);
    int64_t ManaPeriodSeconds() const;
    void StoreLastManaTime(int64_t ticks);
    void SetSlot(EquipmentSlot slot, const GameItemRef& item);

    int64_t gold = 0;
    int64_t gems = 0;
    int currentMana = 0;
    int maxMana = 0;
    float manaTimer = 0.0f;
    bool isManaFull = false;
    bool wasPaused = false;
    int numberPassedLevels = 0;
    int starsAmount = 0;
    std::map<int, float> levelsHistory;
    bool freeProjectiles = false;
    std::array<bool, kHintCount> hints{};

    ff::WeaponsManager weaponsCatalogue;
    ff::ArmorsManager armorsCatalogue;
    SkillManager skillsCatalogue;
    ff::RewardsManager rewardsTables;

    std::vector<std::pair<WeaponRef, int>> weapons;
    std::vector<ArmorRef> armors;
    std::vector<std::pair<SkillRef, int>> skills;
    std::vector<WeaponRef> unlockedWeapons;
    std::vector<ArmorRef> unlockedArmors;
    std::vector<SkillRef> unlockedSkills;
    std::map<int, bool> levelChests;
    std::vector<GameItemRef> newShopItems;
    std::array<GameItemRef, kEquipmentSlotCount> equipment{};

    Subscription sceneStartChange;
};

}  // namespace ff
