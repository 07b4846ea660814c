#pragma once
// Where the item catalogues and reward tables live (paths from the repository root). The weapon
// catalogue has several balance variants; "WeaponDBIndex" picks one.
#include <array>

namespace ff::CatalogueAssets {

inline constexpr std::array<const char*, 4> kWeaponVariants = {
    "assets/catalogues/weapons_0.json",
    "assets/catalogues/weapons_1.json",
    "assets/catalogues/weapons_2.json",
    "assets/catalogues/weapons_3.json",
};
inline constexpr int kWeaponVariantCount = static_cast<int>(kWeaponVariants.size());
inline constexpr const char* kArmors = "assets/catalogues/armors.json";
inline constexpr const char* kSkills = "assets/catalogues/skills.json";
// Reward tables for games where projectiles cost ammunition, and where they are free.
inline constexpr const char* kRewardsDefault = "assets/catalogues/rewards_default.json";
inline constexpr const char* kRewardsNoAmmo = "assets/catalogues/rewards_no_ammo.json";

}  // namespace ff::CatalogueAssets
