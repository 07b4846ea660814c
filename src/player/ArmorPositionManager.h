#pragma once
// The 15 armour looks, one per armour set: for every body part of the gunner a picture, its place,
// scale and drawing order (ArmorType). Pictures live in assets/art/items/armor_looks/<set>/.
#include <array>

#include "src/progress/Armor.h"
#include "src/progress/ArmorType.h"

namespace ff {

class ArmorPositionManager {
public:
    static constexpr int kLookCount = 15;

    ArmorType DirtyArmor, WoodenArmor, LeatherArmor, SpartanArmor, UndeadArmor, KnightArmor, PowerArmor,
        NecromancerArmor, SiegeArmor, SniperArmor, CommandoArmor, ForgottenArmor, VikingArmor, GiantArmor,
        AssaultArmor;

    // The game's looks.
    static const ArmorPositionManager& Instance();

    // The look of set 1 (Dirty) to 15 (Assault); null for Naked and any value outside the table.
    const ArmorType* GetArmor(ArmorSet set) const;

    // The looks in set order, Dirty first.
    std::array<const ArmorType*, kLookCount> Looks() const;

private:
    ArmorPositionManager();
};

}  // namespace ff
