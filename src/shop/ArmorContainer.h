#pragma once
// The body-armour slot or the helmet slot of the shop screen. Besides the progress it dresses
// the screen's player figure, and undresses it when the item is taken out.
#include "src/player/PlayerClothing.h"
#include "src/progress/ArmorsManager.h"
#include "src/shop/ItemContainer.h"

namespace ff {

class ArmorContainer : public ItemContainer {
public:
    ArmorRef armor;                 // the armour last put in; an unequip keeps it
    Ref<PlayerClothing> clothing;   // the figure to dress; none: the active gunner's

    using ItemContainer::Equip;
    // Shows the armour or helmet; doSave also equips it in the progress (only into an empty slot)
    // and dresses the figure.
    void Equip(const ArmorRef& held, bool isHelmet, bool doSave);
    // Takes the item out and undresses the figure; plays no sound itself.
    void UnequipItem();
    bool HoldsHelmet() const { return isHelmet; }

protected:
    // The remove button plays the armour's equip sound first.
    void OnRemovePressed() override;

private:
    PlayerClothing* Figure() const;

    bool isHelmet = false;  // set by every Equip
};

}  // namespace ff
