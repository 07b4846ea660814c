/*
 * Builds each card as a tree of UI objects and hands the parts to the card component through its
 * reference fields. Every card builder opens a build scope, takes the next grid cell, adds its
 * component, has BuildBase make the shared parts and then adds its own. Item texts and prices are
 * left empty here, and the buttons of the row start hidden. A cell's place follows from the
 * content's child count alone, so cards must be built in display order with no other children in
 * between.
 */
#include "src/shop/ShopCardLayout.h"

#include <string>

#include "engine/core/ObjectRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/MenuWidgets.h"

namespace ff::ShopCardLayout {

namespace {
constexpr Vec2 kButtonSize{200, 62};
constexpr Vec2 kSmallButtonSize{96, 48};
constexpr int kButtonFont = 30;
constexpr const char* kEquipId = "00000301";
constexpr const char* kEquipDefault = "EQUIP";
constexpr const char* kRemoveId = "00000302";
constexpr const char* kRemoveDefault = "REMOVE";

// With raycastTarget off, presses pass through to a button beneath. An empty art name leaves the
// sprite unset, as the weapon card does for its projectile and rear pictures.
Image* Picture(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, const std::string& art,
               Vec2 offset = {}) {
    Image* image =
        UiBuilder::AddImage(UiBuilder::CreateAnchored(name, parent, anchor, size, offset), Color::White());
    if (!art.empty()) image->sprite = MenuWidgets::Art(art);
    image->raycastTarget = false;
    return image;
}

Text* Label(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, int fontSize,
            Vec2 offset = {}) {
    Text* text =
        UiBuilder::AddText(UiBuilder::CreateAnchored(name, parent, anchor, size, offset), "", fontSize);
    text->raycastTarget = false;
    return text;
}

Text* LabelOf(Button* button) {
    Transform* label = button->transform()->Find("Label");
    return label ? label->gameObject()->GetComponent<Text>() : nullptr;
}

// The translation, fitted to the label but never larger than the label's own size.
void SetCaption(Text* text, const char* id, const char* fallback) {
    if (!text) return;
    text->fontSizeMax = text->fontSize;
    LocalizationText::SetTextNow(id, fallback, text);
}

// A button of the bottom row, hidden until the card's offer shows it.
Button* RowButton(const std::string& name, Transform* card, const std::string& face,
                  const std::string& icon) {
    Button* button =
        MenuWidgets::CaptionButton(name, card, {0.5f, 0.0f}, kButtonSize, face, icon, "", kButtonFont);
    // Every button of the row gets this same spot, 44 above the card's bottom edge, so two shown
    // at once would cover each other; the card closes one before it opens the next.
    button->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 44.0f});
    button->gameObject()->SetActive(false);
    return button;
}

// A badge: a dark plate holding an icon and a text; the text's parent is the plate.
Text* Badge(const std::string& name, Transform* card, Vec2 anchor, Vec2 offset, const std::string& icon) {
    RectTransform* plate = UiBuilder::CreateAnchored(name, card, anchor, {120, 40}, offset);
    UiBuilder::AddImage(plate, Color::FromHex("#3b2a1e"))->raycastTarget = false;
    if (!icon.empty()) Picture("Icon", plate->transform(), {0.0f, 0.5f}, {34, 34}, icon, {20, 0});
    Text* text = Label("Value", plate->transform(), {0.6f, 0.5f}, {80, 36}, 26);
    // The text stays active under its inactive plate, so a badge is shown by activating the text's
    // parent, as ShopElement::ShowBadgeOf does. Activating the text alone would show nothing.
    plate->gameObject()->SetActive(false);
    return text;
}

