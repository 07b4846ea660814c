/*
 * Builds the money shop, its purchase question and the reward display, and sets the references
 * their components work with. The shop is put together from cards of one pattern: the supply, the
 * gold for an advertisement, and a grid of gold offers that share one confirmation popup. Texts
 * left empty here are filled by the components later. The reward display is built by a separate
 * call, and the shop's adRewards and dailyPopup are not set here.
 */
#include "src/shop/MoneyShopLayout.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/ChestScreenLayout.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/PopupFrame.h"
#include "src/menus/PopupLayout.h"

namespace ff::MoneyShopLayout {

namespace {
constexpr Vec2 kPanel{1100, 560};
constexpr Vec2 kCard{200, 250};
constexpr Vec2 kOfferCard{170, 190};
// Cards of 170 by 190 at this step leave gaps of 10 units both ways; a larger card needs a larger
// step.
constexpr Vec2 kOfferStep{180, 200};  // canvas units between two gold offers of the grid

std::shared_ptr<Sprite> Art(const std::string& path) {
    return MenuWidgets::Art(path);
}

// The parts of a built card, handed back so the caller can wire them to its component. It holds
// plain pointers and deletes nothing, so copying it is harmless.
struct Card {
    RectTransform* rect;
    Image* face;
    Text* title;
    Image* picture;
    Text* amount;
    Button* button;
    Text* buttonText;
};

// An offer: a card with a title, a picture, an amount and a button with its price.
Card OfferCard(const std::string& name, Transform* row, Vec2 place, Vec2 size, const UiText& title,
               const std::string& picture, const std::string& buttonFace) {
    Card card{};
    card.rect = UiBuilder::CreateAnchored(name, row, {0.5f, 0.5f}, size, place);
    card.face = UiBuilder::AddImage(card.rect, Color::White());
    card.face->sprite = Art("chests/offer_card.svg");
    card.title = UiBuilder::AddText(
        UiBuilder::CreateAnchored("Title", card.rect->transform(), {0.5f, 1.0f}, {size.x - 20, 34}, {0, -36}),
        title, 26);
    // The picture's side follows the card's height: 0.32 of 250 gives 80 units on a large card,
    // 0.32 of 190 gives 60.8 on a gold offer.
    card.picture =
        MenuWidgets::FittedPicture(UiBuilder::CreateAnchored("Picture", card.rect->transform(), {0.5f, 0.58f},
                                                             {size.y * 0.32f, size.y * 0.32f}),
                                   Art(picture));
    card.amount = UiBuilder::AddText(
        UiBuilder::CreateAnchored("Amount", card.rect->transform(), {0.5f, 0.36f}, {size.x - 20, 40}), "",
        30);
    card.button = MenuWidgets::CaptionButton("BuyBtn", card.rect->transform(), {0.5f, 0.0f},
                                             {size.x - 24, 56}, buttonFace, "", "", 28);
    // The button is anchored to the card's bottom edge and is lifted 24 units in this second step,
    // since the call above is given no offset.
    card.button->transform()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 24});
    // The caption is passed empty, yet its text object is needed: the price or state is written
    // into it later. It is looked up by the child name Label.
    card.buttonText = card.button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    return card;
}

// Asks before gems are spent. Title, question, quantity and price start empty because one popup
// serves every gold offer.
BuyConfirmationPopup* BuildConfirmation(Transform* canvas) {
    const PopupFrame::Frame frame = PopupFrame::Build("BuyConfirmationPopup", canvas, {520, 340}, "");
    auto* popup = frame.root->gameObject()->AddComponent<BuyConfirmationPopup>();
    PopupFrame::Attach(*popup, frame);
    Transform* panel = frame.panel->transform();
    popup->title = frame.title;
    popup->question =
        UiBuilder::AddText(UiBuilder::CreateAnchored("Question", panel, {0.5f, 0.68f}, {460, 44}), "", 30);
    MenuWidgets::FittedPicture(UiBuilder::CreateAnchored("Coin", panel, {0.3f, 0.45f}, {60, 60}),
                               Art("hud/coin.svg"));
    popup->itemQuantity =
        UiBuilder::AddText(UiBuilder::CreateAnchored("Quantity", panel, {0.5f, 0.45f}, {160, 44}), "", 34);
    popup->buyBtn = MenuWidgets::CaptionButton("BuyBtn", panel, {0.5f, 0.2f}, {220, 76},
                                               "endpanel/button_green.svg", "hud/gem.svg", "", 34);
    popup->itemPrice = popup->buyBtn->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    // Belongs to the confirmation, so the gold offers reach it through their shared popup.
    popup->noMoney = PopupLayout::BuildNoMoneyPopup(canvas);
    return popup;
}

