/*
 * Turns the JSON files for weapons, armours, skills and rewards into checked catalogue objects and
 * supplies built-in ones when a file cannot be used. One reader function per record type copies
 * fields through a CatalogueReader and adds each broken rule to a shared list of problems, so one
 * run reports them together. An empty list is the sign of success: a single problem makes the Read
 * functions log the list and return nullopt instead of a partly filled catalogue. The Load
 * functions sit on top and return a catalogue either way, trying the weapon variants first where
 * there are several. Rules that compare records with each other run after the records themselves
 * have been found good.
 */
#include "src/progress/CatalogueLoader.h"

#include <array>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "src/progress/CatalogueReader.h"

namespace ff {

namespace {

// Uses the position of the name as the enumerator's value: "Leather" is entry 3 of kArmorSetNames
// and becomes ArmorSet::Leather, which is 3. The match is exact, including case. This holds only
// for enums that count up from 0 without gaps.
template <class E, size_t N>
std::optional<E> FromNames(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// The order must follow ArmorSlot, since the index is cast to the enum.
constexpr std::array<std::string_view, 2> kArmorSlotNames = {"Armor", "Helmet"};
// Same order as ArmorSet. A new set needs its name here at the same position: with kArmorSetCount
// raised alone, the last entry would be an empty name and the new set could not be read by name.
constexpr std::array<std::string_view, kArmorSetCount> kArmorSetNames = {
    "Naked",       "Dirty", "Wooden", "Leather",  "Spartan",   "Undead", "Knight", "Power",
    "Necromancer", "Siege", "Sniper", "Commando", "Forgotten", "Viking", "Giant",  "Assault"};
// Reordering these names, or the chest names below, changes which enumerator a file's text
// selects, without any compile error.
constexpr std::array<std::string_view, 4> kRewardTypeNames = {"Gold", "Gems", "Ammo", "Armor"};
constexpr std::array<std::string_view, 4> kChestTypeNames = {"metal", "gold", "wooden", "level"};

// These four wrappers fix the enum and the name table, which gives EnumField a plain function it
// can call with just the name.
std::optional<ArmorSlot> ArmorSlotFromName(std::string_view name) {
    return FromNames<ArmorSlot>(kArmorSlotNames, name);
}
std::optional<ArmorSet> ArmorSetFromName(std::string_view name) {
    return FromNames<ArmorSet>(kArmorSetNames, name);
}
std::optional<RewardType> RewardTypeFromName(std::string_view name) {
    return FromNames<RewardType>(kRewardTypeNames, name);
}
std::optional<ChestType> ChestTypeFromName(std::string_view name) {
    return FromNames<ChestType>(kChestTypeNames, name);
}

// Takes a double so that int and float fields share one check. Zero passes.
void NotNegative(CatalogueReader& reader, const char* field, double value) {
    if (value < 0) reader.Problem(field, "must not be negative");
}

// The part shared by weapons, armours and skills; each of their readers calls it first, so a rule
// added here applies to all three.
void ReadItem(CatalogueReader& r, GameItem& item) {
    // The checks on the text run only when the name was read, so a failed read does not also draw
    // complaints about its content.
    if (r.Field("name", item.name)) {
        // The name is a save key: the save has no escaping for these.
        if (item.name.empty()) r.Problem("name", "must not be empty");
        if (item.name.find_first_of("&|") != std::string::npos) r.Problem("name", "must not hold '&' or '|'");
    }
    r.Field("id", item.id);
    r.Field("imageRef", item.imageRef);
    r.Field("availableInShop", item.availableInShop);
    r.Field("isPremiumItem", item.isPremiumItem);
    r.Field("price", item.price);
    r.Field("unlockStarAmount", item.unlockStarAmount);
    r.Field("unlockPrice", item.unlockPrice);
    r.Field("description", item.description);
    NotNegative(r, "price", item.price);
    NotNegative(r, "unlockStarAmount", item.unlockStarAmount);
    NotNegative(r, "unlockPrice", item.unlockPrice);
}

// Adds the weapon's own fields to the common ones. A bad value does not stop the reading: the
// remaining fields are still read and checked, and the caller rejects the catalogue at the end.
void ReadWeapon(CatalogueReader& r, Weapon& w) {
    ReadItem(r, w);
    r.Field("secondaryImageRef", w.secondaryImageRef);
    r.Field("projectileImageRef", w.projectileImageRef);
    r.Field("scopeImageRef", w.scopeImageRef);
    r.Field("gravityScale", w.gravityScale);
    r.Field("projectileSpawnPosition", w.projectileSpawnPosition);
    r.Field("projectileRadius", w.projectileRadius);
    r.Field("projectilePrice", w.projectilePrice);
    r.Field("projectilePriceInGame", w.projectilePriceInGame);
    r.Field("projectileCostGold", w.projectileCostGold);
    r.Field("ammoGiftUponPurchase", w.ammoGiftUponPurchase);
    // The range is tested only after a successful read. 1 and 7 are both accepted; 0 and 8 are
    // refused.
    if (r.Field("maxAmmo", w.maxAmmo) && (w.maxAmmo < 1 || w.maxAmmo > 7)) {
        r.Problem("maxAmmo", "must be 1 to 7 (the segments of a weapon slot)");
    }
    r.Field("force", w.force);
    // Stricter than the sign checks below: a multiplier of 0 is refused too, while a force of 0 is
    // allowed.
    if (r.Field("forceMultiplyer", w.forceMultiplyer) && w.forceMultiplyer <= 0) {
        r.Problem("forceMultiplyer", "must be above 0");
    }
    r.EnumField("projectileInPool", w.projectileInPool, &PooledObjectTypeFromName);
    r.EnumField("shotSparkInPool", w.shotSparkInPool, &PooledObjectTypeFromName);
    r.EnumField("shootSound", w.shootSound, &AudioEventTypeFromName);
    r.EnumField("equipSound", w.equipSound, &AudioEventTypeFromName);
    r.Field("spreadMultiplier", w.spreadMultiplier);
    r.Field("volleySize", w.volleySize);
    // The first entry is spelt std::pair so that the list's element type can be deduced; the
    // entries in plain braces then take that type. The conversion to double lets int and float
    // fields share the list.
    for (auto [field, value] : {std::pair{"projectilePrice", double(w.projectilePrice)},
                                {"projectilePriceInGame", double(w.projectilePriceInGame)},
                                {"ammoGiftUponPurchase", double(w.ammoGiftUponPurchase)},
                                {"force", double(w.force)},
                                {"projectileRadius", double(w.projectileRadius)},
                                {"spreadMultiplier", double(w.spreadMultiplier)},
                                {"volleySize", double(w.volleySize)}}) {
        NotNegative(r, field, value);
    }
}

void ReadArmor(CatalogueReader& r, Armor& a) {
    ReadItem(r, a);
    r.EnumField("armorType", a.armorType, &ArmorSlotFromName);
    r.Field("goldReward", a.goldReward);
    r.EnumField("armorSet", a.armorSet, &ArmorSetFromName);
    r.Field("healthBonus", a.healthBonus);
    r.EnumField("equipSound", a.equipSound, &AudioEventTypeFromName);
    NotNegative(r, "goldReward", a.goldReward);
    NotNegative(r, "healthBonus", a.healthBonus);
}

void ReadSkill(CatalogueReader& r, Skill& s) {
    ReadItem(r, s);
    r.Field("manaCost", s.manaCost);
    r.Field("effectDuration", s.effectDuration);
    NotNegative(r, "manaCost", s.manaCost);
}

// The base of every reward row. Foldout may be absent from the file, unlike the fields read with
// Field.
void ReadRewardItem(CatalogueReader& r, RewardItem& row) {
    r.Field("Id", row.Id);
    r.OptionalField("Foldout", row.Foldout);
}

void ReadAdReward(CatalogueReader& r, AdReward& row) {
    ReadRewardItem(r, row);
    r.EnumField("RewardType", row.RewardType, &RewardTypeFromName);
    r.Field("Amount", row.Amount);
    NotNegative(r, "Amount", row.Amount);
}

void ReadLevelReward(CatalogueReader& r, LevelReward& row) {
    ReadRewardItem(r, row);
    // Pairs each JSON name with the member it fills, so reading, checking and the name in a
    // message cannot drift apart. A new int reward needs just one more entry.
    const std::pair<const char*, int*> fields[] = {
        {"GoldReward", &row.GoldReward},       {"GemsReward", &row.GemsReward},
        {"Star_1_reward", &row.Star_1_reward}, {"Star_2_reward", &row.Star_2_reward},
        {"Star_3_reward", &row.Star_3_reward}, {"ExtraGold", &row.ExtraGold},
        {"ExtraGems", &row.ExtraGems}};
    for (auto [name, value] : fields) {
        if (r.Field(name, *value)) NotNegative(r, name, *value);
    }
}

// Reads a nested record holding both ends of a range. Equal ends are valid, so 5 to 5 means a
// fixed amount and 0 to 0 means nothing; 5 to 3 is a problem.
void ReadRange(CatalogueReader& r, const char* name, IntRange& range) {
    r.Record(name, [&](CatalogueReader& inner) {
        // The single & is deliberate in effect: both fields are read even if the first fails, so
        // both can be reported. With && a bad minValue would leave maxValue unread.
        if (inner.Field("minValue", range.minValue) & inner.Field("maxValue", range.maxValue)) {
            if (range.minValue < 0 || range.maxValue < range.minValue) {
                inner.Problem("maxValue", "the range must satisfy 0 <= minValue <= maxValue");
            }
        }
    });
}

// Used for the weekly chest and the beginner chests directly, and for level chests through
// ReadLevelChest, so its limits bind all of them.
void ReadChest(CatalogueReader& r, ChestRewards& chest) {
    ReadRewardItem(r, chest);
    ReadRange(r, "Gold", chest.Gold);
    ReadRange(r, "Gems", chest.Gems);
    ReadRange(r, "Ammo", chest.Ammo);
    r.Field("goldRandomStep", chest.goldRandomStep);
    r.Field("gemsRandomStep", chest.gemsRandomStep);
    r.Field("ammoRandomStep", chest.ammoRandomStep);
    r.Field("ammoRewards", chest.ammoRewards);
    r.Field("helmetName", chest.helmetName);
    r.Field("armorName", chest.armorName);
    NotNegative(r, "goldRandomStep", chest.goldRandomStep);
    NotNegative(r, "gemsRandomStep", chest.gemsRandomStep);
    NotNegative(r, "ammoRandomStep", chest.ammoRandomStep);
    NotNegative(r, "ammoRewards", chest.ammoRewards);
    // A chest holds at most three ammunition grants; more would have no slot to go to.
    if (chest.ammoRewards > RewardsManager::kMaxChestAmmoRewards) {
        r.Problem("ammoRewards", "expected at most " + std::to_string(RewardsManager::kMaxChestAmmoRewards));
    }
}

// A level chest is an ordinary chest plus its kind and the level that unlocks it. That two chests
// do not share a level is checked in ReadRewards, where all rows are known.
void ReadLevelChest(CatalogueReader& r, LevelChest& chest) {
    ReadChest(r, chest);
    r.EnumField("chestType", chest.chestType, &ChestTypeFromName);
    if (r.Field("unlockAfterLevel", chest.unlockAfterLevel) && chest.unlockAfterLevel < 1)
        r.Problem("unlockAfterLevel", "must name a level (1 or more)");
}

void ReadCoinsOption(CatalogueReader& r, CoinsOptions& option) {
    ReadRewardItem(r, option);
    r.Field("Quantity", option.Quantity);
    r.Field("Price", option.Price);
    NotNegative(r, "Quantity", option.Quantity);
    NotNegative(r, "Price", option.Price);
}

// The whole file as JSON, or a problem.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::vector<std::string>& problems) {
    std::string problem;
    std::optional<nlohmann::json> root = DataFile::LoadJson(path, problem);
    if (!root) {
        // A nullopt result comes with a message in problems. The callers depend on that, because
        // they judge failure by the list and not by the missing root.
        problems.push_back(problem);
    } else if (!root->is_object()) {
        problems.push_back("expected a JSON record at the top");
        // Drops a root such as an array or a number, so the callers skip their field reads
        // altogether.
        root.reset();
    }
    return root;
}

// Compares the items of one catalogue with each other. With ids 0, 4 and 4 the third insert fails
// and the message is "items[2].id: repeats id 4". Ids and names are tracked separately, so one
// item can be reported for both.
template <class T>
void CheckDistinctItems(const std::vector<std::shared_ptr<const T>>& items,
                        std::vector<std::string>& problems) {
    std::set<int> ids;
    std::set<std::string> names;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string at = "items[" + std::to_string(i) + "]";
        if (!ids.insert(items[i]->id).second)
            problems.push_back(at + ".id: repeats id " + std::to_string(items[i]->id));
        if (!names.insert(items[i]->name).second)
            problems.push_back(at + ".name: repeats '" + items[i]->name + "'");
    }
}

// Reads a catalogue file of records T with readRecord; nullopt after logging every problem.
template <class Catalogue, class T, class ReadRecord>
std::optional<Catalogue> ReadCatalogue(const std::string& path, ReadRecord readRecord) {
    std::vector<std::string> problems;
    Catalogue catalogue;
    if (const std::optional<nlohmann::json> root = ReadJsonFile(path, problems)) {
        CatalogueReader reader(*root, "", problems);
        // An item is added even when its record has problems. That does no harm, since the whole
        // catalogue is dropped below in that case.
        reader.Array("items", [&](CatalogueReader& element) {
            auto item = std::make_shared<T>();
            readRecord(element, *item);
            catalogue.items.push_back(std::move(item));
        });
        // Must follow the last read from this reader and come before problems is tested, so that
        // whatever it adds still counts.
        reader.Finish();
        // Runs on cleanly read items only. Items whose id or name could not be read might
        // otherwise share a default value and be reported as repeats.
        if (problems.empty()) CheckDistinctItems(catalogue.items, problems);
    }
    for (const std::string& problem : problems) Log::Error("Catalogue ", path, ": ", problem);
    if (!problems.empty()) return std::nullopt;
    return catalogue;
}

// Appends a default row and fills it in place. The reference from emplace_back is used only during
// that one call, so a later growth of the vector cannot leave it dangling.
template <class Row, class ReadRow>
void ReadRows(CatalogueReader& reader, const char* name, std::vector<Row>& rows, ReadRow readRow) {
    reader.Array(name, [&](CatalogueReader& element) { readRow(element, rows.emplace_back()); });
}

// Checks a table's size, exact or as a minimum. An empty levelRewards gives "levelRewards: has 0
// rows, expected at least 1".
void CheckCount(std::vector<std::string>& problems, const char* table, size_t count, size_t expected,
                bool atLeast) {
    if (atLeast ? count >= expected : count == expected) return;
    problems.push_back(std::string(table) + ": has " + std::to_string(count) + " rows, expected " +
                       (atLeast ? "at least " : "") + std::to_string(expected));
}

// The built-in catalogue is passed as a function and so is built only when the loaded one is
// missing.
template <class T>
T Fallback(std::optional<T> loaded, const std::string& path, T (*builtIn)()) {
    if (loaded) return std::move(*loaded);
    Log::Error("Catalogue ", path, " not used; the built-in defaults stand in");
    return builtIn();
}
}  // namespace

