/*
 * Turns the stored equipment into the loadout shown on the level panel and runs the weapon swap.
 * Start dresses the figure, puts the weapons in its hands, fills the buttons and hooks up the
 * clicks. When a weapon button is chosen it first raises switchWeapon, which unselects the others,
 * and then calls ChangeWeapon, which starts a pose and lets SwitchWeapons change the visible hand
 * group a moment later. The weapons array is indexed by equipment slot while the buttons are
 * packed without gaps, so an index into one must not be used for the other. Buying a shot acts on
 * currentWeapon.
 */
#include "src/menus/LevelInfoPlayerUI.h"

#include <string>

#include "engine/core/Random.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/ShopExclamationMark.h"
#include "src/menus/UIEffects.h"
#include "src/player/ArmorPositionManager.h"
#include "src/player/ItemSprites.h"
#include "src/player/UiFigureRig.h"
#include "src/progress/PlayerProgress.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
// Armour and weapon pictures are all loaded at this one scale, so the sizes taken from them below
// agree with each other on the rig.
constexpr float kRigRasterScale = UiFigureRig::kUnitScale / Sprite::kAuthoredPixelsPerUnit;
// The part drawn over the hand comes in front of the body for the minigun only.
constexpr int kSecondaryBehind = 0;

// The cast yields null both for an empty slot and for an item of another type, so callers need
// only one null check.
template <class Item>
std::shared_ptr<const Item> Equipped(const PlayerProgress& progress, EquipmentSlot slot) {
    return std::dynamic_pointer_cast<const Item>(progress.Equipment(slot));
}

