#pragma once
// Puts the equipped helmet and armour on the gunner figure: every body part's picture of the
// set's look (ArmorPositionManager) and the look's undershirt colour, and the item's health bonus
// to the active player. A slot's bonus counts once: dressing it again replaces that slot's bonus,
// undressing takes it back. A set without a look leaves the slot undressed, with a log line and no
// bonus. Pictures may arrive late (loadSprite); one that arrives after a newer dressing of its body
// part is dropped, so the newest look always wins.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Task.h"
#include "src/progress/Armor.h"
#include "src/progress/ArmorType.h"

namespace ff {

class PlayerClothing : public Component {
public:
    using ArmorItem = std::shared_ptr<const Armor>;
    using SpriteLoad = std::function<Task<std::shared_ptr<Sprite>>(const std::string& spriteRef)>;

    // The body part pictures in ArmorType::Clothing order: 0 the head, 1 to 19 the armour.
    std::array<Ref<SpriteRenderer>, ArmorType::kPieceCount> clothing;
    Ref<SpriteRenderer> underbody;  // the undershirt, tinted by the look; black undressed
    ArmorItem equippedHelmet, equippedArmor;
    // How pictures are loaded; by default at once from assets/art.
    SpriteLoad loadSprite;

    // Dresses the head or the body; none undresses it.
    void SetHelmet(ArmorItem helmet);
    void SetArmor(ArmorItem armor);
    void ResetArmors();
    void RemoveHelmet() { SetHelmet(nullptr); }
    void RemoveArmor() { SetArmor(nullptr); }

    // The health this figure's helmet and armour have added to the player.
    int appliedBonus() const { return helmetBonus + armorBonus; }

    void Start() override;

private:
    void ApplyBonus(int& slotBonus, int bonus);
    void Clear(int index);
    // Loads the piece's picture onto clothing[index] unless a newer dressing of that part came first.
    Task<> Dress(Ref<PlayerClothing> self, int index, ArmorPiece piece);

    std::array<int, ArmorType::kPieceCount> dressing{};  // per part, counts its dressings
    int helmetBonus = 0;
    int armorBonus = 0;
};

}  // namespace ff