std::optional<WeaponsManager> CatalogueLoader::ReadWeapons(const std::string& path) {
    auto catalogue = ReadCatalogue<WeaponsManager, Weapon>(path, &ReadWeapon);
    // A name read from a file is never empty, because ReadItem refuses that. An empty name on the
    // result for id 0 therefore means that no weapon in the file has this id.
    if (catalogue && catalogue->GetById(0)->name.empty()) {
        Log::Error("Catalogue ", path, ": has no default weapon (id 0)");
        return std::nullopt;
    }
    return catalogue;
}

std::optional<ArmorsManager> CatalogueLoader::ReadArmors(const std::string& path) {
    return ReadCatalogue<ArmorsManager, Armor>(path, &ReadArmor);
}

namespace {
// A static inside a function is created on first use, so the check can be set even during the
// start-up of other static objects.
CatalogueLoader::SkillNameCheck& StoredSkillNameCheck() {
    static CatalogueLoader::SkillNameCheck check;
    return check;
}
}  // namespace

// Affects only later calls of ReadSkills, so it has to be set before the skills are loaded. An
// empty check turns the test off.
void CatalogueLoader::SetSkillNameCheck(SkillNameCheck check) {
    StoredSkillNameCheck() = std::move(check);
}

std::optional<SkillManager> CatalogueLoader::ReadSkills(const std::string& path) {
    auto catalogue = ReadCatalogue<SkillManager, Skill>(path, &ReadSkill);
    const SkillNameCheck& isKnown = StoredSkillNameCheck();
    if (catalogue && isKnown) {
        for (const SkillRef& skill : catalogue->items) {
            if (skill && !isKnown(skill->name)) {
                // Logged without rejecting anything: the skill stays in the catalogue, and
                // ReadSkills still returns it. This differs from the problems found while reading,
                // which cost the whole file.
                Log::Error("Catalogue ", path, ": skill \"", skill->name,
                           "\" has no activation; its slot will refuse the drag");
            }
        }
    }
    return catalogue;
}

