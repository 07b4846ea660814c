#pragma once
#include "src/progress/Armor.h"
#include "src/progress/ItemCatalogue.h"

namespace ff {

// The catalogue of body armours and helmets.
class ArmorsManager : public ItemCatalogue<Armor> {};
using ArmorRef = ArmorsManager::ItemRef;

}  // namespace ff
