#pragma once
// One gold offer tile of the money shop: so much gold for so many gems, confirmed before buying.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/shop/BuyConfirmationPopup.h"

namespace ff {

class BuyCoin : public Component {
public:
    Ref<Text> quantityText;
    Ref<Text> priceText;
    Ref<Button> buyBtn;
    Ref<BuyConfirmationPopup> confirmPopup;

    void Setup(int quantity, int price);
    int quantity() const { return offerQuantity; }
    int price() const { return offerPrice; }

    void Start() override;

private:
    int offerQuantity = 0;
    int offerPrice = 0;
    Subscription clicked;
};

}  // namespace ff
