#pragma once
// A skill card: it shows the skill's mana cost and equips into the first free skill slot.
#include "src/progress/SkillManager.h"
#include "src/shop/ShopElement.h"

namespace ff {

class SkillElement : public ShopElement {
public:
    Ref<Text> manaCostText;
    Ref<GameObject> manaParent;  // the mana-cost badge

    void Setup(const GameItemRef& shown, RectTransform* viewport) override;
    void ShowInfo() override;
    bool Equip() override;
    void OnEquipButton() override;
    void OnUnequipButton() override;

protected:
    void ShowOwned() override;
    void ShowForSale() override;
    void ShowLocked() override;
    void OnBought() override;
    void OnUnlocked() override;
    void OnInstantBought() override;
    void WireKindListeners() override;

private:
    void ShowManaCost();

    SkillRef skill;
    std::vector<Subscription> slotListeners;
};

}  // namespace ff
