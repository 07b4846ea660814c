/*
 * Carries a card from set-up through purchase to equipping. Setup fills in the item and
 * ChooseOffer picks the look; from then on the purchase methods move the offer forward, each
 * paying through Pay before it changes the offer and ending in the kind's own hook. Presses arrive
 * through the subscriptions made in Awake and Start. Beside this, Update measures how long the
 * card stays in view and then takes its item off the list of new ones. Ownership, stars and that
 * list live in the shared player progress.
 */
#include "src/shop/ShopElement.h"

#include <algorithm>
#include <string>

#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/Localizations.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SoundManager.h"
#include "src/menus/GreyLook.h"
#include "src/menus/UIEffects.h"
#include "src/player/ItemSprites.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/shop/MoneyUIManager.h"
#include "src/shop/ShopManager.h"

namespace ff {

namespace {
constexpr int kCloseSpeed = 3;
constexpr int kSwapSpeed = 5;
constexpr int kEquipReopenSpeed = 2;
constexpr float kEquipReopenDelay = 0.1f;

// Catalogue records are shared, so an item is found by identity, never by an id that another
// kind's catalogue also uses.
template <class List>
bool Holds(const List& list, const GameItemRef& item) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) {
        // Some lists hold the items themselves, others pairs with the item first; the choice is
        // made at compile time, so one function serves both.
        if constexpr (requires { entry.first; }) {
            return entry.first.get() == item.get();
        } else {
            return entry.get() == item.get();
        }
    });
}
}  // namespace

void ShopElement::Awake() {
    auto bind = [this](const Ref<Button>& button, void (ShopElement::*action)()) {
        // The pointers name virtual methods, so a kind's override of Buy or Preview is what runs.
        // A button the card lacks is skipped.
        if (button) clicks.push_back(button->onClick.Subscribe([this, action] { (this->*action)(); }));
    };
    bind(buyBtn, &ShopElement::Buy);
    bind(unlockBtn, &ShopElement::Unlock);
    bind(instantBuyBtn, &ShopElement::InstantBuy);
    bind(previewBtn, &ShopElement::Preview);
    bind(infoBtn, &ShopElement::ShowInfo);
}

void ShopElement::Start() {
    if (equipBtn) clicks.push_back(equipBtn->onClick.Subscribe([this] { OnEquipButton(); }));
    if (unequipBtn) clicks.push_back(unequipBtn->onClick.Subscribe([this] { OnUnequipButton(); }));
    WireKindListeners();
}

void ShopElement::Setup(const GameItemRef& shown, RectTransform* grid) {
    item = shown;
    viewport = grid;
    if (!item) return;
    if (title) {
        const auto outfit = Localizations::GetOutfitText(item->name);
        title->text = outfit ? outfit->name : item->name;
    }
    if (priceText) priceText->text = std::to_string(item->price);
    if (premiumEffect) premiumEffect->SetActive(item->isPremiumItem);
    if (exclamationMark && Progress()) {
        const auto& fresh = Progress()->NewShopItems();
        exclamationMark->SetActive(
            std::any_of(fresh.begin(), fresh.end(), [&](const GameItemRef& entry) { return entry == item; }));
    }
    SetPicture(itemImage, ItemSprites::Load(item->imageRef));
}

void ShopElement::ChooseOffer() {
    PlayerProgress* progress = Progress();
    if (!progress || !item) return;
    // The order of the tests decides. Owned beats everything, and an item in an unlocked list is
    // for sale even if premium or short of stars. Otherwise an item asking 10 stars is
    // LockedByStars at 7 and ForSale at 10, while a premium one stays Premium at any count.
    const bool owned = Holds(progress->Weapons(), item) || Holds(progress->Armors(), item) ||
                       Holds(progress->Skills(), item);
    if (owned) {
        offer = Offer::Owned;
        ShowOwned();
    } else if (Holds(progress->UnlockedWeapons(), item) || Holds(progress->UnlockedArmors(), item) ||
               Holds(progress->UnlockedSkills(), item)) {
        offer = Offer::ForSale;
        ShowForSale();
    } else if (progress->StarsAmount() < item->unlockStarAmount || item->isPremiumItem) {
        offer = item->isPremiumItem ? Offer::Premium : Offer::LockedByStars;
        ShowLocked();
    } else {
        offer = Offer::ForSale;
        ShowForSale();
    }
}

void ShopElement::ShowForSale() {
    if (priceText) priceText->text = std::to_string(item->price);
    ShowButton(buyBtn, true);
}

