/*
 * Puts a skill into a shop slot or takes it out, changing the slot's look, its skill field and the
 * equipment kept by PlayerProgress in one go; a slot counts as empty while skill is null.
 */
#include "src/shop/SkillContainer.h"

#include <string>

#include "src/frame/SoundManager.h"
#include "src/player/ItemSprites.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

void SkillContainer::Equip(const SkillRef& held, bool doEquip) {
    if (!held) return;
    ItemContainer::Equip(held);
    skill = held;
    if (manaCostText) manaCostText->text = std::to_string(skill->manaCost);
    if (manaParent) manaParent->SetActive(true);
    if (doEquip) {
        if (PlayerProgress* progress = PlayerProgress::Instance()) progress->EquipSkill(skill);
    }
    SetPicture(ItemSprites::Load(skill->imageRef, {0.5f, 0.5f}, kPictureRasterScale));
}

void SkillContainer::UnequipItem() {
    if (!skill) return;
    DisableButtonFor(removeBtn.Get(), kRemoveLockSeconds);
    ClearItem();
    SoundManager::PlayButtonClick();
    if (manaParent) manaParent->SetActive(false);
    // The slot's field is cleared last, so listeners of the event still find the skill in the
    // slot.
    const SkillRef taken = skill;
    unequipEvent.Raise(taken);
    if (PlayerProgress* progress = PlayerProgress::Instance()) progress->UnequipSkill(taken);
    skill = nullptr;
}

}  // namespace ff
