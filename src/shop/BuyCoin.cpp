/*
 * Keeps one offer's gold quantity and gem price and hands both to the confirmation popup on a
 * click; the pair is read at click time, so a later Setup changes what the next click offers.
 */
#include "src/shop/BuyCoin.h"

#include <string>

#include "src/frame/SoundManager.h"

namespace ff {

void BuyCoin::Setup(int quantity, int price) {
    offerQuantity = quantity;
    offerPrice = price;
    if (quantityText) quantityText->text = std::to_string(quantity);
    if (priceText) priceText->text = std::to_string(price);
}

void BuyCoin::Start() {
    if (!buyBtn) return;
    Ref<BuyCoin> self = this;
    clicked = buyBtn->onClick.Subscribe([self] {
        SoundManager::PlayButtonClick();
        if (self && self->confirmPopup) self->confirmPopup->Setup(self->offerQuantity, self->offerPrice);
    });
}

}  // namespace ff
