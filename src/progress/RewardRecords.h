#pragma once
// The rows of the reward tables.
#include <string>

namespace ff {

enum class RewardType { Gold = 0, Gems = 1, Ammo = 2, Armor = 3 };
enum class ChestType { metal = 0, gold = 1, wooden = 2, level = 3 };

struct RewardItem {
    int Id = 0;
    bool Foldout = false;  // an editing aid, no effect
};

// One grant of the daily calendar or the free-supply cycle.
struct AdReward : RewardItem {
    ff::RewardType RewardType = ff::RewardType::Gold;
    int Amount = 0;
};

// Row n belongs to level n; row 0 belongs to no level.
struct LevelReward : RewardItem {
    int GoldReward = 0;  // base payout of a won level
    int GemsReward = 0;
    int Star_1_reward = 0;  // gold bonus for the first star
    int Star_2_reward = 0;  // gold bonus for the second star
    int Star_3_reward = 0;  // gems bonus for the third star
    int ExtraGold = 0;      // offered on the end panel for an advertisement
    int ExtraGems = 0;
};

// Lose payout: floor(LoseCoef x (stage index / stage count x GoldReward)) + Const.
struct LoseReward {
    float LoseCoef = 0.0f;
    int Const = 0;
};

struct IntRange {
    int minValue = 0;
    int maxValue = 0;
};

// A chest's contents: amounts rolled in the ranges and rounded down to a multiple of their step.
struct ChestRewards : RewardItem {
    IntRange Gold{10, 100};
    IntRange Gems{2, 10};
    IntRange Ammo{2, 20};
    int goldRandomStep = 0;
    int gemsRandomStep = 0;
    int ammoRandomStep = 0;
    int ammoRewards = 0;     // ammunition grants in the chest
    std::string helmetName;  // a helmet granted, by name; empty: none
    std::string armorName;   // an armour granted, by name; empty: none
};

struct LevelChest : ChestRewards {
    ChestType chestType = ChestType::wooden;
    int unlockAfterLevel = 0;  // also the number in "IsLevel" + n + "ChestOpened"
};

// One gold offer of the money shop.
struct CoinsOptions : RewardItem {
    int Quantity = 0;    // gold granted
    float Price = 0.0f;  // gems, used cut to a whole number
};

}  // namespace ff