// Fills the shop's supply references from one card. Title and coin are just the starting look, as
// the entry on offer changes and the shop holds references to every part that differs.
void BuildSupply(CrystalsMenuController& shop, Transform* row, float x) {
    const Card card = OfferCard("FreeSupply", row, {x, -20}, kCard, "Some Gold!", "hud/coin.svg",
                                "endpanel/button_plain.svg");
    shop.freeSuppliesBtn = card.button;
    // This is the image on the button's own object, not the face of the card, so colouring it
    // leaves the card alone.
    shop.freeSupplyBackground = card.button->GetComponent<Image>();
    shop.freeSupplyText = card.buttonText;
    shop.freeSupplyTitle = card.title;
    shop.freeSupplyImage = card.picture;
    shop.freeSupplyQuantity = card.amount;
    // A child of the button, hidden at first because the first supply of a day needs no
    // advertisement.
    RectTransform* ad = UiBuilder::CreateAnchored("AdMark", card.button->transform(), {0.9f, 0.8f}, {40, 30});
    MenuWidgets::FittedPicture(ad, Art("hud/ad_mark.svg"));
    ad->gameObject()->SetActive(false);
    shop.freeSupplyAdImage = ad->gameObject();
}

void BuildAdGold(CrystalsMenuController& shop, Transform* row, float x) {
    const Card card = OfferCard("WatchAd", row, {x, -20}, kCard, {"SHOP_FREE_GOLD", "Free Gold"},
                                "hud/coin.svg", "endpanel/button_plain.svg");
    // Written from the shop's constant, so the card follows when that value changes. The amount is
    // fixed, so the shop gets no reference to this text.
    card.amount->text = std::to_string(CrystalsMenuController::kAdGold);
    shop.watchAdBtn = card.button;
    shop.watchAdBackground = card.button->GetComponent<Image>();
    shop.watchAdText = card.buttonText;
}
}  // namespace

CrystalsMenuController* BuildMoneyShop(Transform* canvas) {
    const PopupFrame::Frame frame = PopupFrame::Build("MoneyShop", canvas, kPanel, {"SHOP_TITLE", "Shop"});
    auto* shop = frame.root->gameObject()->AddComponent<CrystalsMenuController>();
    PopupFrame::Attach(*shop, frame);
    Transform* panel = frame.panel->transform();
    // Index 0 is the coin and index 1 the gem, the same order as currencyImages in
    // BuildRewardPopup.
    shop->rewardSprites = {Art("hud/coin.svg"), Art("hud/gem.svg")};
    // A small object at the panel's centre from which the cards' offsets count; its own size does
    // not limit them. The supply card spans x -520 to -320, the advertisement card -305 to -105,
    // and the gold offers start at -45.
    RectTransform* row = UiBuilder::CreateAnchored("Row", panel, {0.5f, 0.5f}, {10, 10});
    BuildSupply(*shop, row->transform(), -420);
    BuildAdGold(*shop, row->transform(), -205);
    // Built once before the loop, so all offers point at the same popup.
    BuyConfirmationPopup* confirmation = BuildConfirmation(canvas);
    for (int i = 0; i < kGoldOfferTiles; ++i) {
        // Fills rows of three from the top left: offer 4 has column 4 % 3 = 1 and row 4 / 3 = 1,
        // which gives x = 40 + 180 = 220 and y = 70 - 200 = -130. The third column ends at 400 +
        // 85 = 485, inside the panel's half width of 550.
        const Vec2 place{40.0f + kOfferStep.x * static_cast<float>(i % 3),
                         70.0f - kOfferStep.y * static_cast<float>(i / 3)};
        const Card card = OfferCard("GoldOffer" + std::to_string(i), row->transform(), place, kOfferCard, "",
                                    "hud/coin.svg", "endpanel/button_green.svg");
        // Every offer is gold: its quantity takes the title's place.
        card.amount->gameObject()->SetActive(false);
        auto* offer = card.rect->gameObject()->AddComponent<BuyCoin>();
        offer->quantityText = card.title;
        offer->priceText = card.buttonText;
        offer->buyBtn = card.button;
        offer->confirmPopup = confirmation;
        // Set on the left of the button to mark the price beside it as gems.
        MenuWidgets::FittedPicture(
            UiBuilder::CreateAnchored("Gem", card.button->transform(), {0.18f, 0.5f}, {34, 34}),
            Art("hud/gem.svg"));
        // The list keeps the order of the grid, so index 3 is the first offer of the second row.
        shop->coinBtns.push_back(offer);
    }
    // The anchor lies 0.23 of 1100, or 253 units, from the panel's left edge, which puts the
    // button below the supply and advertisement cards.
    shop->dailyRewardBtn =
        MenuWidgets::CaptionButton("DailyRewardBtn", panel, {0.23f, 0.1f}, {300, 76},
                                   "endpanel/button_blue.svg", "", {"DAILY_TITLE", "Daily Rewards"}, 32);
    return shop;
}