void ShopElement::ShowLocked() {
    if (item->isPremiumItem) {
        ShowButton(instantBuyBtn, true);
        if (instantBuyPriceText) instantBuyPriceText->text = std::to_string(item->unlockPrice);
    } else {
        // Progress is used unchecked because ChooseOffer has tested it before calling. With 7
        // stars of 10 the badge reads 7/10.
        if (unlockConditionText)
            unlockConditionText->text =
                std::to_string(Progress()->StarsAmount()) + "/" + std::to_string(item->unlockStarAmount);
        ShowBadgeOf(unlockConditionText, true);
        if (unlockPriceText) unlockPriceText->text = std::to_string(item->unlockPrice);
        ShowButton(unlockBtn, true);
    }
    // A later unlock does not clear this, so MarkSeen does nothing for as long as this card lives.
    lockedAtSetup = true;
    for (const Ref<GameObject>& decoration : lockedObjects) {
        if (decoration) decoration->SetActive(true);
    }
}

void ShopElement::ShowGreyLook(const std::vector<Ref<Image>>& pictures) {
    // Sprites are remembered index by index, null pictures included, so RestorePictures needs the
    // same list in the same order. Call this only on pictures in their normal look: a second call
    // in a row would remember the grey sprites as normal. Where there is no grey version, only the
    // tint changes.
    normalPictures.clear();
    for (const Ref<Image>& picture : pictures) {
        normalPictures.push_back(picture ? picture->sprite : nullptr);
        if (!picture) continue;
        if (auto grey = GreyLookOf(picture->sprite)) picture->sprite = grey;
        picture->color = kLockedTint;
    }
}

void ShopElement::RestorePictures(const std::vector<Ref<Image>>& pictures) {
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Ref<Image>& picture = pictures[i];
        if (!picture) continue;
        if (i < normalPictures.size() && normalPictures[i]) picture->sprite = normalPictures[i];
        picture->color = Color::White();
    }
}

void ShopElement::SetPicture(const Ref<Image>& image, std::shared_ptr<Sprite> sprite) {
    // A picture not drawn yet leaves the image as it was.
    if (image && sprite) image->sprite = std::move(sprite);
}

bool ShopElement::Pay(Currency currency, int64_t price) {
    PlayerProgress* progress = PlayerProgress::Instance();
    // A balance equal to the price is enough: 100 gold buys an item of 100. Missing progress
    // counts as too little money.
    if (!progress || progress->Balance(currency) < price) {
        if (ShopManager* manager = Manager()) manager->ShowNoMoney(currency == Currency::Gold);
        return false;
    }
    if (MoneyUIManager* money = MoneyUIManager::Instance()) {
        currency == Currency::Gold ? money->ReduceGold(price, false) : money->ReduceGems(price, false);
    } else {
        progress->TrySpend(currency, price);
    }
    return true;
}

ShopManager* ShopElement::Manager() {
    return ShopManager::Instance();
}

void ShopElement::ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void ShopElement::ShowBadgeOf(const Ref<Text>& text, bool shown) {
    if (!text) return;
    Transform* parent = text->transform()->parent();
    (parent ? parent->gameObject() : text->gameObject())->SetActive(shown);
}

void ShopElement::Buy() {
    DisableButtonFor(buyBtn, kButtonLockSeconds);
    // Pay comes last in the chain, so no money is taken for a missing item or one already bought.
    // A refused payment leaves isBought false, so the player can try again once the button's 0.3
    // seconds are over.
    if (!item || isBought || !Pay(Currency::Gold, item->price)) return;
    isBought = true;
    offer = Offer::Owned;
    SoundManager::PlayIfPresent(AudioEventType::Buy_Button);
    if (buyBtn) UIEffects::PanelCloseTransition(buyBtn->gameObject(), kCloseSpeed);
    OnBought();
}

void ShopElement::Unlock() {
    SoundManager::PlayButtonClick();
    DisableButtonFor(unlockBtn, kButtonLockSeconds);
    if (!item || isUnlocked || !Pay(Currency::Gems, item->unlockPrice)) return;
    isUnlocked = true;
    offer = Offer::ForSale;
    ShowBadgeOf(unlockConditionText, false);
    HideLockDecorations();
    if (unlockBtn) {
        // Both buttons share one spot, so the buy button opens only after the unlock button has
        // closed. The callback runs later, so it holds its own reference and tests it.
        Ref<Button> buy = buyBtn;
        UIEffects::PanelCloseTransition(unlockBtn->gameObject(), kCloseSpeed, 0.0f, [buy] {
            if (buy) UIEffects::PanelOpenTransition(buy->gameObject(), kCloseSpeed);
        });
    }
    OnUnlocked();
}

