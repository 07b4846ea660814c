#pragma once
// Loads the item catalogues and reward tables from their JSON files (assets/catalogues/). A file
// that is missing, does not parse or holds a bad field is reported with the file and every bad
// field, and the game goes on with a fallback instead of waiting for a catalogue forever.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/progress/ArmorsManager.h"
#include "src/progress/RewardsManager.h"
#include "src/progress/SkillManager.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class CatalogueLoader {
public:
    // Each gives nullopt, with one log line per problem, for a file it will not use.
    static std::optional<WeaponsManager> ReadWeapons(const std::string& path);
    static std::optional<ArmorsManager> ReadArmors(const std::string& path);
    static std::optional<SkillManager> ReadSkills(const std::string& path);
    static std::optional<RewardsManager> ReadRewards(const std::string& path);

    // The weapon catalogue variant of that index among the files; an index out of range or a bad
    // file falls back to variant 0, and a bad variant 0 to the built-in catalogue.
    static WeaponsManager LoadWeaponVariant(const std::vector<std::string>& variants, int index);
    // The file's catalogue, or the built-in one when the file will not do.
    static ArmorsManager LoadArmors(const std::string& path);
    static SkillManager LoadSkills(const std::string& path);
    static RewardsManager LoadRewards(const std::string& path);

    // Built-in fallbacks: just the default weapon, no armour, the skills without icons, and
    // modest reward tables of the sizes the menus expect.
    static WeaponsManager DefaultWeapons();
    static ArmorsManager DefaultArmors();
    static SkillManager DefaultSkills();
    static RewardsManager DefaultRewards();

    // Whether the game can start a skill of that name; a skill catalogue naming one it cannot is
    // logged when it loads (the skill's slot then refuses the drag). Unset: every name passes.
    using SkillNameCheck = std::function<bool(const std::string&)>;
    static void SetSkillNameCheck(SkillNameCheck check);
};

}  // namespace ff