// Follows the same pattern as ReadCatalogue, but for one record with several tables. They stand or
// fall together: a bad coin option also discards good level rewards.
std::optional<RewardsManager> CatalogueLoader::ReadRewards(const std::string& path) {
    std::vector<std::string> problems;
    RewardsManager rewards;
    if (const std::optional<nlohmann::json> root = ReadJsonFile(path, problems)) {
        CatalogueReader reader(*root, "", problems);
        ReadRows(reader, "levelRewards", rewards.levelRewards, &ReadLevelReward);
        reader.Record("loseLevelReward", [&](CatalogueReader& lose) {
            if (lose.Field("LoseCoef", rewards.loseLevelReward.LoseCoef)) {
                NotNegative(lose, "LoseCoef", rewards.loseLevelReward.LoseCoef);
            }
            lose.Field("Const", rewards.loseLevelReward.Const);
        });
        ReadRows(reader, "supplyRewards", rewards.supplyRewards, &ReadAdReward);
        ReadRows(reader, "dailyRewards", rewards.dailyRewards, &ReadAdReward);
        reader.Record("weeklyChest", [&](CatalogueReader& chest) { ReadChest(chest, rewards.weeklyChest); });
        ReadRows(reader, "beginnerChests2", rewards.beginnerChests2, &ReadChest);
        ReadRows(reader, "coinOptions", rewards.coinOptions, &ReadCoinsOption);
        ReadRows(reader, "levelChests", rewards.levelChests, &ReadLevelChest);
        reader.Finish();
        // Row counts mean something only once every table has been read without a problem; a table
        // that failed to read would also be reported as too short.
        if (problems.empty()) {
            CheckCount(problems, "levelRewards", rewards.levelRewards.size(), 1, true);
            CheckCount(problems, "supplyRewards", rewards.supplyRewards.size(),
                       RewardsManager::kSupplyRewardCount, false);
            CheckCount(problems, "dailyRewards", rewards.dailyRewards.size(),
                       RewardsManager::kDailyRewardCount, false);
            CheckCount(problems, "beginnerChests2", rewards.beginnerChests2.size(),
                       RewardsManager::kBeginnerChestCount, false);
            CheckCount(problems, "levelChests", rewards.levelChests.size(),
                       RewardsManager::kMinLevelChestCount, true);
            // Each level may unlock at most one chest. Chests after levels 5, 10 and 10 are
            // refused at the third row.
            std::set<int> levels;
            for (const LevelChest& chest : rewards.levelChests) {
                if (!levels.insert(chest.unlockAfterLevel).second) {
                    problems.push_back("levelChests: two chests after level " +
                                       std::to_string(chest.unlockAfterLevel));
                }
            }
        }
    }
    for (const std::string& problem : problems) Log::Error("Catalogue ", path, ": ", problem);
    if (!problems.empty()) return std::nullopt;
    return rewards;
}

