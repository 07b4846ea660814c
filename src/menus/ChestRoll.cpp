/*
 * Turns a chest's ranges into fixed amounts and then books them. Roll draws gold, gems, ammunition
 * and the two armour pieces in that order, and writes each result twice: into the grant, which is
 * what the player gets, and into the tile list, which is what the screen shows. The two may
 * differ, because the tile list is capped while the grant is not. Roll only reads the progress;
 * Apply changes it, draws nothing itself and leaves the grant untouched, so the same grant can be
 * applied a second time.
 */
#include "src/menus/ChestRoll.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/frame/SceneReference.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/Storage.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
// The division truncates, so a draw of 137 with step 25 gives 125. Rounding can also take the
// result below the minimum: 30 with step 50 becomes 0, which Roll then treats as no gold or gems.
int RollRange(const IntRange& range, int step) {
    const int value = Random::Range(range.minValue, range.maxValue);
    return step >= 1 ? value / step * step : value;
}

// The product is formed in 64 bits and clamped, because doubling a large int directly would be
// signed overflow.
IntRange DoubledRange(const IntRange& range) {
    auto twice = [](int value) {
        return static_cast<int>(std::clamp<int64_t>(int64_t{value} * 2, INT32_MIN, INT32_MAX));
    };
    return {twice(range.minValue), twice(range.maxValue)};
}

// The first free tile takes the reward; with all five taken it is granted without one.
void AddTile(std::vector<ChestRoll::Tile>& tiles, const ChestRoll::Tile& tile) {
    if (static_cast<int>(tiles.size()) < ChestRoll::kTileCount) tiles.push_back(tile);
}

// The weapon an ammunition grant goes to: any owned weapon but the first (whose rounds are
// unlimited); a player with one weapon gets rounds for another catalogue weapon, bought later.
int DrawAmmoWeapon(const PlayerProgress& progress) {
    const auto& owned = progress.Weapons();
    if (owned.size() == 1) {
        const auto& catalogue = progress.WeaponsManager().items;
        // The drawn number is used as a weapon id, not as a position in the list, so it must be
        // looked up before it counts. A number no weapon carries gives kNoItem, and Roll pays gold
        // instead.
        const int id = Random::Range(1, static_cast<int>(catalogue.size()));
        const bool exists = std::any_of(catalogue.begin(), catalogue.end(),
                                        [id](const WeaponRef& weapon) { return weapon && weapon->id == id; });
        return id >= 1 && exists ? id : ChestRoll::kNoItem;
    }
    if (owned.size() < 2) return ChestRoll::kNoItem;
    // Starting at 1 skips the first owned weapon; with three owned weapons the draw is index 1 or
    // 2.
    const WeaponRef& weapon =
        owned[static_cast<size_t>(Random::Range(1, static_cast<int>(owned.size())))].first;
    return weapon ? weapon->id : ChestRoll::kNoItem;
}

// An empty name means the chest has no such item and returns quietly; a name the catalogue lacks
// is logged. Both end as null, which AddArmor turns into kNoItem.
ArmorRef ArmorNamed(const PlayerProgress& progress, const std::string& name) {
    if (name.empty()) return nullptr;
    for (const ArmorRef& armor : progress.ArmorsManager().items) {
        if (armor && armor->name == name) return armor;
    }
    Log::Warning("Chest: no armour named \"", name, "\" in the catalogue; none granted");
    return nullptr;
}

// An armour or helmet: a tile of its own, or its price in gold when the player owns it already.
int AddArmor(ChestRoll::Opening& opening, const PlayerProgress& progress, const std::string& name) {
    const ArmorRef armor = ArmorNamed(progress, name);
    if (!armor || armor->id < 0) return ChestRoll::kNoItem;
    if (progress.HasArmorInInventory(armor->id)) {
        // The price is added to whatever gold was rolled before and gets a separate gold tile, so
        // the grant's gold can be the sum of several tiles.
        opening.grant.gold += armor->price;
        AddTile(opening.tiles, {RewardType::Gold, armor->price});
        return ChestRoll::kNoItem;
    }
    AddTile(opening.tiles, {RewardType::Armor, 0, ChestRoll::kNoItem, armor->id});
    return armor->id;
}
}  // namespace

