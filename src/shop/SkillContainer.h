#pragma once
// A skill slot of the shop screen: the skill's picture and its mana cost on a badge.
#include "engine/ui/Text.h"
#include "src/progress/SkillManager.h"
#include "src/shop/ItemContainer.h"

namespace ff {

class SkillContainer : public ItemContainer {
public:
    Ref<Text> manaCostText;
    Ref<GameObject> manaParent;  // the mana-cost badge, shown while a skill is in
    SkillRef skill;

    using ItemContainer::Equip;
    // Shows the skill and its cost; doEquip also puts it into the first empty skill slot of the
    // progress.
    void Equip(const SkillRef& held, bool doEquip);
    void UnequipItem();

protected:
    void OnRemovePressed() override { UnequipItem(); }
};

}  // namespace ff
