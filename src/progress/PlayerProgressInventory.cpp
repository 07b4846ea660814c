// Owned and unlocked items of PlayerProgress, their ammunition and counts, the level chests and
// the shop's new-item marks.
#include <algorithm>
#include <climits>

#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
// Narrows a 64-bit count to a storable int: -3 becomes 0 and 3,000,000,000 becomes 2,147,483,647.
int ClampCount(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX));
}

// Overflow needs both operands to have the same sign, so the sign of b alone tells which limit was
// passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? INT64_MAX : INT64_MIN) : sum;
}

// Owned items are matched by identity: the same catalogue record.
template <class Owned, class Ref>
auto FindOwned(Owned& owned, const Ref& item) {
    // Works on the weapon and skill lists, whose entries pair a record with a count. Armors carry
    // no count and are searched directly.
    return std::find_if(owned.begin(), owned.end(), [&](const auto& entry) { return entry.first == item; });
}

bool IsDefaultWeapon(const WeaponRef& weapon) {
    return weapon && weapon->id == 0 && !weapon->name.empty();
}
}  // namespace

// An item is marked when the star total reaches its threshold, no "old" flag is stored for it, and
// it is a non-premium item available in the shop. Ownership plays no part.
void PlayerProgress::AddNewShopItem(const GameItemRef& item) {
    if (starsAmount >= item->unlockStarAmount && !Storage::GetBool(SaveKeys::IsOld(item->name)) &&
        !item->isPremiumItem && item->availableInShop) {
        newShopItems.push_back(item);
    }
}

void PlayerProgress::SetLevelChestOpened(int levelNumber) {
    levelChests[levelNumber] = true;
    Storage::SetBool(SaveKeys::IsLevelChestOpened(levelNumber), true);
}

// Rebuilds the lists from the stored states, so it can run at every load without duplicating
// entries. Locked items enter neither the owned nor the unlocked list.
void PlayerProgress::LoadInventory() {
    levelChests.clear();
    for (const LevelChest& chest : rewardsTables.levelChests) {
        levelChests.emplace(chest.unlockAfterLevel,
                            Storage::GetBool(SaveKeys::IsLevelChestOpened(chest.unlockAfterLevel)));
    }
    // Both writes precede the weapon loop, which then reads the default weapon as owned with
    // unlimited rounds, even on an empty save.
    Storage::SetInt(SaveKeys::HasWeapon(0), kOwned);
    Storage::SetInt(weaponsCatalogue.GetById(0)->name, kUnlimitedAmmo);

    weapons.clear();
    unlockedWeapons.clear();
    // Cleared once, before the first of three loops that all append to it.
    newShopItems.clear();
    for (const WeaponRef& weapon : weaponsCatalogue.items) {
        const int state = Storage::GetInt(SaveKeys::HasWeapon(weapon->id));
        if (state == kUnlocked) unlockedWeapons.push_back(weapon);
        if (state == kOwned) weapons.emplace_back(weapon, ClampCount(Storage::GetInt(weapon->name)));
        AddNewShopItem(weapon);
    }
    armors.clear();
    unlockedArmors.clear();
    for (const ArmorRef& armor : armorsCatalogue.items) {
        const int state = Storage::GetInt(SaveKeys::HasArmor(armor->id));
        if (state == kUnlocked) unlockedArmors.push_back(armor);
        if (state == kOwned) armors.push_back(armor);
        AddNewShopItem(armor);
    }
    skills.clear();
    unlockedSkills.clear();
    for (const SkillRef& skill : skillsCatalogue.items) {
        const int state = Storage::GetInt(SaveKeys::HasSkill(skill->id));
        if (state == kUnlocked) unlockedSkills.push_back(skill);
        if (state == kOwned) skills.emplace_back(skill, ClampCount(Storage::GetInt(skill->name)));
        AddNewShopItem(skill);
    }
}

// The state is stored in every case, but only kOwned changes the lists in memory; an item set to
// kUnlocked joins unlockedWeapons at the next LoadInventory. For a weapon already owned, the
// ammunition argument is ignored.
void PlayerProgress::AddWeapon(int id, int ammunition, int state) {
    Storage::SetInt(SaveKeys::HasWeapon(id), state);
    const WeaponRef weapon = weaponsCatalogue.GetById(id);
    if (state != kOwned || FindOwned(weapons, weapon) != weapons.end()) return;
    // The entry must exist before SetWeaponAmmo runs, because that method ignores weapons not in
    // the list. It then replaces the 0 with the clamped count, or with kUnlimitedAmmo for the
    // default weapon.
    weapons.emplace_back(weapon, 0);
    SetWeaponAmmo(weapon, ammunition);
}

