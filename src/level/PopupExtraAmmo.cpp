/*
 * Sells shots for one weapon during the battle. Setup has to come first: it stores the weapon,
 * computes its offer and fills the tiles, and OpenPopup refuses to open without a weapon. A paid
 * tile goes through Buy and Charge, the advertisement tile through WatchAd, and both end in Grant,
 * which adds the shots, raises ammoBought and closes the tiles. freeOfferLeft remembers per weapon
 * id whether the free tile is still there.
 */
#include "src/level/PopupExtraAmmo.h"

#include <string>

#include "engine/time/Time.h"
#include "src/frame/SoundManager.h"
#include "src/level/WeaponSlot.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/services/AdsManager.h"

namespace ff {

namespace {
constexpr float kMinigunPictureScale = 1.3f;
}  // namespace

PopupExtraAmmo::Offer PopupExtraAmmo::OfferFor(const Weapon& weapon) {
    Offer offer;
    // Integer division rounds down: a load of 5 gives 1, 3 and 5 shots, and a load of 6 gives 1, 4
    // and 6. At a price of 20 per shot, the two paid tiles of the first case cost 20 and 60.
    offer.quantities = {1, weapon.maxAmmo / 2 + 1, weapon.maxAmmo};
    offer.prices = {int64_t{weapon.projectilePriceInGame} * offer.quantities[0],
                    int64_t{weapon.projectilePriceInGame} * offer.quantities[1]};
    offer.currency = weapon.projectileCostGold ? Currency::Gold : Currency::Gems;
    return offer;
}

void PopupExtraAmmo::Start() {
    for (int tile = 0; tile < kAdTile; ++tile) {
        if (buyBtns[static_cast<size_t>(tile)])
            clicks.push_back(
                buyBtns[static_cast<size_t>(tile)]->onClick.Subscribe([this, tile] { Buy(tile); }));
    }
    if (buyBtns[kAdTile]) clicks.push_back(buyBtns[kAdTile]->onClick.Subscribe([this] { WatchAd(); }));
    // The free tiles are renewed for the equipped weapons when the component starts.
    freeOfferLeft.clear();
    if (PlayerProgress* progress = PlayerProgress::Instance()) {
        for (EquipmentSlot slot :
             {EquipmentSlot::EqWeapon1, EquipmentSlot::EqWeapon2, EquipmentSlot::EqWeapon3}) {
            SetNewWeapon(std::dynamic_pointer_cast<const Weapon>(progress->Equipment(slot)));
        }
    }
}

void PopupExtraAmmo::SetNewWeapon(const WeaponRef& weapon) {
    // emplace leaves an existing entry alone, so meeting a weapon again doesn't bring back a used
    // free tile.
    if (weapon) freeOfferLeft.emplace(weapon->id, true);
}

bool PopupExtraAmmo::FreeOfferLeft(const WeaponRef& weapon) const {
    if (!weapon) return false;
    const auto found = freeOfferLeft.find(weapon->id);
    // A weapon with no entry counts as still having its free tile.
    return found == freeOfferLeft.end() || found->second;
}

void PopupExtraAmmo::Setup(const WeaponRef& weapon) {
    offerWeapon = weapon;
    if (!weapon) return;
    SetNewWeapon(weapon);
    const std::shared_ptr<Sprite> picture = WeaponSlot::ProjectilePicture(*weapon);
    const float scale =
        weapon->projectileInPool == PooledObjectType::MiniGun_Bullet ? kMinigunPictureScale : 1.0f;
    for (const Ref<Image>& image : projectileImages) {
        if (!image) continue;
        // Set for each weapon, also at 1.0, or the larger minigun scale would stay on for the next
        // one.
        image->transform()->SetLocalScale({scale, scale});
        // Without a picture the image keeps the sprite it had.
        if (picture) image->sprite = picture;
    }
    offer = OfferFor(*weapon);
    for (int tile = 0; tile < kTiles; ++tile) ShowQuantity(tile, offer.quantities[static_cast<size_t>(tile)]);
    const auto& currencySprite = currencySprites[offer.currency == Currency::Gold ? 0 : 1];
    for (const Ref<Image>& image : currencyImages) {
        if (image) image->sprite = currencySprite;
    }
    for (size_t tile = 0; tile < pricesTexts.size() && tile < offer.prices.size(); ++tile) {
        if (pricesTexts[tile]) pricesTexts[tile]->text = std::to_string(offer.prices[tile]);
    }
    ShowAdTile(FreeOfferLeft(weapon));
    OpenTiles();
}

// Opening again while open only refills the tiles; without a weapon there is nothing to offer.
void PopupExtraAmmo::OpenPopup(bool independentUpdate, Action onComplete) {
    if (IsOpen() || !offerWeapon) return;
    ExtraOfferPopup::OpenPopup(independentUpdate, std::move(onComplete));
    CoverBattle();
}

void PopupExtraAmmo::ClosePopup(bool /*independentUpdate*/, Action /*onComplete*/) {
    if (!IsOpen()) return;
    // Both arguments are ignored: the base class always gets false and no callback.
    Time::SetTimeScale(1.0f);
    ExtraOfferPopup::ClosePopup(false, nullptr);
    UncoverBattle();
}

void PopupExtraAmmo::Buy(int tile) {
    SoundManager::PlayButtonClick();
    if (!IsOpen() || !offerWeapon) return;
    // Payment comes first; if Charge refuses, no shots are given and the tiles stay open.
    if (!Charge(offer.currency, offer.prices[static_cast<size_t>(tile)])) return;
    Grant(offer.quantities[static_cast<size_t>(tile)]);
}

void PopupExtraAmmo::WatchAd() {
    Ref<PopupExtraAmmo> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        // The answer can come after the popup is gone or the free tile is used, so everything is
        // checked again here. Marking the tile as used before Grant makes a second answer for the
        // same weapon end at this line.
        if (!self || !rewarded || !self->offerWeapon || !self->FreeOfferLeft(self->offerWeapon)) return;
        self->ShowAdTile(false);
        self->freeOfferLeft[self->offerWeapon->id] = false;
        self->Grant(self->offer.quantities[kAdTile]);
        self->OpenConfirmation();
    });
}

void PopupExtraAmmo::Grant(int amount) {
    if (PlayerController* player = PlayerDynamicHolder::Gunner()) player->Rack().AddAmmo(offerWeapon, amount);
    ammoBought.Raise(amount, offerWeapon);
    CloseTiles();
}

}  // namespace ff
