/*
 * Creates the loadout's widget tree and stores its pieces in the fields of a LevelInfoPlayerUI.
 * Build makes the root and the component first, then the figure, the weapon and skill buttons, and
 * last the shop and buy buttons with the popup. Clothing, weapon, projectile and skill pictures
 * begin empty, and the component fills them from the stored equipment when it starts, so the
 * references must be set by then. Figure parts are placed in rig units under a scaled joint, the
 * buttons in canvas units. Creation order matters, since later siblings are drawn over earlier
 * ones.
 */
#include "src/menus/LevelInfoPlayerUILayout.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/UiBuilder.h"
#include "src/level/PopupExtraMana.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/PopupLayout.h"
#include "src/player/UiFigureRig.h"
#include "src/shop/ItemContainerLayout.h"

namespace ff::LevelInfoPlayerUILayout {

namespace {
using UiFigureRig::Joint;
using UiFigureRig::Part;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kWeaponButton{110, 110};
constexpr Vec2 kSkillButton{84, 84};
constexpr float kFigureScale = 0.8f;  // of the end panel's figure size
// Both columns are offsets from the centre of the root, not from its left edge.
constexpr float kWeaponsX = -20.0f;  // the weapon buttons' column, right of the figure
constexpr float kSkillsX = 215.0f;  // the skill buttons' column

// An empty art name gives a picture without a sprite, for places that are filled at run time.
// Pictures ignore the pointer so that a click on one reaches the button beneath it.
Image* Picture(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset,
               const std::string& art) {
    Image* image = MenuWidgets::FittedPicture(UiBuilder::CreateAnchored(name, parent, anchor, size, offset),
                                              art.empty() ? nullptr : MenuWidgets::Art(art));
    image->raycastTarget = false;
    return image;
}

// Like pictures, labels let clicks through to the button they lie on.
Text* Label(RectTransform* rect, const std::string& text, int size) {
    Text* label = UiBuilder::AddText(rect, text, size);
    label->outlineWidth = 2;
    label->raycastTarget = false;
    return label;
}

// A picture joint for the armour pieces a body part wears: placed on the part's pivot and turned
// with it, so a look's piece sits where it sits on the battle figure.
Transform* Wearer(const std::string& name, Transform* parent, const Image& part) {
    // Position and rotation are copied once, so the part must already have its final pose when
    // this is called; later changes to the part do not carry over.
    Transform* joint = Joint(name, parent, part.rectTransform()->anchoredPosition());
    joint->SetLocalRotation(part.transform()->localRotation());
    return joint;
}

// Creates the pieces first to last, both included, under one body part. The numbers are indices
// into clothing and must follow the order of ArmorType::Clothing, because Wear is called by index.
void AddClothing(LevelInfoPlayerUI& preview, Transform* wearer, int first, int last) {
    for (int i = first; i <= last; ++i) {
        Image* piece = Part("Clothing" + std::to_string(i), wearer, {}, "", kCentre);
        // Hidden until Wear finds a picture for it, so an unarmoured figure shows no blank
        // squares.
        piece->gameObject()->SetActive(false);
        preview.clothing[static_cast<size_t>(i)] = piece;
    }
}

// One hand group per weapon slot: the launcher with its drawn-over part, the mini nuke and its
// gauge, and the minigun's barrels.
void AddHands(LevelInfoPlayerUI& preview, Transform* body) {
    Transform* hands = Joint("Hands", body, {0.02f, 0.73f});
    // The index is the equipment slot, the same one PutInHand uses. The main sprite must be a
    // direct child of the group, because the group is later looked up as its parent.
    for (size_t i = 0; i < 3; ++i) {
        Transform* group = Joint("Hand" + std::to_string(i + 1), hands, {});
        // PutInHand loads the weapon's picture with this same pivot, so the two have to be changed
        // together.
        Image* main = Part("Launcher", group, {}, "", {0.4f, 0.231f});
        main->preserveProportions = true;
        preview.WeaponMainSprites[i] = main;
        preview.secondaryWeaponSR[i] = Part("Secondary", group, {0.35f, 0.36f}, "launcher_sight", {0.5f, 0.1f});
        preview.dummyMiniNukes[i] = Part("DummyNuke", group, {1.25f, 0.15f}, "nuke_dummy", {0.1f, 0.5f});
        preview.miniNukeBarometers[i] = Part("Barometer", group, {-0.35f, 0.42f}, "nuke_gauge", {0.5f, 0.2f});
        preview.minigunBarrels[i] = Part("Barrels", group, {1.1f, 0.05f}, "minigun_barrels", {0.1f, 0.5f});
        // Which of these parts appear depends on the weapon's projectile, and PutInHand decides
        // that. A plain launcher leaves all four hidden.
        for (const Ref<Image>* part : {&preview.secondaryWeaponSR[i], &preview.dummyMiniNukes[i],
                                       &preview.miniNukeBarometers[i], &preview.minigunBarrels[i]}) {
            (*part)->gameObject()->SetActive(false);
        }
        // All groups start hidden and SwitchWeapons turns on the one in use, so a figure with no
        // weapon has empty hands.
        group->gameObject()->SetActive(false);
    }
}

void BuildFigure(LevelInfoPlayerUI& preview, Transform* root) {
    RectTransform* place = UiBuilder::CreateAnchored("Figure", root, {0.0f, 0.5f}, {180, 300}, {40, 0});
    Picture("Ground", place->transform(), {0.5f, 0.0f}, {200, 50}, {0, 10}, "endpanel/figure_base.svg");
    Transform* rig = Joint("Rig", place->transform(), {0, -148});  // the feet on the ground disc
    // Everything below the rig inherits this scale, which is why the positions there are small
    // numbers, while the rig's own position is still in canvas units.
    const float scale = UiFigureRig::kUnitScale * kFigureScale;
    rig->SetLocalScale({scale, scale});
    auto* animator = rig->gameObject()->AddComponent<Animator>();
    preview.animator = animator;

    // From here on the order of creation is the order of drawing: back arm, hands with the weapon,
    // legs, underbody, torso, head and front arm. Moving a call changes what covers what.
    Transform* body = Joint("Body", rig, {0.0f, 1.45f});
    Image* armBack = Part("ArmBack", body, {-0.03f, 0.69f}, "arm_back", {0.16f, 0.5f});
    AddClothing(preview, Wearer("ArmBackWear", body, *armBack), 4, 6);
    AddHands(preview, body);
    // The back leg takes pieces 10 to 14 and the front leg 15 to 19. Together with the head's 0,
    // the torso's 1 to 3 and the arms' 4 to 6 and 7 to 9, each index from 0 to 19 is created once.
    for (const auto& [name, x, first] : {std::tuple{"LegBack", -0.14f, 10}, std::tuple{"LegFront", 0.14f, 15}}) {
        Image* leg = Part(name, body, {x, 0.0f}, "leg", {0.46f, 0.94f});
        AddClothing(preview, Wearer(std::string(name) + "Wear", body, *leg), first, first + 4);
    }
    Image* under = Part("Underbody", body, {0.0f, -0.09f}, "", {0.5f, 0.057f});
    under->sprite = MenuWidgets::Art("endpanel/underbody.svg");
    under->rectTransform()->SetSizeDelta({1.06f, 1.16f});
    // Black is also the colour DressArmor returns to when the armour has no look or its look has
    // no underbody.
    under->color = Color::Black();
    preview.underbody = under;
    Image* torso = Part("Torso", body, {0.0f, -0.05f}, "torso", {0.5f, 0.057f});
    AddClothing(preview, Wearer("TorsoWear", body, *torso), 1, 3);
    Image* head = Part("Head", body, {0.04f, 0.88f}, "head", {0.46f, 0.033f});
    // Index 0 alone is the helmet's piece, the only one DressHelmet touches.
    AddClothing(preview, Wearer("HeadWear", body, *head), 0, 0);
    Image* armFront = Part("ArmFront", body, {0.08f, 0.7f}, "arm", {0.16f, 0.5f});
    // Has to come before Wearer, which copies the rotation; otherwise the sleeve pieces would stay
    // level on a turned arm.
    armFront->transform()->SetLocalRotation(-12.0f);
    AddClothing(preview, Wearer("ArmFrontWear", body, *armFront), 7, 9);
}

LevelInfoWeaponSlot* BuildWeaponButton(Transform* root, int index) {
    // Rows step down by the button's own height: y is 155, 45 and -65 for index 0, 1 and 2, so the
    // buttons stand edge to edge.
    const Vec2 place{kWeaponsX, 155.0f - static_cast<float>(index) * 110.0f};
    // The shot-count tab lies under the button and slides out to its right while it is chosen.
    RectTransform* tabPlace = UiBuilder::CreateAnchored("AmmoQuantity" + std::to_string(index + 1), root,
                                                        {0.5f, 0.5f}, {90, 40}, place + Vec2{10, 0});
    // The tab is a child of its own holder. Choosing a weapon activates the holder and slides the
    // tab inside it, so the slot code reaches the holder as the tab's parent.
    RectTransform* tab = UiBuilder::CreateStretched("Tab", tabPlace->transform());
    UiBuilder::AddImage(tab, Color::FromHex("#c97f12"))->raycastTarget = false;
    tabPlace->gameObject()->SetActive(false);

    RectTransform* rect = UiBuilder::CreateAnchored("Weapon" + std::to_string(index + 1), root, {0.5f, 0.5f},
                                                    kWeaponButton, place);
    auto* slot = rect->gameObject()->AddComponent<LevelInfoWeaponSlot>();
    slot->selectedSprite = MenuWidgets::Art("hud/weapon_slot_selected.svg");
    // Stored in the slot as well as shown, because the slot puts this sprite back whenever it is
    // unselected.
    slot->unselectedSprite = MenuWidgets::Art("hud/weapon_slot_unselected.svg");
    Image* background = UiBuilder::AddImage(rect, Color::White());
    background->sprite = slot->unselectedSprite;
    slot->backgroundImage = background;
    slot->weaponBtn = rect->gameObject()->AddComponent<Button>();

    RectTransform* count = UiBuilder::CreateStretched("Count", tab->transform());
    count->SetOffsetMin({40, 0});  // the part that comes out from under the button
    slot->ammoAmountText = Label(count, "0", 24);
    slot->ammoQuantityRect = tab;

    Image* overlay = Picture("Selected", rect->transform(), kCentre, {118, 118}, {}, "hud/weapon_slot_overlay.svg");
    overlay->gameObject()->SetActive(false);
    slot->selectedOverlay = overlay->gameObject();
    Image* projectile = Picture("Projectile", rect->transform(), {0.5f, 0.6f}, {80, 40}, {}, "");
    // Setup turns it on once the weapon's projectile picture has loaded.
    projectile->gameObject()->SetActive(false);
    slot->projectileImage = projectile;
    // Fills both arrays, from which Setup picks the bar at index maxAmmo - 1. The holders and
    // fills must therefore stay in step.
    ItemContainerLayout::AddAmmoBars(rect->transform(), {0, 14}, slot->ammoHolders, slot->ammoFills);
    Image* mark = Picture("ExclamationMark", rect->transform(), {1.0f, 1.0f}, {34, 44}, {-10, -14},
                          "menus/exclamation.svg");
    // Shown by the slot when its ammunition bar is empty.
    mark->gameObject()->SetActive(false);
    slot->exclamationMark = mark->gameObject();
    return slot;
}

SkillSlot* BuildSkillButton(Transform* root, int index) {
    // Rows are 95 apart for buttons 84 high: y is 140, 45 and -50.
    RectTransform* rect = UiBuilder::CreateAnchored("Skill" + std::to_string(index + 1), root, {0.5f, 0.5f},
                                                    kSkillButton, {kSkillsX, 140.0f - index * 95.0f});
    // No Button is added to this object, so the slot only displays its skill here.
    MenuWidgets::FittedPicture(rect, MenuWidgets::Art("hud/skill_slot.svg"))->raycastTarget = false;
    auto* slot = rect->gameObject()->AddComponent<SkillSlot>();
    slot->skillImage = Picture("Icon", rect->transform(), kCentre, {64, 64}, {}, "");
    Image* badge = Picture("ManaBadge", rect->transform(), {1.0f, 0.0f}, {48, 34}, {-14, 10},
                           "shop/slots/mana_badge.svg");
    slot->manaCostText = Label(UiBuilder::CreateAnchored("ManaCost", badge->transform(), {0.62f, 0.5f}, {26, 30}), "0", 20);
    return slot;
}

void BuildButtons(LevelInfoPlayerUI& preview, Transform* root, Transform* popupCanvas) {
    Button* shop = MenuWidgets::CaptionButton("ShopBtn", root, {0.5f, 0.0f}, {200, 76}, "endpanel/button_orange.svg",
                                              "endpanel/icon_shop.svg", "SHOP", 32);
    // The buy button below gets the same place, x 175 and y 45. When it appears, LevelInfoPlayerUI
    // slides the shop button 200 units left to make room for it.
    shop->GetComponent<RectTransform>()->SetAnchoredPosition({kSkillsX - 40, 45});
    Text* caption = shop->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    caption->fontSizeMax = caption->fontSize;  // the fit shrinks a long translation, never grows it over the icon
    LocalizationText::SetLocalizedText("MENU_SHOP", "SHOP", caption, true);
    preview.shopBtn = shop;
    Image* mark = Picture("ExclamationMark", shop->transform(), {1.0f, 1.0f}, {30, 40}, {4, -2},
                          "menus/exclamation.svg");
    // SetUpShopButton decides whether there is something new to point at.
    mark->gameObject()->SetActive(false);
    preview.shopExclamationMark = mark->gameObject();

    preview.buyAmmoBtnSprites = {MenuWidgets::Art("endpanel/button_grey.svg"),
                                 MenuWidgets::Art("endpanel/button_green.svg")};
    Button* buy = MenuWidgets::CaptionButton("BuyAmmoBtn", root, {0.5f, 0.0f}, {190, 76}, "endpanel/button_green.svg",
                                             "hud/coin.svg", "0", 32);
    buy->GetComponent<RectTransform>()->SetAnchoredPosition({kSkillsX - 40, 45});
    preview.buyAmmoPrice = buy->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    // The hidden state is also what SetupBuyAmmoBtn tests to know that the shop button has not
    // moved aside yet.
    buy->gameObject()->SetActive(false);
    preview.buyAmmoBtn = buy;
    // Built under the canvas passed in and not under the root, so it does not move with the panel.
    preview.noMoneyPopup = PopupLayout::BuildNoMoneyPopup(popupCanvas);
}
}  // namespace

LevelInfoPlayerUI* Build(Transform* parent, Vec2 offset, Transform* popupCanvas) {
    RectTransform* root = UiBuilder::CreateAnchored("LevelInfoPlayerUI", parent, kCentre, kSize, offset);
    // The component must exist before the helpers run, because they write the widgets straight
    // into its fields.
    auto* preview = root->gameObject()->AddComponent<LevelInfoPlayerUI>();
    BuildFigure(*preview, root->transform());
    // Top to bottom, in the order Slots returns them, so the first equipped weapon gets the top
    // button.
    preview->weapon_1 = BuildWeaponButton(root->transform(), 0);
    preview->weapon_2 = BuildWeaponButton(root->transform(), 1);
    preview->weapon_3 = BuildWeaponButton(root->transform(), 2);
    preview->skill_1 = BuildSkillButton(root->transform(), 0);
    preview->skill_2 = BuildSkillButton(root->transform(), 1);
    preview->skill_3 = BuildSkillButton(root->transform(), 2);
    BuildButtons(*preview, root->transform(), popupCanvas);
    return preview;
}

}  // namespace ff::LevelInfoPlayerUILayout
