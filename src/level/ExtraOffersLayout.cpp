/*
 * Builds both in-battle offers in code on one canvas of their own and wires the objects into the
 * popup components. BuildTile makes a tile and hands back its parts, BuildFrame puts three of them
 * in a box and fills the fields that ExtraOfferPopup shares, and Build adds what differs: pictures
 * and currencies. The two message popups are made once and given to both offers, and the weapon
 * slots of the HUD receive the ammunition offer. Creation order matters, because later siblings
 * are drawn over earlier ones.
 */
#include "src/level/ExtraOffersLayout.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "src/frame/UiBuilder.h"
#include "src/level/EndPanelLayout.h"
#include "src/level/LevelHud.h"
#include "src/level/WeaponsUI.h"
#include "src/menus/PopupLayout.h"

namespace ff {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBoxSize{860, 460};
constexpr Vec2 kTileSize{240, 320};
// Measured from centre to centre: tiles 240 wide leave 30 between them, and the three span 780 of
// the box's 860, with 40 free on either side.
constexpr float kTileGap = 270.0f;
constexpr Color kDim{0.08f, 0.06f, 0.04f, 0.62f};

std::shared_ptr<Sprite> OfferArt(const std::string& file) {
    return Sprite::Load("assets/art/offers/" + file, Sprite::kAuthoredPixelsPerUnit, kCentre, 1.0f);
}

// Everything placed through this helper hangs from its parent's centre, so the offsets below count
// from the middle and not from a corner.
RectTransform* Anchored(const std::string& name, Transform* parent, Vec2 size, Vec2 offset = {}) {
    return UiBuilder::CreateAnchored(name, parent, kCentre, size, offset);
}

Image* Picture(RectTransform* rect, std::shared_ptr<Sprite> sprite, bool takesTouches = true) {
    Image* image = UiBuilder::AddImage(rect, Color::White());
    image->sprite = std::move(sprite);
    image->preserveProportions = true;
    // Pictures lying on a button pass false, so that a tap on them reaches the button underneath.
    image->raycastTarget = takesTouches;
    return image;
}

Text* Label(const std::string& name, Transform* parent, Vec2 size, Vec2 offset, const UiText& text,
            int fontSize) {
    Text* label = UiBuilder::AddText(Anchored(name, parent, size, offset), text, fontSize);
    // Texts never take touches, for the same reason: the price covers part of its button.
    label->raycastTarget = false;
    return label;
}

// One tile: a picture of what is sold, its quantity and the button that buys it. A priced tile
// shows its price with the currency icon; the advertisement tile shows the advertisement mark.
struct Tile {
    GameObject* root = nullptr;
    Image* picture = nullptr;
    Text* quantity = nullptr;
    // The price and the currency stay null on the advertisement tile; the code that collects them
    // tests for that.
    Text* price = nullptr;
    Image* currency = nullptr;
    Button* button = nullptr;
};

Tile BuildTile(Transform* box, int index, const std::shared_ptr<Sprite>& picture) {
    Tile tile;
    // Index 1 is the middle tile: indices 0, 1 and 2 give x offsets of -270, 0 and 270.
    RectTransform* rect = Anchored("Tile" + std::to_string(index), box, kTileSize,
                                   {(static_cast<float>(index) - 1.0f) * kTileGap, -10});
    UiBuilder::AddImage(rect, Color::White())->sprite = EndPanelLayout::Art("panel_box.svg");
    rect->gameObject()->AddComponent<CanvasGroup>();
    tile.root = rect->gameObject();
    // Left empty here; ShowQuantity writes the text once the offer knows its amount.
    tile.quantity = Label("Quantity", rect->transform(), {220, 50}, {0, 120}, "", 32);
    tile.picture = Picture(Anchored("Picture", rect->transform(), {110, 110}, {0, 35}), picture, false);
    const bool free = index == ExtraOfferPopup::kAdTile;
    RectTransform* buttonRect = Anchored("BuyBtn", rect->transform(), {200, 80}, {0, -100});
    // The background must fill the whole 200 by 80 button, so the proportions Picture keeps by
    // default are given up.
    Picture(buttonRect, EndPanelLayout::Art(free ? "button_orange.svg" : "button_green.svg"))
        ->preserveProportions = false;
    buttonRect->gameObject()->AddComponent<CanvasGroup>();
    tile.button = buttonRect->gameObject()->AddComponent<Button>();
    if (free) {
        Picture(Anchored("AdMark", buttonRect->transform(), {60, 60}), LevelHud::Art("ad_mark.svg"), false);
    } else {
        tile.price = Label("Price", buttonRect->transform(), {110, 60}, {25, 0}, "", 34);
        // The coin is a first picture only; Build puts a gem in its place for the mana offer.
        tile.currency = Picture(Anchored("Currency", buttonRect->transform(), {46, 46}, {-55, 0}),
                                LevelHud::Art("coin.svg"), false);
    }
    tile.root->SetActive(false);  // the tiles come in after the box
    return tile;
}

RectTransform* CloseButton(Transform* box) {
    // The centre lies at 400, 200, which is 30 inside two edges of the box; being 72 wide, the
    // button reaches 6 units past both.
    RectTransform* rect = Anchored("CloseBtn", box, {72, 72}, {kBoxSize.x / 2 - 30, kBoxSize.y / 2 - 30});
    Picture(rect, EndPanelLayout::Art("close_button.svg"));
    rect->gameObject()->AddComponent<CanvasGroup>();
    return rect;
}

// The frame every offer shares: the dim overlay, the box that opens and closes, its close button
// and the header that shows while the offer is open.
template <class T>
T* BuildFrame(const std::string& name, Transform* canvas, const UiText& title,
              const std::shared_ptr<Sprite>& picture, std::array<Tile, ExtraOfferPopup::kTiles>& tiles) {
    RectTransform* root = UiBuilder::CreateStretched(name, canvas);
    // Made before the box, so the dimming lies over the battle but under the offer.
    RectTransform* overlay = UiBuilder::CreateStretched("Overlay", root->transform());
    UiBuilder::AddImage(overlay, kDim);
    overlay->gameObject()->AddComponent<CanvasGroup>();
    overlay->gameObject()->SetActive(false);
    RectTransform* box = Anchored("Box", root->transform(), kBoxSize);
    UiBuilder::AddImage(box, Color::White())->sprite = EndPanelLayout::Art("popup_box.svg");
    box->gameObject()->AddComponent<CanvasGroup>();
    // Its centre is at y 210 and it is 70 high, so it stands 15 units out over the box's edge at
    // 230.
    RectTransform* header = Anchored("Header", box->transform(), {500, 70}, {0, kBoxSize.y / 2 - 20});
    UiBuilder::AddImage(header, Color::White())->sprite = LevelHud::Art("header_panel.svg");
    Label("Title", header->transform(), {460, 60}, {}, title, 38);
    for (int index = 0; index < ExtraOfferPopup::kTiles; ++index) {
        tiles[static_cast<size_t>(index)] = BuildTile(box->transform(), index, picture);
    }
    // Comes after the header and the tiles, so it is drawn on top where they might overlap.
    RectTransform* close = CloseButton(box->transform());
    box->gameObject()->SetActive(false);
    // IsOpen reads this object's active state, so the offer has to start with the header off to
    // count as closed.
    header->gameObject()->SetActive(false);

    // The component sits on the root, which is not switched off here, while the overlay, the box
    // and the header are; the popup can therefore run while its offer is hidden.
    auto* popup = root->gameObject()->AddComponent<T>();
    popup->overlay = overlay->GetComponent<CanvasGroup>();
    popup->background = box->gameObject();
    popup->closeBtn = close->gameObject()->AddComponent<Button>();
    popup->header = header->gameObject();
    // The same orange picture that BuildTile gave the advertisement button, so making the tile
    // available does not change its look.
    popup->activeBtnSprite = EndPanelLayout::Art("button_orange.svg");
    popup->deactivatedBtnSprite = EndPanelLayout::Art("button_grey.svg");
    for (size_t index = 0; index < tiles.size(); ++index) {
        popup->tiles[index] = tiles[index].root;
        popup->quantityTexts[index] = tiles[index].quantity;
        popup->buyBtns[index] = tiles[index].button;
        // Only tiles 0 and 1 have a price, so an index into pricesTexts is also the tile's number.
        if (tiles[index].price) popup->pricesTexts.push_back(tiles[index].price);
    }
    return popup;
}
}  // namespace