void Show(const Ref<Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

// A look's piece onto a body part picture of the figure, placed as on the battle figure.
void Wear(const Ref<Image>& part, const ArmorPiece& piece) {
    // A missing part, an empty reference or a failed load leaves the part exactly as it was,
    // including a picture it already shows.
    if (!part || piece.SpriteRef.empty()) return;
    std::shared_ptr<Sprite> picture = ItemSprites::Load(piece.SpriteRef, {0.5f, 0.5f}, kRigRasterScale);
    if (!picture) return;
    part->sprite = picture;
    RectTransform* rect = part->rectTransform();
    // The size comes from the picture and the look's scale is applied on top, so the drawn size is
    // the product of the two.
    rect->SetSizeDelta(picture->size());
    rect->SetAnchoredPosition(piece.Position);
    part->transform()->SetLocalScale(piece.Scale);
    part->gameObject()->SetActive(true);
}

// A weapon's picture in the figure's hand, sized as drawn; none keeps what the part shows.
void Hold(Image* part, std::shared_ptr<Sprite> picture) {
    if (!part || !picture) return;
    // The size has to be read before the picture is moved into the part, because the pointer is
    // empty afterwards.
    part->rectTransform()->SetSizeDelta(picture->size());
    part->sprite = std::move(picture);
}

// Clears the picture as well as hiding the part, which Wear cannot do since it returns early when
// there is nothing to load.
void Undress(const Ref<Image>& part) {
    if (!part) return;
    part->sprite = nullptr;
    part->gameObject()->SetActive(false);
}

// The group is found through the main sprite's parent, so the launcher picture must stay a direct
// child of its group. Null when either is absent.
GameObject* HandGroup(const Ref<Image>& mainSprite) {
    Transform* parent = mainSprite ? mainSprite->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

// A null weapon counts as no minigun, so a swap from empty hands is judged by the new weapon
// alone.
bool FiresMinigun(const WeaponRef& weapon) {
    return weapon && weapon->projectileInPool == PooledObjectType::MiniGun_Bullet;
}
}  // namespace

LevelInfoPlayerUI::LevelInfoPlayerUI() {
    // The name must match the string given to Invoke and CancelInvoke in ChangeWeapon.
    BindMethod("SwitchWeapons", &LevelInfoPlayerUI::SwitchWeapons);
}

// Entries can be null where a button was not set, so each caller checks before use.
std::array<LevelInfoWeaponSlot*, 3> LevelInfoPlayerUI::Slots() const {
    return {weapon_1.Get(), weapon_2.Get(), weapon_3.Get()};
}

void LevelInfoPlayerUI::Start() {
    // Kept because SetupBuyAmmoBtn slides the shop button aside through its rectangle.
    if (shopBtn) shopBtnRect = shopBtn->GetComponent<RectTransform>();
    if (!animator) animator = GetComponent<Animator>();
    PlayerProgress* progress = PlayerProgress::Instance();
    if (progress) {
        helmet = Equipped<Armor>(*progress, EquipmentSlot::EqHelmet);
        armor = Equipped<Armor>(*progress, EquipmentSlot::EqArmor);
        if (helmet) DressHelmet(helmet);
        if (armor) DressArmor(armor);
    }
    // Must come before SwitchWeapons, because it fills the weapons array and sets currentWeapon,
    // and SwitchWeapons works from both.
    PlaceWeapons();
    SwitchWeapons();  // the hands hold the first slot's weapon, none when it is empty
    PlaceSkills();
    SetUpShopButton();
    if (buyAmmoBtn) subscriptions.push_back(buyAmmoBtn->onClick.Subscribe([this] { BuyAmmo(); }));
}

void LevelInfoPlayerUI::DressHelmet(const ArmorRef& worn) {
    const ArmorType* look = worn ? ArmorPositionManager::Instance().GetArmor(worn->armorSet) : nullptr;
    if (!look) {
        Undress(clothing[0]);
        return;
    }
    Wear(clothing[0], look->Head);
}

void LevelInfoPlayerUI::DressArmor(const ArmorRef& worn) {
    const ArmorType* look = worn ? ArmorPositionManager::Instance().GetArmor(worn->armorSet) : nullptr;
    if (!look) {
        // Index 0 is the head piece and belongs to DressHelmet, so both loops in this method begin
        // at 1.
        for (size_t i = 1; i < clothing.size(); ++i) Undress(clothing[i]);
        if (underbody) underbody->color = Color::Black();
        return;
    }
    const auto pieces = look->Clothing();
    // The look's pieces and the figure's parts share one order. Skipping 0 keeps the armour look's
    // own head piece from replacing the worn helmet.
    for (size_t i = 1; i < clothing.size(); ++i) Wear(clothing[i], pieces[i]);
    if (underbody) underbody->color = look->hasUnderBody ? look->color : Color::Black();
}

// Stores the weapon under its equipment slot and prepares that slot's hand group. The group itself
// is not shown here; SwitchWeapons does that.
void LevelInfoPlayerUI::PutInHand(int slot, const WeaponRef& weapon) {
    if (!weapon) return;
    const size_t i = static_cast<size_t>(slot);
    weapons[i] = weapon;
    // The pivot equals the one the layout gives the launcher part, so the picture sits in the hand
    // at the intended point. Change both together.
    Hold(WeaponMainSprites[i].Get(), ItemSprites::Load(weapon->imageRef, {0.4f, 0.231f}, kRigRasterScale));
    const PooledObjectType kind = weapon->projectileInPool;
    const bool nuke = kind == PooledObjectType::Mini_Nuke;
    const bool minigun = kind == PooledObjectType::MiniGun_Bullet;
    const bool secondary = nuke || minigun || kind == PooledObjectType::Piercing_Rocket;
    if (Image* part = secondaryWeaponSR[i].Get()) {
        if (minigun) {
            part->transform()->SetAsLastSibling();
        } else {
            part->transform()->SetSiblingIndex(kSecondaryBehind);
        }
        if (secondary) Hold(part, ItemSprites::Load(weapon->secondaryImageRef, {0.5f, 0.5f}, kRigRasterScale));
        part->gameObject()->SetActive(secondary);
    }
    // For a piercing rocket all three calls pass false, as it uses only the secondary part. A
    // plain launcher skips the block and leaves these parts hidden as the layout built them.
    if (secondary) {
        Show(dummyMiniNukes[i], nuke);
        Show(miniNukeBarometers[i], nuke);
        Show(minigunBarrels[i], minigun);
    }
}

// Packs the equipped weapons onto the first buttons. With slots 1 and 3 filled, weapons[0] and
// weapons[2] are set, buttons 0 and 1 are used, next ends at 2 and button 2 is hidden.
void LevelInfoPlayerUI::PlaceWeapons() {
    PlayerProgress* progress = PlayerProgress::Instance();
    const std::array<EquipmentSlot, 3> keys = {EquipmentSlot::EqWeapon1, EquipmentSlot::EqWeapon2,
                                                EquipmentSlot::EqWeapon3};
    const std::array<LevelInfoWeaponSlot*, 3> buttons = Slots();
    size_t next = 0;
    for (size_t n = 0; n < keys.size(); ++n) {
        const WeaponRef weapon = progress ? Equipped<Weapon>(*progress, keys[n]) : nullptr;
        if (!weapon) continue;
        PutInHand(static_cast<int>(n), weapon);
        // The index advances even when the button is null, so next counts weapons and not buttons
        // found.
        if (LevelInfoWeaponSlot* button = buttons[next++]) button->Setup(weapon, false);
    }
    for (size_t left = next; left < buttons.size(); ++left) {
        if (buttons[left]) buttons[left]->gameObject()->SetActive(false);
    }
    for (size_t i = 0; i < next; ++i) {
        LevelInfoWeaponSlot* chosen = buttons[i];
        if (!chosen) continue;
        // Runs inside the chosen slot's Raise, before ChangeWeapon. Hidden buttons are skipped
        // because they hold no weapon.
        subscriptions.push_back(chosen->switchWeapon.Subscribe([this, chosen] {
            for (LevelInfoWeaponSlot* other : Slots()) {
                if (other && other != chosen && other->gameObject()->activeSelf()) other->UnselectWeapon();
            }
        }));
    }
    // Taken by equipment slot, not by button: with only the second slot filled this is null
    // although the first button shows a weapon.
    currentWeapon = weapons[0];
}

void LevelInfoPlayerUI::PlaceSkills() {
    PlayerProgress* progress = PlayerProgress::Instance();
    const std::array<EquipmentSlot, 3> keys = {EquipmentSlot::EqSkill1, EquipmentSlot::EqSkill2,
                                                EquipmentSlot::EqSkill3};
    const std::array<SkillSlot*, 3> buttons = {skill_1.Get(), skill_2.Get(), skill_3.Get()};
    size_t next = 0;
    // Packed like the weapons, but no slot index is kept because skills have no place in the
    // figure's hands.
    for (EquipmentSlot key : keys) {
        const SkillRef skill = progress ? Equipped<Skill>(*progress, key) : nullptr;
        if (!skill) continue;
        if (SkillSlot* button = buttons[next++]) button->Setup(skill);
    }
    for (size_t left = next; left < buttons.size(); ++left) {
        if (buttons[left]) buttons[left]->gameObject()->SetActive(false);
    }
}

void LevelInfoPlayerUI::SetUpShopButton() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!shopBtn || !progress) return;
    if (!progress->IsShopUnlocked()) {
        shopBtn->gameObject()->SetActive(false);
        return;
    }
    if (shopExclamationMark) {
        // An empty result leaves the mark as it is, which is hidden as the layout builds it.
        if (auto shown = ShopExclamationMark::Shown(progress->NewShopItems(), progress->NumberPassedLevels()))
            shopExclamationMark->SetActive(*shown);
    }
    subscriptions.push_back(shopBtn->onClick.Subscribe([] {
        if (LevelMapManager* map = LevelMapManager::Instance()) map->LoadScene(ScenesLoader::Shop_Scene_Index);
    }));
}

