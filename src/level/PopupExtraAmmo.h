#pragma once
// The offer a weapon slot opens when it is tapped with no shots left: 1 shot and half a load plus
// one for the weapon's in-battle price each (gold or gems, as the weapon says), and a full load
// for a rewarded advertisement, once per weapon per level.
#include <map>

#include "engine/core/Event.h"
#include "src/level/ExtraOfferPopup.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class PopupExtraAmmo : public ExtraOfferPopup {
public:
    // What the offer sells for a weapon: the three quantities and the prices of tiles 0 and 1.
    struct Offer {
        std::array<int, kTiles> quantities{};
        std::array<int64_t, 2> prices{};
        Currency currency = Currency::Gems;
    };
    static Offer OfferFor(const Weapon& weapon);

    std::array<Ref<Image>, kTiles> projectileImages;
    std::vector<Ref<Image>> currencyImages;
    std::array<std::shared_ptr<Sprite>, 2> currencySprites;  // gold, gems
    Event<int, const WeaponRef&> ammoBought;                 // every grant: amount, weapon

    void Start() override;
    // Fills the tiles for the weapon; a weapon the offer has not met yet gets its free tile.
    void Setup(const WeaponRef& weapon);
    void OpenPopup(bool independentUpdate, Action onComplete) override;
    void ClosePopup(bool independentUpdate, Action onComplete) override;
    // A weapon added during the level; one already known keeps the state of its free tile.
    void SetNewWeapon(const WeaponRef& weapon);
    bool FreeOfferLeft(const WeaponRef& weapon) const;

    const WeaponRef& OfferWeapon() const { return offerWeapon; }
    const Offer& CurrentOffer() const { return offer; }

private:
    void Buy(int tile);
    void WatchAd();
    void Grant(int amount);

    WeaponRef offerWeapon;
    Offer offer;
    std::map<int, bool> freeOfferLeft;  // by weapon id: the free tile is still there
    std::vector<Subscription> clicks;
};

}  // namespace ff
