/*
 * Dresses the figure from the player's equipped items. SetHelmet and SetArmor find the set's look,
 * book the health bonus at once and call Dress for each picture; a null item or a set without a
 * look goes through Clear and a bonus of 0 instead. The counter kept per body part links Dress and
 * Clear: both raise it, and a load that finishes under an older number is discarded.
 */
#include "src/player/PlayerClothing.h"

#include "engine/core/Log.h"
#include "src/player/ArmorPositionManager.h"
#include "src/player/ItemSprites.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

namespace {

constexpr int kHead = 0;

PlayerClothing::ArmorItem EquippedArmor(EquipmentSlot slot) {
    PlayerProgress* progress = PlayerProgress::Instance();
    // Null when there is no progress, the slot is empty or the item in it is not an Armor.
    return progress ? std::dynamic_pointer_cast<const Armor>(progress->Equipment(slot)) : nullptr;
}

const ArmorType* LookOf(const Armor& item) {
    const ArmorType* look = ArmorPositionManager::Instance().GetArmor(item.armorSet);
    if (!look) {
        Log::Warning("Armour \"", item.name, "\" has set ", static_cast<int>(item.armorSet),
                     ", which has no look; the gunner stays undressed there");
    }
    return look;
}

}  // namespace

void PlayerClothing::Start() {
    equippedHelmet = EquippedArmor(EquipmentSlot::EqHelmet);
    equippedArmor = EquippedArmor(EquipmentSlot::EqArmor);
    if (equippedHelmet) SetHelmet(equippedHelmet);
    if (equippedArmor) SetArmor(equippedArmor);
}

void PlayerClothing::ResetArmors() {
    SetHelmet(equippedHelmet);
    SetArmor(equippedArmor);
}

void PlayerClothing::ApplyBonus(int& slotBonus, int bonus) {
    // Only the difference reaches the player: going from a bonus of 20 to 35 adds 15, and
    // undressing after that adds -35.
    const int change = bonus - slotBonus;
    slotBonus = bonus;
    if (change == 0) return;
    if (PlayerController* player = PlayerDynamicHolder::Gunner()) player->Health().AddArmorHealth(change);
}

void PlayerClothing::Clear(int index) {
    // Raising the counter also outdates a picture still loading, which would otherwise appear on
    // the undressed part.
    ++dressing[static_cast<size_t>(index)];
    if (SpriteRenderer* part = clothing[static_cast<size_t>(index)].Get()) part->sprite = nullptr;
}

void PlayerClothing::SetHelmet(ArmorItem helmet) {
    const ArmorType* look = helmet ? LookOf(*helmet) : nullptr;
    if (!look) {
        Clear(kHead);
        ApplyBonus(helmetBonus, 0);
        return;
    }
    ApplyBonus(helmetBonus, helmet->healthBonus);
    Dress(this, kHead, look->Head);
}

void PlayerClothing::SetArmor(ArmorItem armor) {
    const ArmorType* look = armor ? LookOf(*armor) : nullptr;
    if (!look) {
        for (int i = 1; i < ArmorType::kPieceCount; ++i) Clear(i);
        if (underbody) underbody->color = Color::Black();
        ApplyBonus(armorBonus, 0);
        return;
    }
    ApplyBonus(armorBonus, armor->healthBonus);
    const auto pieces = look->Clothing();
    for (int i = 1; i < ArmorType::kPieceCount; ++i) {
        if (pieces[static_cast<size_t>(i)].SpriteRef.empty()) {
            Clear(i);
        } else {
            Dress(this, i, pieces[static_cast<size_t>(i)]);
        }
    }
    if (underbody) underbody->color = look->hasUnderBody ? look->color : Color::Black();
}

// The piece is taken by value, because the caller's look may no longer be there when the load
// resumes.
Task<> PlayerClothing::Dress(Ref<PlayerClothing> self, int index, ArmorPiece piece) {
    const size_t slot = static_cast<size_t>(index);
    const int mine = ++dressing[slot];
    std::shared_ptr<Sprite> picture;
    if (loadSprite) {
        Task<std::shared_ptr<Sprite>> load = loadSprite(piece.SpriteRef);
        picture = co_await load;
    } else {
        picture = ItemSprites::Load(piece.SpriteRef);
    }
    // Both can change during the wait. The figure is tested first, since its counters must not be
    // read once it is gone.
    if (!self || dressing[slot] != mine) co_return;
    SpriteRenderer* part = clothing[slot].Get();
    if (!part) co_return;
    if (!picture) {
        Log::Warning("Armour picture \"", piece.SpriteRef, "\" missing; that body part keeps its look");
        co_return;
    }
    part->sprite = std::move(picture);
    part->transform()->SetLocalPosition(piece.Position);
    part->transform()->SetLocalScale(piece.Scale);
    part->sortingOrder = piece.SortOrder;
}

}  // namespace ff