int ChestRoll::RollGold(const ChestRewards& chest) {
    return RollRange(chest.Gold, chest.goldRandomStep);
}
int ChestRoll::RollGems(const ChestRewards& chest) {
    return RollRange(chest.Gems, chest.gemsRandomStep);
}
int ChestRoll::RollAmmo(const ChestRewards& chest) {
    return RollRange(chest.Ammo, chest.ammoRandomStep);
}

ChestRewards ChestRoll::Doubled(const ChestRewards& chest) {
    ChestRewards doubled = chest;
    doubled.Gold = DoubledRange(chest.Gold);
    doubled.Gems = DoubledRange(chest.Gems);
    doubled.Ammo = DoubledRange(chest.Ammo);
    // With the steps at 0 RollRange leaves draws as they are, so 137 stays 137.
    doubled.goldRandomStep = doubled.gemsRandomStep = doubled.ammoRandomStep = 0;
    return doubled;
}

ChestRoll::Opening ChestRoll::Roll(const ChestRewards& chest, const PlayerProgress& progress) {
    Opening opening;
    const int gold = RollGold(chest);
    if (gold > 0) {
        opening.grant.gold += gold;
        AddTile(opening.tiles, {RewardType::Gold, gold});
    }
    const int gems = RollGems(chest);
    if (gems > 0) {
        opening.grant.gems += gems;
        AddTile(opening.tiles, {RewardType::Gems, gems});
    }
    // Clamping keeps i a valid index into the grant's ammo array, whatever count the chest data
    // holds.
    const int ammoRewards = std::clamp(chest.ammoRewards, 0, kAmmoSlots);
    for (int i = 0; i < ammoRewards; ++i) {
        const int amount = RollAmmo(chest);
        const int weaponId = DrawAmmoWeapon(progress);
        if (weaponId == kNoItem) {
            Log::Warning("Chest: no weapon to draw ammunition for; ", amount, " gold granted instead");
            opening.grant.gold += std::max(amount, 0);
            if (amount > 0) AddTile(opening.tiles, {RewardType::Gold, amount});
            // The slot keeps its defaults, kNoItem and 0, and Apply passes over it.
            continue;
        }
        opening.grant.ammo[static_cast<size_t>(i)] = {weaponId, amount};
        AddTile(opening.tiles, {RewardType::Ammo, amount, weaponId});
    }
    // The armour pieces come last, so they are the first to go without a tile when earlier rewards
    // have used them up.
    opening.grant.armorId = AddArmor(opening, progress, chest.armorName);
    opening.grant.helmetId = AddArmor(opening, progress, chest.helmetName);
    return opening;
}

void ChestRoll::Apply(const Grant& grant, PlayerProgress& progress) {
    // Exactly one of the two branches adds the money; calling both would risk paying it twice.
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) {
        money->IncreaseGold(grant.gold, true, true);
        money->IncreaseGems(grant.gems, true, true);
    } else {
        progress.AddMoney(Currency::Gold, grant.gold);
        progress.AddMoney(Currency::Gems, grant.gems);
    }
    for (const AmmoGrant& ammo : grant.ammo) {
        if (ammo.amount <= 0 || ammo.weaponId == kNoItem) continue;
        progress.AddWeaponAmmo(progress.WeaponsManager().GetById(ammo.weaponId), ammo.amount);
    }
    for (int id : {grant.armorId, grant.helmetId}) {
        if (id != kNoItem) progress.AddArmor(id, PlayerProgress::kOwned);
    }
    // Saving comes after every addition, so one write covers money, ammunition and armour
    // together.
    Storage::SaveAndFlush();
}

}  // namespace ff
