#pragma once
#include "src/progress/ItemCatalogue.h"
#include "src/progress/Weapon.h"

namespace ff {

// One weapon catalogue; several exist as balance variants. Weapon 0 is the default weapon.
class WeaponsManager : public ItemCatalogue<Weapon> {};
using WeaponRef = WeaponsManager::ItemRef;

}  // namespace ff
