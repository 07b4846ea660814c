/*
 * Drives one armour card by carrying each purchase, unlock and equip to the progress and to the
 * shop slot matching the item's kind. Setup settles that kind, subscribes to the slot and then
 * picks the offer to show; a purchase records ownership and goes straight on to equipping. The
 * slot reports removals back, which lets a card whose armour was swapped out change its buttons.
 */
#include "src/shop/ArmorElement.h"

#include <string>

#include "src/frame/SoundManager.h"
#include "src/player/PlayerClothing.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/shop/ShopManager.h"

namespace ff {

ArmorContainer* ArmorElement::Slot() const {
    ShopManager* manager = Manager();
    if (!manager) return nullptr;
    return (isHelmet ? manager->helmetContainer : manager->armorContainer).Get();
}

void ArmorElement::Setup(const GameItemRef& shown, RectTransform* viewport) {
    ShopElement::Setup(shown, viewport);
    armor = std::dynamic_pointer_cast<const Armor>(shown);
    if (!armor) return;
    if (healthBonusValue) healthBonusValue->text = "+" + std::to_string(armor->healthBonus);
    // Must be known before Slot() is called, which picks the helmet or the body slot by it.
    isHelmet = armor->armorType == ArmorSlot::Helmet;
    // Only the slot of its own kind can take this card's armour out.
    if (ArmorContainer* slot = Slot()) {
        slotListener = slot->unequipEvent.Subscribe(
            [this](const ItemContainer::ItemRef& taken) { OnSlotUnequipped(taken); });
    }
    ChooseOffer();
}

void ArmorElement::ShowBonusBadge(bool shown) {
    if (!healthBonusValue) return;
    Transform* parent = healthBonusValue->transform()->parent();
    // The badge is the text's grandparent; with no grandparent the parent itself is switched.
    Transform* badge = parent && parent->parent() ? parent->parent() : parent;
    if (badge) badge->gameObject()->SetActive(shown);
}

void ArmorElement::ShowOwned() {
    PlayerProgress* progress = Progress();
    const bool worn = isHelmet ? progress->IsHelmetEquiped(armor) : progress->IsArmorEquiped(armor);
    ShowButton(worn ? unequipBtn : equipBtn, true);
}

void ArmorElement::ShowLocked() {
    ShopElement::ShowLocked();
    ShowGreyLook({itemImage, itemBox});
    ShowBonusBadge(false);
}

void ArmorElement::OnBought() {
    Progress()->AddArmor(armor->id, PlayerProgress::kOwned);
    OnEquipButton();
}

void ArmorElement::OnUnlocked() {
    RestorePictures({itemImage, itemBox});
    ShowBonusBadge(true);
    Progress()->AddArmor(armor->id, PlayerProgress::kUnlocked);
}

void ArmorElement::OnInstantBought() {
    RestorePictures({itemImage, itemBox});
    ShowBonusBadge(true);
    Progress()->AddArmor(armor->id, PlayerProgress::kOwned);
    OnEquipButton();
}

bool ArmorElement::Equip() {
    DisableButtonFor(equipBtn, kButtonLockSeconds);
    ArmorContainer* slot = Slot();
    if (!slot) return false;
    // The old item leaves first because a saving Equip only fills an empty slot, and its removal
    // raises the event the other card listens for.
    if (slot->hasItem) slot->UnequipItem();
    slot->Equip(armor, isHelmet, true);
    SwapEquipButtons(true);
    SoundManager::PlayIfPresent(armor->equipSound);
    return true;
}

void ArmorElement::OnUnequipButton() {
    DisableButtonFor(unequipBtn, kButtonLockSeconds);
    DisableButtonFor(equipBtn, kButtonLockSeconds);
    ArmorContainer* slot = Slot();
    // A slot holding another card's armour is left alone, so this card can only take out its own
    // item.
    if (!slot || !slot->hasItem || slot->item != item) return;
    slot->UnequipItem();
    SoundManager::PlayIfPresent(armor->equipSound);
}

void ArmorElement::ShowInfo() {
    SoundManager::PlayButtonClick();
    if (ShopManager* manager = Manager()) manager->ShowArmorDescription(armor);
}

void ArmorElement::Preview() {
    // Dresses the active gunner without touching slot or progress, so a preview does not count as
    // wearing the item.
    PlayerController* gunner = PlayerDynamicHolder::Gunner();
    PlayerClothing* clothing = gunner ? gunner->GetComponentInChildren<PlayerClothing>() : nullptr;
    if (!clothing || !armor) return;
    isHelmet ? clothing->SetHelmet(armor) : clothing->SetArmor(armor);
}

}  // namespace ff
