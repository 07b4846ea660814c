/*
 * Drives a weapon card: its pictures, the shots given with a purchase, the shots owned and the
 * button that buys one more. Setup narrows the item to a weapon, draws it and lets the base card
 * choose the offer. The purchase hooks store the weapon in the progress and then equip it through
 * the shop manager's slots, which write the equipment themselves. Whether projectiles are free is
 * read once per Setup and steers the later purchases from the card.
 */
#include "src/shop/WeaponElement.h"

#include <string>

#include "src/frame/LocalizationText.h"
#include "src/frame/Localizations.h"
#include "src/frame/SoundManager.h"
#include "src/menus/UIEffects.h"
#include "src/player/ItemSprites.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/Storage.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/ShopManager.h"

namespace ff {

namespace {
constexpr const char* kAmmoGiftId = "00000052";
constexpr const char* kAmmoGiftDefault = "+{0} Ammo";
}  // namespace

void WeaponElement::Awake() {
    ShopElement::Awake();
    if (buyAmmoBtn) buyAmmoClicked = buyAmmoBtn->onClick.Subscribe([this] { BuyAmmo(); });
}

void WeaponElement::WireKindListeners() {
    ShopManager* manager = Manager();
    if (!manager) return;
    for (const Ref<WeaponContainer>& slot : manager->weaponContainers) {
        if (!slot) continue;
        slotListeners.push_back(slot->unequipEvent.Subscribe(
            [this](const ItemContainer::ItemRef& taken) { OnSlotUnequipped(taken); }));
    }
}

void WeaponElement::Setup(const GameItemRef& shown, RectTransform* viewport) {
    ShopElement::Setup(shown, viewport);
    weapon = std::dynamic_pointer_cast<const Weapon>(shown);
    // An item of another kind ends here, since the code below reads weapon unchecked.
    if (!weapon) return;
    // The default weapon's projectile marks the weapon nobody buys.
    if (weapon->projectileInPool == PooledObjectType::RegularRocket) ShowButton(buyBtn, false);
    if (auto held = ItemSprites::Load(weapon->secondaryImageRef); held && rearImage) {
        rearImage->sprite = held;
        rearImage->gameObject()->SetActive(true);
    }
    SetPicture(projectileImage, ItemSprites::Load(weapon->projectileImageRef));
    if (projectileImage) {
        const bool minigun = weapon->projectileInPool == PooledObjectType::MiniGun_Bullet;
        // Other projectiles are set back to scale 1 and angle 0, so a card set up again after a
        // minigun loses the minigun's look.
        const float scale = minigun ? kMinigunProjectileScale : 1.0f;
        projectileImage->transform()->SetLocalScale({scale, scale});
        projectileImage->transform()->SetLocalRotation(minigun ? kMinigunProjectileDegrees : 0.0f);
    }
    ChooseOffer();
    // Comes after the offer is chosen, because it hides the gift, badge and ammunition button that
    // the offer may have shown.
    ApplyFreeProjectiles();
}

void WeaponElement::ShowOwned() {
    PlayerProgress* progress = Progress();
    // Weapon 0 returns before any button or quantity is shown; its count is only kept for
    // ShownAmmo.
    if (weapon->id == 0) {
        for (const Ref<GameObject>& mark : infAmmoObjs) {
            if (mark) mark->SetActive(true);
        }
        shownAmmo = progress->WeaponAmmo(weapon).value_or(0);
        return;
    }
    ShowQuantity(progress->WeaponAmmo(weapon).value_or(0));
    if (ammoPriceText) ammoPriceText->text = std::to_string(weapon->projectilePrice);
    ShowButton(buyAmmoBtn, true);
    ShowButton(progress->IsWeaponEquiped(weapon) ? unequipBtn : equipBtn, true);
}

void WeaponElement::ShowForSale() {
    ShowAmmoGift();
    ShopElement::ShowForSale();
    // Repeated after the base call, so that the buy button ends hidden whatever that call does to
    // it.
    if (weapon->projectileInPool == PooledObjectType::RegularRocket) ShowButton(buyBtn, false);
}

void WeaponElement::ShowLocked() {
    ShopElement::ShowLocked();
    if (item->isPremiumItem) ShowAmmoGift();
    ShowGreyLook(GreyPictures());
}

// ShowLocked greys this list and the unlocking hooks restore it; sharing it keeps a picture from
// staying grey because it was added on one side only.
std::vector<Ref<Image>> WeaponElement::GreyPictures() const {
    return {itemImage, itemBox, projectileImage, rearImage};
}

void WeaponElement::ShowAmmoGift() {
    if (!ammoGiftText) return;
    const std::string gift = std::to_string(weapon->ammoGiftUponPurchase);
    // The label first receives the localised text, which is then read back to put the number in;
    // with the default text a gift of 5 reads "+5 Ammo".
    LocalizationText::SetTextNow(kAmmoGiftId, kAmmoGiftDefault, ammoGiftText.Get());
    ammoGiftText->text = Localizations::ReplaceParameter(ammoGiftText->text, gift);
    ammoGiftText->gameObject()->SetActive(true);
}

void WeaponElement::ShowQuantity(int shots) {
    // The number is kept here as well, so that ShownAmmo answers even when the card has no
    // quantity text.
    shownAmmo = shots;
    if (ammoQuantityText) ammoQuantityText->text = " " + std::to_string(shots);
    ShowBadgeOf(ammoQuantityText, true);
}

void WeaponElement::ApplyFreeProjectiles() {
    freeProjectiles = Progress() && Progress()->FreeProjectiles();
    if (!freeProjectiles) return;
    if (ammoGiftText) ammoGiftText->gameObject()->SetActive(false);
    ShowBadgeOf(ammoQuantityText, false);
    for (const Ref<GameObject>& mark : infAmmoObjs) {
        if (mark) mark->SetActive(false);
    }
    if (weapon->projectileInPool == PooledObjectType::RegularRocket) ShowButton(buyBtn, false);
    ShowButton(buyAmmoBtn, false);
    // With free shots the equip buttons take the buy button's place.
    if (buyBtn) {
        auto* from = buyBtn->GetComponent<RectTransform>();
        for (const Ref<Button>& button : {equipBtn, unequipBtn}) {
            if (button) UIEffects::CopyRect(from, button->GetComponent<RectTransform>());
        }
    }
}

void WeaponElement::GiveBoughtWeapon() {
    PlayerProgress* progress = Progress();
    // Has to come before AddWeapon, which can change the list: one entry now means that the weapon
    // being bought is the second.
    if (progress->Weapons().size() == 1) AnalyticsManager::SecondWeaponBought();
    if (freeProjectiles) {
        // With free projectiles the fixed amount is stored, and neither earlier shots nor the gift
        // are counted.
        progress->AddWeapon(weapon->id, kFreeProjectilesAmmo, PlayerProgress::kOwned);
        return;
    }
    if (ammoGiftText) ammoGiftText->gameObject()->SetActive(false);
    // Shots stored under the weapon's name before it was owned (a reward) are kept.
    const int stored = Storage::HasKey(weapon->name) ? Storage::GetInt(weapon->name) : 0;
    // With 3 shots stored and a gift of 5, the card shows 8 and the progress receives the same 8.
    const int shots = stored + weapon->ammoGiftUponPurchase;
    ShowQuantity(shots);
    if (ammoPriceText) ammoPriceText->text = std::to_string(weapon->projectilePrice);
    if (buyAmmoBtn) UIEffects::PanelOpenTransition(buyAmmoBtn->gameObject(), 1);
    progress->AddWeapon(weapon->id, shots, PlayerProgress::kOwned);
}

void WeaponElement::OnBought() {
    GiveBoughtWeapon();
    OnEquipButton();
}

void WeaponElement::OnUnlocked() {
    if (!freeProjectiles) ShowAmmoGift();
    RestorePictures(GreyPictures());
    // Stored without shots; the gift is added only when GiveBoughtWeapon runs.
    Progress()->AddWeapon(weapon->id, 0, PlayerProgress::kUnlocked);
}

void WeaponElement::OnInstantBought() {
    // The pictures are restored first because this purchase may start from the greyed card; the
    // rest runs as in OnBought.
    RestorePictures(GreyPictures());
    GiveBoughtWeapon();
    OnEquipButton();
}

bool WeaponElement::Equip() {
    DisableButtonFor(equipBtn, kButtonLockSeconds);
    ShopManager* manager = Manager();
    if (!manager) return false;
    return EquipIntoFreeSlot(manager->weaponContainers, [this](WeaponContainer& slot) {
        slot.Equip(weapon, true);
        // Played inside the callback, so it is heard only when a slot is handed over for the
        // weapon.
        SoundManager::PlayIfPresent(weapon->equipSound);
    });
}

void WeaponElement::OnUnequipButton() {
    DisableButtonFor(unequipBtn, kButtonLockSeconds);
    DisableButtonFor(equipBtn, kButtonLockSeconds);
    if (ShopManager* manager = Manager()) {
        for (const Ref<WeaponContainer>& slot : manager->weaponContainers) {
            if (slot && slot->weapon == weapon) {
                slot->UnequipItem();
                // Returning here skips the click, as the slot's UnequipItem has the weapon's own
                // sound to play; the click is left for the case that no slot holds the weapon.
                return;
            }
        }
    }
    SoundManager::PlayButtonClick();
}

void WeaponElement::BuyAmmo() {
    SoundManager::PlayButtonClick();
    // Pay stands last in the test, so no gold is asked for when shots are free or the card has no
    // weapon, and a failed payment leaves the counts unchanged.
    if (freeProjectiles || !weapon || !Pay(Currency::Gold, weapon->projectilePrice)) return;
    if (ShopManager* manager = Manager()) {
        for (const Ref<WeaponContainer>& slot : manager->weaponContainers) {
            if (slot && slot->weapon == weapon) {
                // The slot only raises the count it shows and stops at maxAmmo, while
                // AddWeaponAmmo below changes the stored one. With a maxAmmo of 8 and 10 shots
                // owned, the slot stays at 8 and the card goes on to 11.
                slot->IncreaseAmmo();
                break;
            }
        }
    }
    ShowQuantity(Progress()->AddWeaponAmmo(weapon, 1));
}

void WeaponElement::ShowInfo() {
    SoundManager::PlayButtonClick();
    if (ShopManager* manager = Manager()) manager->ShowWeaponDescription(weapon);
}

void WeaponElement::Preview() {
    if (PlayerController* gunner = PlayerDynamicHolder::Gunner(); gunner && weapon)
        gunner->Rack().SetWeaponForPreview(weapon);
}

}  // namespace ff