// Tries the chosen variant, then variant 0, then the built-in weapons. With four variants, index 2
// tries file 2 and then file 0, while index 7 is logged and goes straight to file 0.
WeaponsManager CatalogueLoader::LoadWeaponVariant(const std::vector<std::string>& variants, int index) {
    // The test for a negative index comes first, as the cast would turn -1 into a huge number.
    if (index >= 0 && static_cast<size_t>(index) < variants.size()) {
        if (auto catalogue = ReadWeapons(variants[static_cast<size_t>(index)])) return std::move(*catalogue);
    } else {
        Log::Error("Weapon catalogue variant ", index, " does not exist; variant 0 stands in");
    }
    // Skipped for index 0, whose file has just failed and would only log the same problems again.
    if (index != 0 && !variants.empty()) {
        if (auto catalogue = ReadWeapons(variants[0])) return std::move(*catalogue);
    }
    // The empty optional forces the fallback branch, which logs and builds the defaults. The
    // conditional keeps variants[0] from being touched when the list is empty.
    return Fallback(std::optional<WeaponsManager>(),
                    variants.empty() ? std::string("(no variants)") : variants[0], &DefaultWeapons);
}

// This and the two loaders below always return a catalogue. The reader has already logged the
// detailed problems; Fallback adds that the defaults are in use.
ArmorsManager CatalogueLoader::LoadArmors(const std::string& path) {
    return Fallback(ReadArmors(path), path, &DefaultArmors);
}