// The next free cell of the content's grid; the content grows downwards to hold it.
RectTransform* NextCell(const std::string& name, Transform* content) {
    // The children are counted before the new cell joins them, so the count is its index. With
    // four cards present the index is 4: column 1, row 1, x = 16 + 252 = 268, y = -16 - 316 =
    // -332, and the content becomes 16 + 2 * 316 = 648 high.
    const int index = static_cast<int>(content->childCount());
    const int column = index % kColumns;
    const int row = index / kColumns;
    RectTransform* cell = UiBuilder::CreateAnchored(name, content, {0.0f, 1.0f}, kCardSize);
    // Anchor and pivot are both top left, so the position is the cell's own corner measured from
    // the content's, with y negative as rows run down.
    cell->SetPivot({0.0f, 1.0f});
    cell->SetAnchoredPosition(
        {kSpacing + column * (kCardSize.x + kSpacing), -kSpacing - row * (kCardSize.y + kSpacing)});
    if (auto* area = content->gameObject()->GetComponent<RectTransform>())
        area->SetSizeDelta({area->sizeDelta().x, kSpacing + (row + 1) * (kCardSize.y + kSpacing)});
    return cell;
}

// The parts every kind shares; the kind's own parts are added by its builder.
void BuildBase(ShopElement& card, RectTransform* cell) {
    // Must run while the caller's build scope is open: ShopElement::Awake wires only the buttons
    // that are set by then, so a buy button assigned later would not answer a press.
    Transform* root = cell->transform();
    Image* frame = UiBuilder::AddImage(cell, Color::White());
    frame->sprite = MenuWidgets::Art("shop/card_frame.svg");
    card.itemBox = frame;
    card.title = Label("Title", root, {0.5f, 1.0f}, {210, 52}, 22, {0, -34});
    RectTransform* pictureArea = UiBuilder::CreateAnchored("Picture", root, {0.5f, 0.62f}, {170, 110});
    card.itemImage = MenuWidgets::FittedPicture(pictureArea, nullptr, true);
    card.previewBtn = pictureArea->gameObject()->AddComponent<Button>();
    Image* premium = Picture("Premium", root, {1.0f, 1.0f}, {84, 84}, "shop/premium_ribbon.svg", {-30, -30});
    premium->gameObject()->SetActive(false);
    card.premiumEffect = premium->gameObject();
    Image* mark = Picture("ExclamationMark", root, {0.0f, 0.78f}, {48, 48}, "menus/exclamation.svg", {30, 0});
    // MarkSeen fades the mark through this group's alpha.
    mark->gameObject()->AddComponent<CanvasGroup>();
    mark->gameObject()->SetActive(false);
    card.exclamationMark = mark->gameObject();
    Image* lock = Picture("Lock", root, {0.5f, 0.62f}, {70, 80}, "menus/lock.svg");
    lock->gameObject()->SetActive(false);
    // ShowLocked switches this whole list on and HideLockDecorations switches it off, so another
    // decoration added here follows the lock with no other change.
    card.lockedObjects.emplace_back(lock->gameObject());
    card.unlockConditionText = Badge("StarsCondition", root, {0.5f, 0.0f}, {0, 104}, "hud/star.svg");
    card.infoBtn = MenuWidgets::RoundButton("InfoBtn", root, {1.0f, 0.0f}, {44, 44}, {-26, 104},
                                            MenuWidgets::Art("shop/icon_info.svg"));

    Button* buy = RowButton("BuyBtn", root, "endpanel/button_orange.svg", "hud/coin.svg");
    card.buyBtn = buy;
    card.priceText = LabelOf(buy);
    Button* unlock = RowButton("UnlockBtn", root, "endpanel/button_blue.svg", "hud/gem.svg");
    card.unlockBtn = unlock;
    card.unlockPriceText = LabelOf(unlock);
    Button* instant = RowButton("InstantBuyBtn", root, "endpanel/button_blue.svg", "hud/gem.svg");
    card.instantBuyBtn = instant;
    card.instantBuyPriceText = LabelOf(instant);
    Button* equip = RowButton("EquipBtn", root, "endpanel/button_green.svg", "");
    SetCaption(LabelOf(equip), kEquipId, kEquipDefault);
    card.equipBtn = equip;
    Button* unequip = RowButton("UnequipBtn", root, "endpanel/button_grey.svg", "");
    SetCaption(LabelOf(unequip), kRemoveId, kRemoveDefault);
    card.unequipBtn = unequip;
}
}  // namespace

