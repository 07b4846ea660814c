#pragma once
// Confirms a gold offer of the money shop: the gold, its price in gems and a buy button. Too few
// gems close it and open the not-enough-gems popup; no balance changes then.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/menus/PopUp.h"
#include "src/menus/PopupNoMoney.h"

namespace ff {

class BuyConfirmationPopup : public PopUp {
public:
    Ref<Text> title;
    Ref<Text> question;
    Ref<Text> itemQuantity;
    Ref<Text> itemPrice;
    Ref<Button> buyBtn;
    Ref<PopupNoMoney> noMoney;

    // The picture band of a gold quantity: up to 500, 2,000, 10,000, 25,000, 99,999, then 100,000 on.
    static int GoldBand(int quantity);
    enum class Result { Bought, TooFewGems, NotSold };
    // The purchase itself: takes the gems and grants the gold when the balance covers the price;
    // nothing changes when it does not or the offer is not a real one.
    static Result Purchase(int quantity, int price);

    void Setup(int quantity, int price);

    void Awake() override;

private:
    void Buy();

    int pendingQuantity = 0;
    int pendingPrice = 0;
    Subscription buyClicked;
    Subscription closeClicked;
};

}  // namespace ff