SkillManager CatalogueLoader::LoadSkills(const std::string& path) {
    return Fallback(ReadSkills(path), path, &DefaultSkills);
}

RewardsManager CatalogueLoader::LoadRewards(const std::string& path) {
    return Fallback(ReadRewards(path), path, &DefaultRewards);
}

// Gives the game one usable weapon without any file. These values do not pass through ReadWeapon,
// so whoever edits them must keep its rules by hand, for instance maxAmmo from 1 to 7 and a
// forceMultiplyer above 0.
WeaponsManager CatalogueLoader::DefaultWeapons() {
    auto bazooka = std::make_shared<Weapon>();
    bazooka->name = "Bazooka";
    bazooka->gravityScale = 1.0f;
    bazooka->projectileSpawnPosition = {1.2f, 0.2f};
    bazooka->projectileRadius = 0.25f;
    bazooka->maxAmmo = 7;
    bazooka->projectilePriceInGame = 10;
    bazooka->projectileCostGold = true;
    bazooka->force = 5.0f;
    bazooka->forceMultiplyer = 1.0f;
    bazooka->projectileInPool = PooledObjectType::RegularRocket;
    bazooka->shotSparkInPool = PooledObjectType::RegularShotSpark;
    bazooka->shootSound = AudioEventType::Basic_Bazooka_Shot;
    bazooka->equipSound = AudioEventType::BazookaEquip_1;
    WeaponsManager catalogue;
    catalogue.items.push_back(std::move(bazooka));
    return catalogue;
}

