#pragma once
// One card of the shop's item grids. It carries the item's whole shop life: locked by stars
// (unlock for gems), locked as a premium item (bought at once for gems), for sale (bought for
// gold) or owned (equipped into a free slot, taken out again). Every purchase compares the balance
// with the price first; a refused one opens the not-enough-money popup and changes nothing.
// The kinds below fill in what differs for weapons, armours and skills.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

class ShopManager;

class ShopElement : public Component {
public:
    // How the card offers its item; chosen at set-up, then changed step by step by the purchases.
    enum class Offer { Owned, ForSale, LockedByStars, Premium };

    static constexpr float kButtonLockSeconds = 0.3f;  // game time a pressed button ignores presses
    static constexpr float kSeenSeconds = 1.0f;        // in view this long, the item is no longer new
    static constexpr float kMarkFadeSeconds = 1.0f;
    static constexpr Color kLockedTint{1.0f, 1.0f, 1.0f, 0.7f};

    Ref<Image> itemBox;
    Ref<Text> title;
    Ref<Image> itemImage;
    Ref<Button> buyBtn;
    Ref<Text> priceText;
    Ref<Button> unlockBtn;
    Ref<Text> unlockPriceText;
    Ref<Button> instantBuyBtn;
    Ref<Text> instantBuyPriceText;
    Ref<Button> equipBtn;
    Ref<Button> unequipBtn;
    Ref<Button> infoBtn;
    Ref<Button> previewBtn;
    std::vector<Ref<GameObject>> lockedObjects;
    Ref<Text> unlockConditionText;  // its parent is the stars-condition badge
    Ref<GameObject> exclamationMark;
    Ref<GameObject> premiumEffect;
    Event<const GameItemRef&> focused;  // once, when the card counts as seen

    const GameItemRef& Item() const { return item; }
    Offer CurrentOffer() const { return offer; }
    bool IsSeen() const { return seen; }

    // Wires the purchase, description and preview buttons.
    void Awake() override;
    // Wires equip and unequip, and the kind's own listeners.
    void Start() override;
    // The seen test.
    void Update() override;

    // Fills the card for the item; viewport is the grid's visible rectangle.
    virtual void Setup(const GameItemRef& shown, RectTransform* viewport);

    virtual void Buy();
    virtual void Unlock();
    virtual void InstantBuy();
    virtual void ShowInfo() = 0;
    virtual void Preview() {}
    // Equips the item into a free slot of its kind; false when none is free.
    virtual bool Equip() = 0;
    virtual void OnEquipButton();
    virtual void OnUnequipButton() = 0;
    // A slot took an item out: when it is this card's, the equip button comes back.
    void OnSlotUnequipped(const GameItemRef& taken);
    void MarkSeen();
    // The button ignores presses for that many seconds of game time, also while the card is hidden.
    static void DisableButtonFor(const Ref<Button>& button, float seconds);

protected:
    // The kind's look for each offer, chosen once at set-up.
    virtual void ShowOwned() = 0;
    virtual void ShowForSale();
    virtual void ShowLocked();
    // What a paid purchase or unlock gives, by kind.
    virtual void OnBought() = 0;
    virtual void OnUnlocked() = 0;
    virtual void OnInstantBought() = 0;
    virtual void WireKindListeners() {}

    // Compares the balance with the price, then pays through the money display; a short balance
    // opens the not-enough-money popup and nothing is paid.
    static bool Pay(Currency currency, int64_t price);
    static ShopManager* Manager();
    static void ShowButton(const Ref<Button>& button, bool shown);
    // A text's badge is its parent object.
    static void ShowBadgeOf(const Ref<Text>& text, bool shown);
    PlayerProgress* Progress() const { return PlayerProgress::Instance(); }

    // Puts the item into the first empty slot of its kind. With every slot full the slots shake,
    // the equip button pops up again and false comes back.
    template <class Slot, class Put>
    bool EquipIntoFreeSlot(const std::array<Ref<Slot>, 3>& slots, Put put) {
        for (const Ref<Slot>& slot : slots) {
            if (!slot || slot->hasItem) continue;
            put(*slot);
            SwapEquipButtons(true);
            return true;
        }
        for (const Ref<Slot>& slot : slots) {
            if (slot) slot->ShakeContainer();
        }
        ReopenEquipButton();
        return false;
    }
    void ReopenEquipButton();
    void HideLockDecorations();
    void ChooseOffer();
    void ShowGreyLook(const std::vector<Ref<Image>>& pictures);
    void RestorePictures(const std::vector<Ref<Image>>& pictures);
    // The equip button gives way to the unequip button, or back.
    void SwapEquipButtons(bool equipped);
    void SetPicture(const Ref<Image>& image, std::shared_ptr<Sprite> sprite);

    GameItemRef item;
    Offer offer = Offer::ForSale;
    bool isBought = false;
    bool isUnlocked = false;
    bool lockedAtSetup = false;  // a card locked when the shop opened never counts as seen

private:
    bool InView() const;

    Ref<RectTransform> viewport;
    bool seen = false;
    float timeInView = 0.0f;
    std::vector<std::shared_ptr<Sprite>> normalPictures;  // kept beside the grey ones
    std::vector<Subscription> clicks;
};

}  // namespace ff
