#pragma once
// What the two in-battle offers share: three tiles (0 and 1 bought, 2 paid by a rewarded
// advertisement), the battle stopped and its HUD hidden while one is open, the funds checked
// before anything is charged, the buttons locked from a purchase until the popup has closed and
// the close 0.35 s of real time after it. While no advertisement is ready the advertisement tile
// looks grey but can still be pressed.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/menus/OkPopup.h"
#include "src/menus/PopUp.h"
#include "src/menus/PopupNoMoney.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

class ExtraOfferPopup : public PopUp {
public:
    static constexpr int kTiles = 3;
    static constexpr int kAdTile = 2;
    static constexpr float kButtonRelockSeconds = 0.1f;         // game time, so only after the popup closed
    static constexpr float kCloseAfterPurchaseSeconds = 0.35f;  // real time
    static constexpr int kTileTransitionSpeed = 3;
    static constexpr const char* kBuyTextId = "00000061";
    static constexpr const char* kBuyText = "Buy x{0}";
    static constexpr const char* kFreeTextId = "00000060";
    static constexpr const char* kFreeText = "Free x{0}";

    std::array<Ref<GameObject>, kTiles> tiles;
    std::array<Ref<Text>, kTiles> quantityTexts;
    std::vector<Ref<Text>> pricesTexts;  // tiles 0 and 1
    std::vector<Ref<Text>> titles;
    std::array<Ref<Button>, kTiles> buyBtns;
    Ref<PopupNoMoney> noMoney;
    Ref<OkPopup> gotYourAmmo;  // the confirmation after a rewarded advertisement
    Ref<GameObject> header;    // shown exactly while the offer is open
    std::shared_ptr<Sprite> activeBtnSprite;
    std::shared_ptr<Sprite> deactivatedBtnSprite;

    bool IsOpen() const { return header && header->activeSelf(); }

    void Awake() override;
    void Update() override;

protected:
    // Stops the battle behind the offer: the aim is dropped, the HUD hidden, game time stopped.
    void CoverBattle();
    // Gives the battle back; a confirmation still open closes with the offer.
    void UncoverBattle();
    // True when the balance covers the price; then it is charged, the buttons are locked and the
    // offer closes shortly. Otherwise the not-enough-money popup opens and nothing changes.
    bool Charge(Currency currency, int64_t price);
    void OpenTiles();
    void CloseTiles();
    void ShowQuantity(int tile, int quantity);
    void ShowAdTile(bool available);
    void OpenConfirmation();

private:
    void LockButtons();
    Routine CloseAfterPurchase();
    void RefreshAdLook();

    std::map<const Sprite*, std::shared_ptr<Sprite>> greyCopies;
    std::shared_ptr<Sprite> adTileSprite;  // the look chosen for the tile, before any greying
    Subscription closeClickSound;
    Subscription okClicked;
};

}  // namespace ff
