/*
 * Sells gold for gems in two steps: Setup stores the offer and opens the popup, and the buy button
 * runs Purchase on the stored pair. Purchase checks the offer and the balance before it changes
 * anything and reports the outcome, from which Buy decides whether to open the not-enough-gems
 * popup.
 */
#include "src/shop/BuyConfirmationPopup.h"

#include <string>

#include "engine/core/Log.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/progress/PlayerProgress.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

// Upper limits are inclusive: 2,000 is band 1 and 2,001 band 2. Zero and negative quantities fall
// into band 0.
int BuyConfirmationPopup::GoldBand(int quantity) {
    if (quantity <= 500) return 0;
    if (quantity <= 2'000) return 1;
    if (quantity <= 10'000) return 2;
    if (quantity <= 25'000) return 3;
    if (quantity <= 99'999) return 4;
    return 5;
}

BuyConfirmationPopup::Result BuyConfirmationPopup::Purchase(int quantity, int price) {
    PlayerProgress* progress = PlayerProgress::Instance();
    // A price of 0 passes, a quantity of 0 does not.
    if (!progress || quantity <= 0 || price < 0) {
        Log::Warning("Money shop: the offer of ", quantity, " gold for ", price, " gems is not sold");
        return Result::NotSold;
    }
    if (progress->Gems() < price) return Result::TooFewGems;
    // The money display, when the scene has one, makes both changes and animates them; otherwise
    // the progress is changed directly, and gold is added only if TrySpend succeeds.
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) {
        money->ReduceGems(price, true);
        money->IncreaseGold(quantity, true, false);
        money->AnimateCoins(true, false);
    } else if (progress->TrySpend(Currency::Gems, price)) {
        progress->AddMoney(Currency::Gold, quantity);
    }
    return Result::Bought;
}

void BuyConfirmationPopup::Awake() {
    // Both buttons are wired here: the buy button buys, the close button only closes.
    Ref<BuyConfirmationPopup> self = this;
    if (buyBtn)
        buyClicked = buyBtn->onClick.Subscribe([self] {
            if (self) self->Buy();
        });
    if (closeBtn)
        closeClicked = closeBtn->onClick.Subscribe([self] {
            SoundManager::PlayButtonClick();
            if (self) self->ClosePopup(true, nullptr);
        });
}

void BuyConfirmationPopup::Setup(int quantity, int price) {
    pendingQuantity = quantity;
    pendingPrice = price;
    if (title) LocalizationText::SetLocalizedText("SHOP_GOLD", "Gold", title.Get());
    if (question)
        LocalizationText::SetLocalizedText("SHOP_BUY_GOLD_QUESTION", "Do you want to buy Gold?",
                                           question.Get());
    if (itemQuantity) itemQuantity->text = std::to_string(quantity);
    if (itemPrice) itemPrice->text = std::to_string(price);
    OpenPopup(true, nullptr);
}

void BuyConfirmationPopup::Buy() {
    ClosePopup(true, nullptr);
    // NotSold ends here like a sale, with only the logged warning.
    if (Purchase(pendingQuantity, pendingPrice) != Result::TooFewGems || !noMoney) return;
    noMoney->isGold = false;
    noMoney->OpenPopup(true, nullptr);
}

}  // namespace ff