WeaponElement* BuildWeaponCard(Transform* content) {
    ObjectRegistry::BuildScope scope;  // the references are set before the card wakes
    RectTransform* cell = NextCell("WeaponCard", content);
    auto* card = cell->gameObject()->AddComponent<WeaponElement>();
    BuildBase(*card, cell);
    Transform* root = cell->transform();
    Image* projectile = Picture("Projectile", root, {0.2f, 0.45f}, {70, 36}, "");
    card->projectileImage = projectile;
    Image* rear = Picture("Rear", root, {0.5f, 0.62f}, {150, 70}, "");
    rear->gameObject()->SetActive(false);
    card->rearImage = rear;
    // Stands at the same spot as the stars condition, 104 above the bottom centre, so the two
    // would overlap if shown together.
    Text* gift = Label("AmmoGift", root, {0.5f, 0.0f}, {200, 34}, 24, {0, 104});
    gift->gameObject()->SetActive(false);
    card->ammoGiftText = gift;
    card->ammoQuantityText =
        Badge("AmmoQuantity", root, {0.0f, 0.0f}, {68, 104}, "hud/projectile_default.svg");
    Text* unlimited = Label("UnlimitedAmmo", root, {0.5f, 0.0f}, {200, 60}, 52, {0, 48});
    unlimited->text = "\xE2\x88\x9E";  // the infinity sign
    unlimited->gameObject()->SetActive(false);
    card->infAmmoObjs.emplace_back(unlimited->gameObject());
    Button* buyAmmo = MenuWidgets::CaptionButton("BuyAmmoBtn", root, {1.0f, 0.0f}, kSmallButtonSize,
                                                 "endpanel/button_orange.svg", "hud/coin.svg", "", 24);
    buyAmmo->GetComponent<RectTransform>()->SetAnchoredPosition({-60, 104});
    buyAmmo->gameObject()->SetActive(false);
    card->buyAmmoBtn = buyAmmo;
    card->ammoPriceText = LabelOf(buyAmmo);
    return card;
}

ArmorElement* BuildArmorCard(Transform* content) {
    ObjectRegistry::BuildScope scope;
    RectTransform* cell = NextCell("ArmorCard", content);
    auto* card = cell->gameObject()->AddComponent<ArmorElement>();
    BuildBase(*card, cell);
    // Not made by Badge: the text's parent is an inner plate stretched over this object. Hiding
    // that parent hides the heart and the number while HealthBonus itself stays active. Unlike the
    // other badges, this one starts visible.
    RectTransform* badge =
        UiBuilder::CreateAnchored("HealthBonus", cell->transform(), {0.0f, 0.0f}, {120, 40}, {68, 104});
    RectTransform* plate = UiBuilder::CreateStretched("Plate", badge->transform());
    UiBuilder::AddImage(plate, Color::FromHex("#3b2a1e"))->raycastTarget = false;
    Picture("Heart", plate->transform(), {0.0f, 0.5f}, {34, 34}, "endpanel/heart_big.svg", {20, 0});
    card->healthBonusValue = Label("Value", plate->transform(), {0.6f, 0.5f}, {80, 36}, 26);
    return card;
}

SkillElement* BuildSkillCard(Transform* content) {
    ObjectRegistry::BuildScope scope;
    RectTransform* cell = NextCell("SkillCard", content);
    auto* card = cell->gameObject()->AddComponent<SkillElement>();
    BuildBase(*card, cell);
    card->manaCostText = Badge("ManaCost", cell->transform(), {0.0f, 0.0f}, {68, 104}, "shop/icon_mana.svg");
    // The plate that Badge left hidden; activating it shows icon and cost together.
    card->manaParent = card->manaCostText->transform()->parent()->gameObject();
    return card;
}

void AddSpacer(Transform* content) {
    // Takes a grid cell like a card, then shrinks to a strip 16 high. After three cards it opens
    // row 1 and the content grows from 332 to 648; after four it sits in column 1 of row 1 and the
    // height stays 648.
    RectTransform* spacer = NextCell("Spacer", content);
    spacer->SetSizeDelta({kCardSize.x, kSpacing});
}

}  // namespace ff::ShopCardLayout