// Leaving a minigun is tested first, so a swap from one minigun to another also gets a
// minigunToBazooka pose.
LevelInfoPlayerUI::SwapState LevelInfoPlayerUI::FirstSwapPose(const WeaponRef& from, const WeaponRef& to) {
    if (FiresMinigun(from)) return SwapState::minigunToBazooka1;
    if (FiresMinigun(to)) return SwapState::bazookaToMinigun1;
    return SwapState::bazooka1;
}

void LevelInfoPlayerUI::ChangeWeapon(const WeaponRef& weapon) {
    // Has to be worked out before currentWeapon is overwritten below, as it compares the old
    // weapon with the new one.
    const int first = static_cast<int>(FirstSwapPose(currentWeapon, weapon));
    // Picks one of the pair of poses that begins at first: from a bazooka to a minigun first is 3,
    // so the result is 3 or 4. This relies on each pair having neighbouring enum values.
    swap = static_cast<SwapState>(Random::Range(first, first + 2));
    currentWeapon = weapon;
    if (animator) animator->SetInteger(kSwapParameter, static_cast<int>(swap));
    SoundManager::PlayIfPresent(AudioEventType::Switch_Weapon);
    // The swap pose ends by showing the new weapon's hand group.
    CancelInvoke("SwitchWeapons");
    // A second choice within the wait starts it afresh, so the hands change once and to the latest
    // weapon.
    Invoke("SwitchWeapons", kSwapSeconds);
}

