/*
 * Keeps one armour slot in step with the saved progress and the player figure: isHelmet, set when
 * an item goes in, later decides which progress entry and which piece of clothing UnequipItem
 * takes off. The remove button adds a sound and then runs the same UnequipItem that the cards
 * call.
 */
#include "src/shop/ArmorContainer.h"

#include "src/frame/SoundManager.h"
#include "src/player/ItemSprites.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

PlayerClothing* ArmorContainer::Figure() const {
    if (clothing) return clothing.Get();
    PlayerController* gunner = PlayerDynamicHolder::Gunner();
    return gunner ? gunner->GetComponentInChildren<PlayerClothing>() : nullptr;
}

void ArmorContainer::Equip(const ArmorRef& held, bool helmet, bool doSave) {
    if (!held) return;
    ItemContainer::Equip(held);
    armor = held;
    isHelmet = helmet;
    // Without doSave only the slot's own fields and picture change; progress and figure stay as
    // they are.
    if (doSave) {
        PlayerProgress* progress = PlayerProgress::Instance();
        PlayerClothing* figure = Figure();
        if (isHelmet) {
            if (progress) progress->EquipHelmet(armor);
            if (figure) figure->SetHelmet(armor);
        } else {
            if (progress) progress->EquipArmor(armor);
            if (figure) figure->SetArmor(armor);
        }
    }
    SetPicture(ItemSprites::Load(armor->imageRef, {0.5f, 0.5f}, kPictureRasterScale));
}

void ArmorContainer::OnRemovePressed() {
    if (!hasItem) return;
    if (armor) SoundManager::PlayIfPresent(armor->equipSound);
    UnequipItem();
}

void ArmorContainer::UnequipItem() {
    if (!hasItem) return;
    DisableButtonFor(removeBtn.Get(), kRemoveLockSeconds);
    ClearItem();
    // ClearItem comes first, so listeners are told after the slot is cleared, while armor still
    // names the piece taken out.
    unequipEvent.Raise(armor);
    PlayerProgress* progress = PlayerProgress::Instance();
    PlayerClothing* figure = Figure();
    if (isHelmet) {
        if (progress) progress->UnequipHelmet();
        if (figure) figure->RemoveHelmet();
    } else {
        if (progress) progress->UnequipArmor();
        if (figure) figure->RemoveArmor();
    }
}

}  // namespace ff
