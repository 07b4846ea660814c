/*
 * Carries the shared mechanics of an in-battle offer; the derived popups decide when to call them.
 * A purchase runs through Charge, which checks the balance, locks the buttons, takes the money and
 * starts the delayed close. Two clocks matter here: the battle's game time is stopped while the
 * offer covers it, so the close waits in real time and the unlocking in game time. Update keeps
 * the advertisement tile's look in step with the readiness of a video.
 */
#include "src/level/ExtraOfferPopup.h"

#include <string>

#include "engine/time/Time.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelUI.h"
#include "src/menus/GreyLook.h"
#include "src/menus/UIEffects.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/services/AdsManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
// The tiles enter one after another, 0.1 s apart from tile 0 to tile 2, and leave in the same
// order at half that spacing.
constexpr std::array<float, ExtraOfferPopup::kTiles> kOpenDelays{0.3f, 0.4f, 0.5f};
constexpr std::array<float, ExtraOfferPopup::kTiles> kCloseDelays{0.05f, 0.1f, 0.15f};

Routine UnlockAfter(Ref<Button> button) {
    co_await WaitForSeconds{ExtraOfferPopup::kButtonRelockSeconds};
    // Tested again after the wait, because the button may be gone by then.
    if (button) button->interactable = true;
}
}  // namespace

void ExtraOfferPopup::Awake() {
    PopUp::Awake();
    if (closeBtn) closeClickSound = closeBtn->onClick.Subscribe([] { SoundManager::PlayButtonClick(); });
    if (gotYourAmmo && gotYourAmmo->okBtn) {
        // The handler holds a reference it can test instead of a bare this, so a click after the
        // popup is gone does nothing.
        Ref<ExtraOfferPopup> self = this;
        okClicked = gotYourAmmo->okBtn->onClick.Subscribe([self] {
            if (self) self->ClosePopup(true, nullptr);
        });
    }
    // The scene's own picture is the starting look; without one RefreshAdLook leaves the tile
    // alone until ShowAdTile supplies a sprite.
    if (Button* adButton = buyBtns[kAdTile].Get()) {
        if (Image* image = adButton->GetComponent<Image>()) adTileSprite = image->sprite;
    }
}

void ExtraOfferPopup::Update() {
    RefreshAdLook();
}

// Follows the advertisement's readiness, and the tile's own look when that changes meanwhile.
void ExtraOfferPopup::RefreshAdLook() {
    Image* image = buyBtns[kAdTile] ? buyBtns[kAdTile]->GetComponent<Image>() : nullptr;
    if (!image || !adTileSprite) return;
    std::shared_ptr<Sprite> wanted = adTileSprite;
    if (!AdsManager::IsRewardedVideoReady) {
        // The lookup adds an empty entry for a new sprite, and the reference lets the next line
        // fill it in place, so a look is greyed once and then reused. If no grey copy can be made,
        // the entry stays empty and the normal look shows.
        std::shared_ptr<Sprite>& grey = greyCopies[adTileSprite.get()];
        if (!grey) grey = GreyLookOf(adTileSprite);
        if (grey) wanted = grey;
    }
    if (image->sprite != wanted) image->sprite = wanted;
}

void ExtraOfferPopup::CoverBattle() {
    if (PlayerController* player = PlayerDynamicHolder::Gunner()) player->Aiming().ResetShooting();
    Required<LevelUI>([](LevelUI& hud) { hud.HideLevelUI(); });
    if (header) header->SetActive(true);
    Time::SetTimeScale(0.0f);
}

void ExtraOfferPopup::UncoverBattle() {
    if (header) header->SetActive(false);
    if (gotYourAmmo && gotYourAmmo->isOpen) gotYourAmmo->ClosePopup(true, nullptr);
    Required<LevelUI>([](LevelUI& hud) { hud.ShowLevelUI(); });
}

bool ExtraOfferPopup::Charge(Currency currency, int64_t price) {
    PlayerProgress* progress = PlayerProgress::Instance();
    // A price equal to the balance passes: 50 gems buy something for 50 and leave 0. Missing
    // progress counts as too little money.
    if (!progress || progress->Balance(currency) < price) {
        if (noMoney) {
            noMoney->isGold = currency == Currency::Gold;
            noMoney->OpenPopup(true, nullptr);
        }
        return false;
    }
    LockButtons();
    if (MoneyUIManager* money = MoneyUIManager::Instance()) {
        currency == Currency::Gold ? money->ReduceGold(price, true) : money->ReduceGems(price, true);
    } else {
        // No counters on screen: the balance still changes, through the same never-negative setter.
        const int64_t left = progress->Balance(currency) - price;
        // The check at the top has already ruled out a negative remainder.
        currency == Currency::Gold ? progress->SetGold(left) : progress->SetGems(left);
    }
    StartCoroutine(CloseAfterPurchase());
    return true;
}

// Game time stands still while the offer is open, so the buttons come back only after it closed:
// a second tap during the purchase buys nothing.
void ExtraOfferPopup::LockButtons() {
    for (int tile = 0; tile < kTiles; ++tile) {
        const Ref<Button>& button = buyBtns[static_cast<size_t>(tile)];
        // An advertisement button that ShowAdTile switched off is left out, since UnlockAfter
        // would otherwise switch it on.
        if (!button || (tile == kAdTile && !button->interactable)) continue;
        button->interactable = false;
        StartCoroutine(UnlockAfter(button));
    }
}

Routine ExtraOfferPopup::CloseAfterPurchase() {
    // With game time stopped, a game-time wait would never end and the offer would stay open.
    co_await WaitForRealSeconds{kCloseAfterPurchaseSeconds};
    ClosePopup(true, nullptr);
}

void ExtraOfferPopup::OpenTiles() {
    for (size_t tile = 0; tile < tiles.size(); ++tile) {
        UIEffects::PanelOpenTransition(tiles[tile].Get(), kTileTransitionSpeed, kOpenDelays[tile], nullptr,
                                       std::nullopt, true);
    }
}

void ExtraOfferPopup::CloseTiles() {
    for (size_t tile = 0; tile < tiles.size(); ++tile) {
        UIEffects::PanelCloseTransition(tiles[tile].Get(), kTileTransitionSpeed, kCloseDelays[tile], nullptr,
                                        std::nullopt, true);
    }
}

void ExtraOfferPopup::ShowQuantity(int tile, int quantity) {
    Text* text = quantityTexts[static_cast<size_t>(tile)].Get();
    if (!text) return;
    const bool free = tile == kAdTile;
    // A quantity of 5 reads "Free x5" on tile 2 and "Buy x5" on the others when the built-in texts
    // are used.
    LocalizationText::SetLocalizedText(free ? kFreeTextId : kBuyTextId, free ? kFreeText : kBuyText, text,
                                       false, false, std::to_string(quantity));
}

void ExtraOfferPopup::ShowAdTile(bool available) {
    Button* button = buyBtns[kAdTile].Get();
    if (!button) return;
    // This alone decides whether the tile can be pressed; a video that is not ready changes just
    // the picture.
    button->interactable = available;
    const std::shared_ptr<Sprite>& look = available ? activeBtnSprite : deactivatedBtnSprite;
    // The choice is stored ungreyed and then applied by RefreshAdLook, so the grey of a missing
    // video lies over either look and goes away again when one is ready. A look that is not set
    // keeps the previous one.
    if (look) adTileSprite = look;
    RefreshAdLook();
}

void ExtraOfferPopup::OpenConfirmation() {
    if (gotYourAmmo) gotYourAmmo->OpenPopup(true, nullptr);
}

}  // namespace ff
