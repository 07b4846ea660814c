#pragma once
// A body-armour or helmet card: it shows the health bonus, and equipping swaps out the armour the
// slot of its kind holds (the other armour's card gets its equip button back).
#include "src/progress/ArmorsManager.h"
#include "src/shop/ShopElement.h"

namespace ff {

class ArmorContainer;

class ArmorElement : public ShopElement {
public:
    Ref<Text> healthBonusValue;  // the parent of its parent is the bonus badge

    void Setup(const GameItemRef& shown, RectTransform* viewport) override;
    void ShowInfo() override;
    void Preview() override;
    bool Equip() override;
    void OnUnequipButton() override;
    bool IsHelmet() const { return isHelmet; }

protected:
    void ShowOwned() override;
    void ShowLocked() override;
    void OnBought() override;
    void OnUnlocked() override;
    void OnInstantBought() override;

private:
    ArmorContainer* Slot() const;
    void ShowBonusBadge(bool shown);

    ArmorRef armor;
    bool isHelmet = false;
    Subscription slotListener;
};

}  // namespace ff
