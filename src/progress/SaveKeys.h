#pragma once
// Every value the game keeps between runs: the keys inside the "SaveData" entry of Storage, with
// their space and what readers use when they are absent, and the preference entries kept beside
// it. Saves of earlier versions use these texts, so they never change. Keys are case-sensitive;
// the three spaces are independent.
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ff {

// The value readers use when a key is absent; its type names the key's space: bool is a flag
// (the int 1 or 0), int the int space, float the float space, text the string space.
using SaveValue = std::variant<bool, int, float, std::string_view>;

enum class SaveSpace { Flag, Int, Float, String };

struct SaveKeyRow {
    std::string_view key;
    SaveValue whenAbsent;
    std::string_view meaning;
};

// A family of keys built from a word, a number or an item name, and a second word.
struct SaveKeyPattern {
    std::string_view prefix;
    std::string_view suffix;
    SaveValue whenAbsent;
    std::string_view meaning;
};

namespace SaveKeys {
// Player progress.
inline constexpr const char* PlayerGold = "PlayerGold";
inline constexpr const char* PlayerGems = "PlayerGems";
inline constexpr const char* CurrentMana = "CurrentMana";
inline constexpr const char* MaxMana = "MaxMana";
inline constexpr const char* LastManaTime = "LastManaTime";
inline constexpr const char* MinimizedTime = "MinimizedTime";
inline constexpr const char* PassedLevels = "PassedLevels";
inline constexpr const char* EqWeapon1 = "EqWeapon1";
inline constexpr const char* EqWeapon2 = "EqWeapon2";
inline constexpr const char* EqWeapon3 = "EqWeapon3";
inline constexpr const char* EqArmor = "EqArmor";
inline constexpr const char* EqHelmet = "EqHelmet";
inline constexpr const char* EqSkill1 = "EqSkill1";
inline constexpr const char* EqSkill2 = "EqSkill2";
inline constexpr const char* EqSkill3 = "EqSkill3";
inline constexpr const char* HintOpenShop = "HintOpenShop";
inline constexpr const char* HintOpenSkills = "HintOpenSkills";
inline constexpr const char* HintSwitchWeapons = "HintSwitchWeapons";
inline constexpr const char* HintOpenSkillsBook = "HintOpenSkillsBook";
inline constexpr const char* HintUseSkill = "HintUseSkill";
inline constexpr const char* HintOpenWorldMap = "HintOpenWorldMap";
inline constexpr const char* HintNextSeason = "HintNextSeason";
inline constexpr const char* Rate5 = "Rate5";
inline constexpr const char* Rate10 = "Rate10";
inline constexpr const char* RateUsClicked = "RateUsClicked";
inline constexpr const char* WeaponDBIndex = "WeaponDBIndex";
inline constexpr const char* FreeProjectiles = "FreeProjectiles";
inline constexpr const char* cachedWeaponData = "cachedWeaponData";
inline constexpr const char* Mediation120 = "Mediation120";
inline constexpr const char* Migration259 = "Migration259";
// Frame, level and player.
inline constexpr const char* FPS_Limit = "FPS_Limit";
inline constexpr const char* IntroPlayed = "IntroPlayed";
inline constexpr const char* LangID = "LangID";
inline constexpr const char* Music = "Music";
inline constexpr const char* SoundFX = "SoundFX";
inline constexpr const char* IsAimOff = "IsAimOff";
inline constexpr const char* ContinueAfterLevel = "ContinueAfterLevel";
inline constexpr const char* LastLevel = "LastLevel";
inline constexpr const char* AdTimer = "AdTimer";
inline constexpr const char* DebugAddStars = "DebugAddStars";
// Menus, shop and outside services.
inline constexpr const char* CurrentIsland = "CurrentIsland";
inline constexpr const char* IsPlayingNextUnlocked = "IsPlayingNextUnlocked";
inline constexpr const char* MapProgress = "MapProgress";
inline constexpr const char* MapProgressNext = "MapProgressNext";
inline constexpr const char* MapPlayerPosition = "MapPlayerPosition";
inline constexpr const char* VelmoGamesAds = "VelmoGamesAds";
inline constexpr const char* DailyReward = "DailyReward";
inline constexpr const char* DailyOpened = "DailyOpened";
inline constexpr const char* DailyRewardsTime = "DailyRewardsTime";
inline constexpr const char* TotalDailyClaimed = "TotalDailyClaimed";
inline constexpr const char* BeginnerChest = "BeginnerChest";
inline constexpr const char* NewItems = "NewItems";
inline constexpr const char* AdReward = "AdReward";
inline constexpr const char* FreeSupplyTime = "FreeSupplyTime";
inline constexpr const char* IsWeaponSupplySet = "IsWeaponSupplySet";
inline constexpr const char* WeaponSupplyIndex = "WeaponSupplyIndex";
inline constexpr const char* first_open_params = "first_open_params";
inline constexpr const char* VersionCode = "VersionCode";
inline constexpr const char* analytics_tutorial_start = "analytics_tutorial_start";
// The key an old version kept the stone cannon's ammunition under (read by the migration only).
inline constexpr const char* OldCannonAmmo = "Cannon Bazooka";
inline constexpr const char* StoneCannonAmmo = "Stone Cannon Bazooka";

// Keys built from numbers and names: "Level7", "HasWeapon3", "IsOldStone Cannon Bazooka", ...
std::string Level(int levelNumber);
std::string HasWeapon(int id);
std::string HasArmor(int id);
std::string HasSkill(int id);
std::string IsOld(std::string_view itemName);
std::string IsLevelChestOpened(int levelNumber);
std::string Star(int levelNumber);

// Every fixed key of the "SaveData" entry, in the order of the design's table.
std::span<const SaveKeyRow> Table();
// Every family of keys built from a number or a name.
std::span<const SaveKeyPattern> Patterns();
// The space a key's absent value names.
SaveSpace SpaceOf(const SaveValue& whenAbsent);
}  // namespace SaveKeys

// Preference entries kept beside "SaveData", written straight to the preference store.
namespace PreferenceKeys {
inline constexpr const char* SaveData = "SaveData";
inline constexpr const char* gdpr = "gdpr";
inline constexpr const char* visiblToggleAnalytics = "visiblToggleAnalytics";
inline constexpr const char* visiblToggleGPGS = "visiblToggleGPGS";
inline constexpr const char* visiblToggleAdMob = "visiblToggleAdMob";
inline constexpr const char* visiblToggleQorvexAds = "visiblToggleQorvexAds";
inline constexpr const char* visiblToggleAdColony = "visiblToggleAdColony";
inline constexpr const char* visiblToggleAdTapjoy = "visiblToggleAdTapjoy";
inline constexpr const char* visiblToggleAdAppLovin = "visiblToggleAdAppLovin";
// The cached value of a remote-configuration key: "RD_" + key.
std::string RemoteCache(std::string_view remoteKey);
}  // namespace PreferenceKeys

}  // namespace ff
