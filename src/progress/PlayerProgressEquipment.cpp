// The eight equipment slots of PlayerProgress. A slot holds a catalogue record by identity and
// is stored as the item's id, or -1 when empty.
#include <initializer_list>

#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
// Differs from a missing key: -1 records a slot that was stored empty, whereas LoadEquipment
// treats a missing key as never stored.
constexpr int kEmptySlot = -1;
constexpr std::initializer_list<EquipmentSlot> kWeaponSlots = {
    EquipmentSlot::EqWeapon1, EquipmentSlot::EqWeapon2, EquipmentSlot::EqWeapon3};
constexpr std::initializer_list<EquipmentSlot> kSkillSlots = {
    EquipmentSlot::EqSkill1, EquipmentSlot::EqSkill2, EquipmentSlot::EqSkill3};
}  // namespace

// Memory and Storage change together here, so the equip and unequip methods go through this one
// function. A null item empties the slot.
void PlayerProgress::SetSlot(EquipmentSlot slot, const GameItemRef& item) {
    equipment[static_cast<size_t>(slot)] = item;
    Storage::SetInt(EquipmentSlotKey(slot), item ? item->id : kEmptySlot);
}

// Writes the slots directly instead of through SetSlot, so loading stores nothing back. The slot
// decides which catalogue an id belongs to: 3 under EqArmor is looked up among the armors, 3 under
// EqSkill1 among the skills.
void PlayerProgress::LoadEquipment() {
    for (int i = 0; i < kEquipmentSlotCount; ++i) {
        const auto slot = static_cast<EquipmentSlot>(i);
        const char* key = EquipmentSlotKey(slot);
        GameItemRef& held = equipment[static_cast<size_t>(i)];
        held = nullptr;
        if (!Storage::HasKey(key)) {
            // With no stored key, the first weapon slot falls back to the default weapon. A stored
            // -1 does not come this way, so a slot emptied by the player stays empty after a
            // reload.
            if (slot == EquipmentSlot::EqWeapon1) held = weaponsCatalogue.GetById(0);
            continue;
        }
        const int id = Storage::GetInt(key);
        if (id == kEmptySlot) continue;
        if (slot == EquipmentSlot::EqArmor || slot == EquipmentSlot::EqHelmet) {
            // Armor and helmets share one catalogue, so both slots look their ids up in it.
            held = armorsCatalogue.GetById(id);
        } else if (slot >= EquipmentSlot::EqSkill1) {
            // Relies on the skill slots being last in EquipmentSlot; a slot added after them would
            // be read as a skill.
            held = skillsCatalogue.GetById(id);
        } else {
            held = weaponsCatalogue.GetById(id);
        }
    }
}

// When all three slots are taken, nothing changes and nothing is stored.
void PlayerProgress::EquipWeapon(const WeaponRef& weapon) {
    for (EquipmentSlot slot : kWeaponSlots) {
        if (!Equipment(slot)) {
            SetSlot(slot, weapon);
            return;
        }
    }
}

void PlayerProgress::UnequipWeapon(const WeaponRef& weapon) {
    for (EquipmentSlot slot : kWeaponSlots) {
        // The null test keeps a null argument from matching an empty slot, which also holds null.
        if (weapon && Equipment(slot) == weapon) {
            SetSlot(slot, nullptr);
            return;
        }
    }
}

bool PlayerProgress::IsWeaponEquiped(const WeaponRef& weapon) const {
    for (EquipmentSlot slot : kWeaponSlots) {
        if (weapon && Equipment(slot) == weapon) return true;
    }
    return false;
}

void PlayerProgress::EquipArmor(const ArmorRef& armor) {
    if (!Equipment(EquipmentSlot::EqArmor)) SetSlot(EquipmentSlot::EqArmor, armor);
}

// An occupied slot keeps its helmet, so replacing one takes UnequipHelmet first.
void PlayerProgress::EquipHelmet(const ArmorRef& helmet) {
    if (!Equipment(EquipmentSlot::EqHelmet)) SetSlot(EquipmentSlot::EqHelmet, helmet);
}

// Storage is written only when there is something to remove.
void PlayerProgress::UnequipArmor() {
    if (Equipment(EquipmentSlot::EqArmor)) SetSlot(EquipmentSlot::EqArmor, nullptr);
}

void PlayerProgress::UnequipHelmet() {
    if (Equipment(EquipmentSlot::EqHelmet)) SetSlot(EquipmentSlot::EqHelmet, nullptr);
}

// Compares record identity, and answers false for null even when the slot is empty.
bool PlayerProgress::IsArmorEquiped(const ArmorRef& armor) const {
    return armor && Equipment(EquipmentSlot::EqArmor) == armor;
}

bool PlayerProgress::IsHelmetEquiped(const ArmorRef& helmet) const {
    return helmet && Equipment(EquipmentSlot::EqHelmet) == helmet;
}

void PlayerProgress::EquipSkill(const SkillRef& skill) {
    for (EquipmentSlot slot : kSkillSlots) {
        if (!Equipment(slot)) {
            SetSlot(slot, skill);
            return;
        }
    }
}

// Stops at the first match, so a skill held in two slots keeps the second.
void PlayerProgress::UnequipSkill(const SkillRef& skill) {
    for (EquipmentSlot slot : kSkillSlots) {
        if (skill && Equipment(slot) == skill) {
            SetSlot(slot, nullptr);
            return;
        }
    }
}

bool PlayerProgress::IsSkillEquiped(const SkillRef& skill) const {
    for (EquipmentSlot slot : kSkillSlots) {
        if (skill && Equipment(slot) == skill) return true;
    }
    return false;
}

void PlayerProgress::SaveCurrentEquipment(const WeaponRef& weapon1, const WeaponRef& weapon2,
                                          const WeaponRef& weapon3, int, int, int, const ArmorRef& armor,
                                          const ArmorRef& helmet, const SkillRef& skill1,
                                          const SkillRef& skill2, const SkillRef& skill3, int, int, int) {
    // The items are listed in EquipmentSlot order, because the loop turns each index into a slot.
    const GameItemRef items[kEquipmentSlotCount] = {weapon1, weapon2, weapon3, armor,
                                                    helmet,  skill1,  skill2,  skill3};
    // Occupied slots are overwritten, unlike in the equip methods, and a null item clears its
    // slot: a null weapon2 stores -1 under EqWeapon2.
    for (int i = 0; i < kEquipmentSlotCount; ++i) SetSlot(static_cast<EquipmentSlot>(i), items[i]);
}

}  // namespace ff