void ShopElement::InstantBuy() {
    DisableButtonFor(instantBuyBtn, kButtonLockSeconds);
    // isUnlocked is shared with Unlock, so the two together charge gems once at most per card. The
    // offer skips ForSale and goes straight to Owned.
    if (!item || isUnlocked || !Pay(Currency::Gems, item->unlockPrice)) return;
    isUnlocked = true;
    offer = Offer::Owned;
    HideLockDecorations();
    if (instantBuyBtn) UIEffects::PanelCloseTransition(instantBuyBtn->gameObject(), kCloseSpeed);
    OnInstantBought();
}

void ShopElement::OnEquipButton() {
    if (!Equip()) SoundManager::PlayButtonClick();
}

void ShopElement::SwapEquipButtons(bool equipped) {
    const Ref<Button> leaving = equipped ? equipBtn : unequipBtn;
    const Ref<Button> coming = equipped ? unequipBtn : equipBtn;
    // Without the leaving button nothing closes, so the coming one is not opened either.
    if (!leaving) return;
    UIEffects::PanelCloseTransition(leaving->gameObject(), kSwapSpeed, 0.0f, [coming] {
        if (coming) UIEffects::PanelOpenTransition(coming->gameObject(), kSwapSpeed);
    });
}

void ShopElement::ReopenEquipButton() {
    if (equipBtn)
        UIEffects::PanelOpenTransition(equipBtn->gameObject(), kEquipReopenSpeed, kEquipReopenDelay);
}

void ShopElement::HideLockDecorations() {
    for (const Ref<GameObject>& decoration : lockedObjects) {
        if (decoration) decoration->SetActive(false);
    }
}

void ShopElement::OnSlotUnequipped(const GameItemRef& taken) {
    if (!taken || !item || taken != item) return;
    SwapEquipButtons(false);
}

void ShopElement::Update() {
    if (seen) return;
    if (!InView()) {
        // The time in view must be unbroken: after 0.6 seconds, scrolling out and back starts
        // again at 0, and 1 second must be passed, not just reached.
        timeInView = 0.0f;
        return;
    }
    timeInView += Time::deltaTime();
    if (timeInView > kSeenSeconds) {
        // Set even if MarkSeen turns back, so a locked card is not measured every frame from here
        // on.
        seen = true;
        MarkSeen();
    }
}

bool ShopElement::InView() const {
    if (!viewport || !buyBtn || !viewport->gameObject()->activeInHierarchy()) return false;
    Vec2 corners[4];
    // Corners 0 and 2 are opposite, and min and max make their order irrelevant. The point tested
    // is the buy button's position, read even while that button is hidden, so the lower part of
    // the card has to be in view.
    viewport->GetWorldCorners(corners);
    const Vec2 at = buyBtn->transform()->position();
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
    return at.x >= left && at.x <= right && at.y >= bottom && at.y <= top;
}

void ShopElement::MarkSeen() {
    if (lockedAtSetup || !item) return;
    Storage::SetBool(SaveKeys::IsOld(item->name), true);
    if (PlayerProgress* progress = Progress()) {
        // A reference to the progress's own list, edited before focused is raised, so a listener
        // that reads the list finds this item gone.
        auto& fresh = progress->NewShopItems();
        fresh.erase(std::remove(fresh.begin(), fresh.end(), item), fresh.end());
    }
    focused.Raise(item);
    if (!exclamationMark) return;
    CanvasGroup* group = exclamationMark->GetComponent<CanvasGroup>();
    if (!group) group = exclamationMark->AddComponent<CanvasGroup>();
    // The tween goes on after this call, so its lambdas hold a Ref and test it at each step. The
    // mark ends at alpha 0 with its object still active.
    Ref<CanvasGroup> fading = group;
    Tweens::To(
        gameObject(), [fading] { return fading ? fading->alpha : 0.0f; },
        [fading](float alpha) {
            if (fading) fading->alpha = alpha;
        },
        0.0f, kMarkFadeSeconds);
}

void ShopElement::DisableButtonFor(const Ref<Button>& button, float seconds) {
    if (!button) return;
    // The routine runs on the host, not on the card, so hiding the card does not leave the button
    // locked.
    RoutineHost::CreateIfMissing()->StartCoroutine(
        RoutineHost::ReactivatButton(button.Get(), seconds, false));
}

}  // namespace ff
