#pragma once
// A body armour or helmet: the slot it fits, the set whose look it shows, its health bonus.
#include "src/frame/AudioEventType.h"
#include "src/progress/GameItem.h"

namespace ff {

enum class ArmorSlot { Armor = 0, Helmet = 1 };

enum class ArmorSet {
    Naked = 0,
    Dirty = 1,
    Wooden = 2,
    Leather = 3,
    Spartan = 4,
    Undead = 5,
    Knight = 6,
    Power = 7,
    Necromancer = 8,
    Siege = 9,
    Sniper = 10,
    Commando = 11,
    Forgotten = 12,
    Viking = 13,
    Giant = 14,
    Assault = 15,
};
inline constexpr int kArmorSetCount = 16;

struct Armor : GameItem {
    ArmorSlot armorType = ArmorSlot::Armor;
    int goldReward = 0;  // gold granted with an armour pack in the shop
    ArmorSet armorSet = ArmorSet::Naked;
    int healthBonus = 0;  // hit points added while worn
    AudioEventType equipSound = AudioEventType::Enemy_Death;
};

}  // namespace ff