ExtraOffersLayout::Offers ExtraOffersLayout::Build(const LevelUI& hud) {
    Canvas* canvas = UiBuilder::CreateScreenCanvas("ExtraOffers", kSortingOrder);
    Transform* root = canvas->transform();
    Offers offers;

    std::array<Tile, ExtraOfferPopup::kTiles> ammoTiles;
    offers.ammo = BuildFrame<PopupExtraAmmo>("PopupExtraAmmo", root, {"OFFER_MORE_SHOTS", "More shots"},
                                             LevelHud::Art("projectile_default.svg"), ammoTiles);
    // The order is coin, then gem; code that picks a sprite by index depends on it.
    offers.ammo->currencySprites = {LevelHud::Art("coin.svg"), LevelHud::Art("gem.svg")};
    for (size_t index = 0; index < ammoTiles.size(); ++index) {
        offers.ammo->projectileImages[index] = ammoTiles[index].picture;
        // Filled in tile order without the advertisement tile, so entries 0 and 1 belong to the
        // tiles of the same number.
        if (ammoTiles[index].currency) offers.ammo->currencyImages.push_back(ammoTiles[index].currency);
    }

    std::array<Tile, ExtraOfferPopup::kTiles> manaTiles;
    offers.mana = BuildFrame<PopupExtraMana>("PopupExtraMana", root, {"OFFER_MORE_MANA", "More mana"},
                                             OfferArt("mana_drop.svg"), manaTiles);
    for (const Tile& tile : manaTiles) {
        if (tile.currency) tile.currency->sprite = LevelHud::Art("gem.svg");
    }

    // Over both offers, shared by them.
    PopupNoMoney* noMoney = PopupLayout::BuildNoMoneyPopup(root);
    OkPopup* confirmation =
        PopupLayout::BuildOkPopup("GotYourAmmo", root, {"OFFER_THERE_YOU_GO", "There you go!"}, false);
    // The casts give both pointers the one type that an initializer list needs.
    for (ExtraOfferPopup* popup :
         {static_cast<ExtraOfferPopup*>(offers.ammo), static_cast<ExtraOfferPopup*>(offers.mana)}) {
        popup->noMoney = noMoney;
        popup->gotYourAmmo = confirmation;
    }

    // Without a weapons bar the offers are still built and returned; there are just no slots to
    // link. The mana offer is not linked to anything here, so the caller must take it from the
    // result.
    if (auto* bar = hud.weaponsUI ? hud.weaponsUI->GetComponent<WeaponsUI>() : nullptr) {
        for (const Ref<WeaponSlot>& slot : {bar->weapon_1, bar->weapon_2, bar->weapon_3}) {
            if (slot) slot->extraAmmo = offers.ammo;
        }
    }
    return offers;
}

}  // namespace ff