// Writes the reward tile through tileOut without testing it, so the caller must pass a valid
// address.
AdRewardsController* BuildRewardPopup(Transform* canvas, RewardContainer** tileOut) {
    RectTransform* root = UiBuilder::CreateStretched("RewardPopup", canvas);
    UiBuilder::AddImage(root, Color{0.08f, 0.05f, 0.03f, 0.82f})->raycastTarget = false;
    // The popup lives on the canvas, which stays active: its backdrop is shown only while a reward is.
    auto* popup = canvas->gameObject()->AddComponent<AdRewardsController>();
    // The group sits on the backdrop, so one alpha value fades the glow, the tile and the buttons
    // together.
    popup->chestCanvas = root->gameObject()->AddComponent<CanvasGroup>();
    MenuWidgets::FittedPicture(
        UiBuilder::CreateAnchored("Glow", root->transform(), {0.5f, 0.58f}, {520, 520}),
        Art("chests/glow.svg"));
    *tileOut = ChestScreenLayout::BuildTile("RewardTile", root->transform(), {0.5f, 0.5f});
    // Makes a button of the bottom row, hidden at first because which of the three is wanted
    // depends on the reward being shown.
    auto button = [&](const char* name, Vec2 anchor, const char* face, const UiText& caption,
                      const char* icon) {
        Button* made =
            MenuWidgets::CaptionButton(name, root->transform(), anchor, {260, 92}, face, icon, caption, 36);
        made->gameObject()->SetActive(false);
        return made;
    };
    popup->x2Btn = button("X2Btn", {0.4f, 0.16f}, "endpanel/button_orange.svg", "", "menus/icon_ads.svg");
    // The caption was passed empty, and the component writes its value into this label.
    popup->x2Value = popup->x2Btn->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    popup->closeBtn =
        button("CloseBtn", {0.62f, 0.16f}, "endpanel/button_blue.svg", {"CHEST_CLOSE", "Close"}, "");
    popup->okBtn = button("OkBtn", {0.5f, 0.16f}, "endpanel/button_green.svg", {"POPUP_OK", "OK"}, "");
    // Given the canvas and not the backdrop as parent, so it does not depend on the backdrop being
    // shown.
    OkPopup* doubled =
        PopupLayout::BuildOkPopup("DoubledPopup", canvas, {"SHOP_REWARD_DOUBLED", "Reward doubled!"}, false);
    popup->doubledPopup = doubled;
    popup->doubledPopupOkBtn = doubled->okBtn;
    popup->currencyImages = {Art("hud/coin.svg"), Art("hud/gem.svg")};
    // Hides the backdrop with everything built under it, while the component on the canvas stays
    // active and can show it again.
    root->gameObject()->SetActive(false);
    return popup;
}

}  // namespace ff::MoneyShopLayout
