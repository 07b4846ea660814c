/*
 * Lists the save keys with their defaults and builds the keys that contain a number or an item
 * name. Fixed keys stand in one constant table and key families in another, and callers get views
 * of both. The default in a row does double duty: its value is what readers use for an absent key,
 * and its type tells SpaceOf which space the key lives in. The builder functions spell their
 * prefixes themselves, so a builder and its pattern row have to be changed together.
 */
#include "src/progress/SaveKeys.h"

#include <array>

namespace ff {

namespace {
using namespace std::string_view_literals;

// The literal's type matters as much as its value: false, 0, 0.0f and ""sv select the bool, int,
// float and text alternatives of SaveValue. Writing 0 instead of 0.0f for "MapProgress" would make
// SpaceOf answer Int, and the spaces are independent. The array is constant and its views point at
// literals, so rows stay valid for the whole run.
constexpr SaveKeyRow kTable[] = {
    // Player progress.
    {"PlayerGold", ""sv, "gold balance, decimal 64-bit; empty reads as 0"},
    {"PlayerGems", ""sv, "gem balance, decimal 64-bit; empty reads as 0"},
    {"CurrentMana", 0, "mana"},
    {"MaxMana", 0, "mana capacity (written, never read)"},
    {"LastManaTime", ""sv, "ticks at which the running mana period began; absent: mana set full"},
    {"MinimizedTime", ""sv, "ticks of the last pause of the application"},
    {"PassedLevels", 0, "highest level number completed"},
    {"HasWeapon0", 0, "the default weapon's state, set to 2 at every load"},
    {"EqWeapon1", 0, "id in weapon slot 1, -1 empty; absent: the default weapon 0"},
    {"EqWeapon2", -1, "id in weapon slot 2, -1 empty"},
    {"EqWeapon3", -1, "id in weapon slot 3, -1 empty"},
    {"EqArmor", -1, "id of the worn armor, -1 empty"},
    {"EqHelmet", -1, "id of the worn helmet, -1 empty"},
    {"EqSkill1", -1, "id in skill slot 1, -1 empty"},
    {"EqSkill2", -1, "id in skill slot 2, -1 empty"},
    {"EqSkill3", -1, "id in skill slot 3, -1 empty"},
    {"HintOpenShop", false, "shop hint shown"},
    {"HintOpenSkills", false, "skills hint shown; stored back at every load"},
    {"HintSwitchWeapons", false, "weapon-switch hint shown"},
    {"HintOpenSkillsBook", false, "skills-book hint shown"},
    {"HintUseSkill", false, "use-skill hint shown"},
    {"HintOpenWorldMap", false, "world-map hint shown"},
    {"HintNextSeason", false, "next-island hint shown; stored back at every load"},
    {"Rate5", false, "rating prompt after level 5 done"},
    {"Rate10", false, "rating prompt after level 10 done"},
    {"RateUsClicked", false, "the player opened the store rating"},
    {"WeaponDBIndex", 0, "weapon catalogue variant"},
    {"FreeProjectiles", false, "projectiles are free; the no-ammunition reward tables apply"},
    {"cachedWeaponData", ""sv, "JSON text of the weapon variant kept for good"},
    {"Mediation120", false, "the ammunition-key migration has run"},
    {"Migration259", false, "the daily-total migration has run"},
    // Frame, level and player.
    {"FPS_Limit", 120, "frame-rate cap; 120 is stored when absent"},
    {"IntroPlayed", false, "0: the next start goes to the main menu and stores 1"},
    {"LangID", ""sv, "the chosen language's name; absent: the device language"},
    {"Music", true, "music on"},
    {"SoundFX", true, "sound effects on"},
    {"IsAimOff", false, "the aiming aid is switched off"},
    {"ContinueAfterLevel", false, "a level was just won; the level map continues from it"},
    {"LastLevel", 0, "global number of the level where the level-map figure stands"},
    {"AdTimer", ""sv, "ticks of the last rewarded advertisement; absent: no cooldown"},
    {"DebugAddStars", 0, "developer star bonus counter (written only)"},
    // Menus, shop and outside services.
    {"CurrentIsland", 0, "island chosen on the world map"},
    {"IsPlayingNextUnlocked", false, "the level being played is the newest unlocked one"},
    {"MapProgress", 0.0f, "level-map scroll offset from the current level button"},
    {"MapProgressNext", 0.0f, "level-map scroll offset from the next level button"},
    {"MapPlayerPosition", 0.0f, "level-map scroll offset from the map figure"},
    {"VelmoGamesAds", 0, "rotation counter of the cross-promotion buttons"},
    {"DailyReward", 0, "position in the 7-day reward calendar"},
    {"DailyOpened", 0, "daily-calendar counter"},
    {"DailyRewardsTime", ""sv, "short date of the last daily claim; absent or unreadable: 48 hours ago"},
    {"TotalDailyClaimed", 0, "number of daily rewards claimed (migrated from DailyReward)"},
    {"BeginnerChest", 0, "beginner chests opened"},
    {"NewItems", 0, "new-items counter of the shop"},
    {"AdReward", 0, "position in the free-supply cycle"},
    {"FreeSupplyTime", ""sv, "short date of the last free supply"},
    {"IsWeaponSupplySet", false, "the weapon of the supply's ammunition entry has been chosen"},
    {"WeaponSupplyIndex", 0, "that weapon"},
    {"first_open_params", false, "the first-open parameters were sent"},
    {"VersionCode", 0, "app version code of the last start"},
    // Once-per-install analytics events; "analytics_tutorial_start" also marks a player who began.
    {"intro_start", false, "once-per-install event sent"},
    {"intro_skip", false, "once-per-install event sent"},
    {"analytics_tutorial_start", false, "once-per-install event sent"},
    {"analytics_tutorial_complete", false, "once-per-install event sent"},
    {"level_5_complete", false, "once-per-install event sent"},
    {"level_10_complete", false, "once-per-install event sent"},
    {"level_20_complete", false, "once-per-install event sent"},
    {"level_30_complete", false, "once-per-install event sent"},
    {"level_40_complete", false, "once-per-install event sent"},
    {"level_50_complete", false, "once-per-install event sent"},
    {"dr_open", false, "once-per-install event sent"},
    {"shop_tutor_step_1", false, "once-per-install event sent"},
    {"shop_tutor_step_2", false, "once-per-install event sent"},
    {"shop_tutor_step_3", false, "once-per-install event sent"},
};

// A full key is prefix, number or name, then suffix, with nothing in between: stage 3 gives
// "stage_3_complete". A fixed row can also be a member of a family, as "HasWeapon0" is of
// "HasWeapon", so the defaults of both have to agree; here both are 0.
constexpr SaveKeyPattern kPatterns[] = {
    {"Level", "", 0.0f, "best rate (0 to 1) of level n"},
    {"HasWeapon", "", 0, "weapon state: 0 locked, 1 unlocked, 2 owned"},
    {"HasArmor", "", 0, "armor or helmet state, as above"},
    {"HasSkill", "", 0, "skill state, as above"},
    {"", "", 0, "an item's name: ammunition of an owned weapon or count of an owned skill"},
    {"IsOld", "", false, "the shop has shown the item named"},
    {"IsLevel", "ChestOpened", false, "the level chest offered after level n was taken"},
    {"Star", "", false, "the collectible star of level n was taken in a won game"},
    {"stage_", "_complete", false, "once-per-install event of stage n (1 to 12) sent"},
};

// The parts are copied into a new string, so the temporary texts from std::to_string that callers
// pass need to live just until the return. No separator is added and nothing is checked.
std::string Join(std::string_view prefix, std::string_view middle, std::string_view suffix = {}) {
    std::string key(prefix);
    key += middle;
    key += suffix;
    return key;
}
}  // namespace

namespace SaveKeys {
// The number is written in plain decimal without padding; level 12 gives "Level12", never
// "Level012". Its pattern puts the rate in the float space.
std::string Level(int levelNumber) {
    return Join("Level", std::to_string(levelNumber));
}
// Id 0 gives "HasWeapon0", the default weapon's key, which also has its own row in kTable.
std::string HasWeapon(int id) {
    return Join("HasWeapon", std::to_string(id));
}
// Armors and helmets share this family, so their ids must not overlap: "HasArmor5" can't tell an
// armor 5 from a helmet 5.
std::string HasArmor(int id) {
    return Join("HasArmor", std::to_string(id));
}
// The id is not checked; the -1 that marks an empty slot would give "HasSkill-1".
std::string HasSkill(int id) {
    return Join("HasSkill", std::to_string(id));
}
// The name goes in unchanged, spaces and case included, so renaming an item leads to a different
// key and its old flag is no longer found.
std::string IsOld(std::string_view itemName) {
    return Join("IsOld", itemName);
}
// The number stands between two words: level 12 gives "IsLevel12ChestOpened". It is the level
// after which the chest is offered, unlockAfterLevel in LevelChest.
std::string IsLevelChestOpened(int levelNumber) {
    return Join("IsLevel", std::to_string(levelNumber), "ChestOpened");
}
// This flag is separate from the rate under Level(n): level 7 has both "Star7" and "Level7", in
// different spaces.
std::string Star(int levelNumber) {
    return Join("Star", std::to_string(levelNumber));
}

// The span takes its length from the array, so a new row is included without a count to update.
std::span<const SaveKeyRow> Table() {
    return kTable;
}
std::span<const SaveKeyPattern> Patterns() {
    return kPatterns;
}

// Just the type held decides, not the value: 0 and -1 both give Int.
SaveSpace SpaceOf(const SaveValue& whenAbsent) {
    // Indexed by position in SaveValue, so the order must stay bool, int, float, text. A fifth
    // alternative there needs a fifth entry here, or the lookup would run past the end.
    static constexpr std::array<SaveSpace, 4> kByAlternative = {SaveSpace::Flag, SaveSpace::Int,
                                                                SaveSpace::Float, SaveSpace::String};
    return kByAlternative[whenAbsent.index()];
}
}  // namespace SaveKeys

namespace PreferenceKeys {
// "levelData" gives "RD_levelData". The prefix keeps a remote key from colliding with the other
// preference entries, such as "SaveData".
std::string RemoteCache(std::string_view remoteKey) {
    return Join("RD_", remoteKey);
}
}  // namespace PreferenceKeys

}  // namespace ff