void LevelInfoPlayerUI::SwitchWeapons() {
    for (size_t i = 0; i < weapons.size(); ++i) {
        // Without the null test, empty hands would match the first empty slot and show its group.
        if (!currentWeapon || weapons[i] != currentWeapon) continue;
        for (size_t j = 0; j < WeaponMainSprites.size(); ++j) {
            if (GameObject* group = HandGroup(WeaponMainSprites[j])) group->SetActive(j == i);
        }
        break;
    }
    // Done even when no slot matched, so the animator does not stay in a swap pose.
    swap = SwapState::None;
    if (animator) animator->SetInteger(kSwapParameter, 0);
}

// Sets the hands at once, with no pose and no sound, for putting back a weapon that is already
// chosen.
void LevelInfoPlayerUI::ForceSetWeapon(const WeaponRef& weapon) {
    currentWeapon = weapon;
    SwitchWeapons();
}

void LevelInfoPlayerUI::ResetButtons() {
    for (LevelInfoWeaponSlot* slot : Slots()) {
        if (slot) slot->EnableButton();
    }
    // The three groups share one parent in the layout, so the first is enough to reach it.
    if (GameObject* group = HandGroup(WeaponMainSprites[0])) {
        if (Transform* hands = group->transform()->parent()) hands->SetLocalScale({1.0f, 1.0f});
    }
}

// Called from a slot's Choose before ChangeWeapon, when currentWeapon is still the old one, so the
// weapon has to be passed in.
void LevelInfoPlayerUI::SetupBuyAmmoBtn(const WeaponRef& weapon) {
    if (!buyAmmoBtn || !weapon) return;
    // The slide runs only while the buy button is hidden. Choosing another weapon later changes
    // just the price and the look, otherwise the shop button would move left again each time.
    if (!buyAmmoBtn->gameObject()->activeSelf()) {
        if (shopBtnRect) {
            Ref<RectTransform> shop = shopBtnRect;
            const Vec2 from = shop->offsetMin();
            const Vec2 fromMax = shop->offsetMax();
            Tweens::To(
                gameObject(), [] { return 0.0f; },
                [shop, from, fromMax](float value) {
                    if (!shop) return;
                    // Steps in whole units: 57.8 becomes 57. Positions are computed from the
                    // captured start, so the rounding does not add up, and moving both offsets
                    // equally keeps the button's width.
                    const float whole = static_cast<float>(static_cast<int>(value));
                    shop->SetOffsetMin({from.x - whole, from.y});
                    shop->SetOffsetMax({fromMax.x - whole, fromMax.y});
                },
                kShopSlide, kShopSlideSeconds);
        }
        UIEffects::PanelOpenTransition(buyAmmoBtn->gameObject(), 1, 0.0f);
    }
    // A weapon with id 0 has no shots for sale: the button is disabled, shows the first sprite and
    // the price reads 0.
    const bool sellsShots = weapon->id != 0;
    buyAmmoBtn->interactable = sellsShots;
    if (auto* face = buyAmmoBtn->GetComponent<Image>()) face->sprite = buyAmmoBtnSprites[sellsShots ? 1 : 0];
    if (buyAmmoPrice) buyAmmoPrice->text = std::to_string(sellsShots ? weapon->projectilePrice : 0);
}

void LevelInfoPlayerUI::BuyAmmo() {
    PlayerProgress* progress = PlayerProgress::Instance();
    const WeaponRef weapon = currentWeapon;
    if (!progress || !weapon || weapon->id == 0) return;
    const int64_t price = weapon->projectilePrice;
    // Gold equal to the price is enough.
    if (progress->Gold() < price) {
        if (noMoneyPopup) {
            noMoneyPopup->isGold = true;
            noMoneyPopup->OpenPopup(false, nullptr);
        }
        return;
    }
    if (MoneyUIManager* money = MoneyUIManager::Instance()) {
        money->ReduceGold(price, false);
    } else {
        progress->TrySpend(Currency::Gold, price);
    }
    // The slot keeps its own count, read once in Setup, so it is raised here separately from the
    // stored count below.
    for (LevelInfoWeaponSlot* slot : Slots()) {
        if (slot && slot->weapon == weapon) {
            slot->IncreaseAmmo();
            break;
        }
    }
    progress->AddWeaponAmmo(weapon, 1);
}

void LevelInfoPlayerUI::ShakeWeapon(const WeaponRef& weapon) {
    for (LevelInfoWeaponSlot* slot : Slots()) {
        if (slot) slot->ShakeWeapon(weapon);
    }
}

}  // namespace ff