void PlayerProgress::AddArmor(int id, int state) {
    Storage::SetInt(SaveKeys::HasArmor(id), state);
    const ArmorRef armor = armorsCatalogue.GetById(id);
    // Ownership is matched by name here, while HasArmorInInventory matches by record.
    const bool sameName = std::any_of(armors.begin(), armors.end(),
                                      [&](const ArmorRef& owned) { return owned->name == armor->name; });
    if (state == kOwned && !sameName) armors.push_back(armor);
}

void PlayerProgress::AddSkill(int id, int count, int state) {
    Storage::SetInt(SaveKeys::HasSkill(id), state);
    const SkillRef skill = skillsCatalogue.GetById(id);
    if (state != kOwned || FindOwned(skills, skill) != skills.end()) return;
    // Added with 0 first, since SetSkillCount changes only skills already in the list.
    skills.emplace_back(skill, 0);
    SetSkillCount(skill, count);
}

bool PlayerProgress::HasWeaponInInventory(int id) const {
    return FindOwned(weapons, weaponsCatalogue.GetById(id)) != weapons.end();
}

bool PlayerProgress::HasArmorInInventory(int id) const {
    return std::find(armors.begin(), armors.end(), armorsCatalogue.GetById(id)) != armors.end();
}

bool PlayerProgress::HasSkillInInventory(int id) const {
    return FindOwned(skills, skillsCatalogue.GetById(id)) != skills.end();
}

std::optional<int> PlayerProgress::WeaponAmmo(const WeaponRef& weapon) const {
    auto owned = FindOwned(weapons, weapon);
    return owned == weapons.end() ? std::nullopt : std::optional<int>(owned->second);
}

// Does nothing for null or for a weapon not owned. The item's name is the Storage key of its
// count.
void PlayerProgress::SetWeaponAmmo(const WeaponRef& weapon, int64_t ammunition) {
    auto owned = FindOwned(weapons, weapon);
    if (owned == weapons.end() || !weapon) return;
    owned->second = IsDefaultWeapon(weapon) ? kUnlimitedAmmo : ClampCount(ammunition);
    Storage::SetInt(weapon->name, owned->second);
}

int PlayerProgress::AddWeaponAmmo(const WeaponRef& weapon, int64_t amount) {
    if (!weapon) return 0;
    if (const std::optional<int> owned = WeaponAmmo(weapon)) {
        // The sum saturates before it is clamped: 50 rounds with -80 added gives -30, which
        // SetWeaponAmmo stores as 0.
        SetWeaponAmmo(weapon, SaturatingAdd(*owned, amount));
        // Read back rather than computed, because clamping or the default weapon's fixed count may
        // have changed the result.
        return *WeaponAmmo(weapon);
    }
    // For a weapon not owned, only Storage changes: 20 stored rounds plus 30 become 50, and
    // WeaponAmmo still gives none.
    const int stored = ClampCount(SaturatingAdd(Storage::GetInt(weapon->name), amount));
    Storage::SetInt(weapon->name, stored);
    return stored;
}

std::optional<int> PlayerProgress::SkillCount(const SkillRef& skill) const {
    auto owned = FindOwned(skills, skill);
    return owned == skills.end() ? std::nullopt : std::optional<int>(owned->second);
}

void PlayerProgress::SetSkillCount(const SkillRef& skill, int64_t count) {
    auto owned = FindOwned(skills, skill);
    if (owned == skills.end() || !skill) return;
    owned->second = ClampCount(count);
    Storage::SetInt(skill->name, owned->second);
}

// The HasWeapon states are read but not changed, so a weapon passed in without a stored kOwned
// state is held in memory only. Counts are clamped as they are stored, while the list keeps them
// as given.
void PlayerProgress::SetWeapons(std::vector<std::pair<WeaponRef, int>> owned) {
    weapons = std::move(owned);
    for (const WeaponRef& weapon : weaponsCatalogue.items) {
        if (Storage::GetInt(SaveKeys::HasWeapon(weapon->id)) != kOwned) continue;
        if (auto entry = FindOwned(weapons, weapon); entry != weapons.end()) {
            Storage::SetInt(weapon->name, ClampCount(entry->second));
        }
    }
}

}  // namespace ff
