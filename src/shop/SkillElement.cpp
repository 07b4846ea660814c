/*
 * Drives a skill card, from choosing its look to buying and equipping. Setup narrows the shown
 * item to a skill and lets the base card choose the offer; the purchase hooks then store the new
 * state in the progress before anything is equipped. Equipping and unequipping go through the shop
 * manager's skill slots, which tell the progress themselves. The card also listens to the slots,
 * so it hears of a skill removed there.
 */
#include "src/shop/SkillElement.h"

#include <string>

#include "src/frame/SoundManager.h"
#include "src/shop/ShopManager.h"

namespace ff {

void SkillElement::WireKindListeners() {
    ShopManager* manager = Manager();
    if (!manager) return;
    for (const Ref<SkillContainer>& slot : manager->skillContainers) {
        if (!slot) continue;
        slotListeners.push_back(slot->unequipEvent.Subscribe(
            [this](const ItemContainer::ItemRef& taken) { OnSlotUnequipped(taken); }));
    }
}

void SkillElement::Setup(const GameItemRef& shown, RectTransform* viewport) {
    ShopElement::Setup(shown, viewport);
    // An item that is no skill gives null here and gets no offer, because the offer hooks read
    // skill unchecked.
    skill = std::dynamic_pointer_cast<const Skill>(shown);
    if (skill) ChooseOffer();
}

void SkillElement::ShowManaCost() {
    if (manaParent) manaParent->SetActive(true);
    if (manaCostText) manaCostText->text = std::to_string(skill->manaCost);
}

void SkillElement::ShowOwned() {
    ShowManaCost();
    ShowButton(Progress()->IsSkillEquiped(skill) ? unequipBtn : equipBtn, true);
}

void SkillElement::ShowForSale() {
    ShopElement::ShowForSale();
    ShowManaCost();
}

void SkillElement::ShowLocked() {
    ShopElement::ShowLocked();
    ShowGreyLook({itemImage, itemBox});
}

void SkillElement::OnBought() {
    Progress()->AddSkill(skill->id, 1, PlayerProgress::kOwned);
    // Ownership is stored before this call, which then takes the same path as a press of the equip
    // button, click sound included.
    OnEquipButton();
}

void SkillElement::OnUnlocked() {
    ShowManaCost();
    RestorePictures({itemImage, itemBox});
    Progress()->AddSkill(skill->id, 0, PlayerProgress::kUnlocked);
}

void SkillElement::OnInstantBought() {
    RestorePictures({itemImage, itemBox});
    Progress()->AddSkill(skill->id, 1, PlayerProgress::kOwned);
    OnEquipButton();
}

void SkillElement::OnEquipButton() {
    SoundManager::PlayButtonClick();
    Equip();
}

bool SkillElement::Equip() {
    DisableButtonFor(equipBtn, kButtonLockSeconds);
    ShopManager* manager = Manager();
    if (!manager) return false;
    return EquipIntoFreeSlot(manager->skillContainers,
                             [this](SkillContainer& slot) { slot.Equip(skill, true); });
}

void SkillElement::OnUnequipButton() {
    SoundManager::PlayButtonClick();
    DisableButtonFor(unequipBtn, kButtonLockSeconds);
    DisableButtonFor(equipBtn, kButtonLockSeconds);
    ShopManager* manager = Manager();
    if (!manager) return;
    for (const Ref<SkillContainer>& slot : manager->skillContainers) {
        if (slot && slot->skill == skill) {
            // The slot raises its event and updates the progress, so nothing is stored here; the
            // search ends at the first slot holding the skill.
            slot->UnequipItem();
            return;
        }
    }
}

void SkillElement::ShowInfo() {
    SoundManager::PlayButtonClick();
    if (ShopManager* manager = Manager()) manager->ShowSkillDescription(skill);
}

}  // namespace ff