// An empty catalogue is a valid result here, as it is from ReadArmors; unlike weapons, neither
// armours nor skills need a default item.
ArmorsManager CatalogueLoader::DefaultArmors() {
    return {};
}

SkillManager CatalogueLoader::DefaultSkills() {
    return {};
}

// Builds tables that meet the row counts ReadRewards demands, using the same constants, so code
// that indexes them finds the same sizes as with a file.
RewardsManager CatalogueLoader::DefaultRewards() {
    RewardsManager rewards;
    LevelReward row;
    row.Id = 1;
    row.GoldReward = 100;
    row.Star_1_reward = 30;
    row.Star_2_reward = 50;
    row.Star_3_reward = 2;
    // The blank first row moves the filled one to index 1, the same number as its Id.
    rewards.levelRewards = {LevelReward{}, row};  // every later level uses the last row
    rewards.loseLevelReward = {0.5f, 10};
    for (size_t i = 0; i < RewardsManager::kSupplyRewardCount; ++i) {
        AdReward supply;
        supply.Id = static_cast<int>(i);
        supply.Amount = 100;
        rewards.supplyRewards.push_back(supply);
    }
    // Copies the first kDailyRewardCount supply rows, so that constant must not exceed
    // kSupplyRewardCount or the range would run past the end.
    rewards.dailyRewards.assign(rewards.supplyRewards.begin(),
                                rewards.supplyRewards.begin() + RewardsManager::kDailyRewardCount);
    rewards.beginnerChests2.resize(RewardsManager::kBeginnerChestCount);
    // Four different levels, in keeping with the rule of one chest per level. A change to
    // kMinLevelChestCount has to be matched here, since this list does not follow the constant.
    for (int level : {5, 10, 20, 30}) {
        LevelChest chest;
        chest.unlockAfterLevel = level;
        rewards.levelChests.push_back(chest);
    }
    CoinsOptions coins;
    coins.Quantity = 500;
    coins.Price = 10.0f;
    rewards.coinOptions.push_back(coins);
    return rewards;
}

}  // namespace ff
