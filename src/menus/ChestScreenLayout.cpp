/*
 * Builds the chest screen's widgets in code and stores references to them in the
 * ChestMenuController that drives them. Build creates the canvas and the controller first, since
 * the helpers fill the controller's fields as they go. The chest figure, the reward tiles and the
 * buttons hang under one root, while the doubling popup sits beside that root on the canvas. The
 * chest, its looks, the tiles, the buttons and the root itself are left inactive, so the screen
 * has to switch on what it wants to show.
 */
#include "src/menus/ChestScreenLayout.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/PopupLayout.h"

namespace ff::ChestScreenLayout {

namespace {
// The position in this list is also the slot used in chestObjs, chestTopsOpen and chestTopsClosed,
// and the name becomes part of the art file: index 1 loads chest_gold_body.svg. Reordering it
// changes which look each slot holds.
constexpr const char* kKindNames[ChestMenuController::kChestKinds] = {"metal", "gold", "wooden", "level"};
constexpr Vec2 kChestSize{256, 250};
constexpr Vec2 kTileSize{140, 160};

// Paths given here are relative to the chest art folder; shared icons such as hud/coin.svg go to
// MenuWidgets::Art directly.
std::shared_ptr<Sprite> ChestArt(const std::string& file) {
    return MenuWidgets::Art(std::string(kArtFolder) + file);
}

Image* Picture(const char* name, Transform* parent, Vec2 anchor, Vec2 size, const std::string& file,
               Vec2 offset = {}) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, parent, anchor, size, offset);
    Image* image = MenuWidgets::FittedPicture(rect, ChestArt(file));
    return image;
}

// One chest look: its body and both lids, the open lid hidden.
void BuildChestLook(ChestMenuController& screen, Transform* chest, int kind) {
    const std::string prefix = std::string("chest_") + kKindNames[kind] + "_";
    RectTransform* look = UiBuilder::CreateStretched(std::string("Chest_") + kKindNames[kind], chest);
    Picture("Body", look->transform(), {0.5f, 1.0f}, {256, 160}, prefix + "body.svg", {0, -148});
    // Both lids use the same anchor, size and offset, so swapping one for the other does not shift
    // the figure. Change their placement together.
    screen.chestTopsOpen[static_cast<size_t>(kind)] =
        Picture("LidOpen", look->transform(), {0.5f, 1.0f}, {256, 110}, prefix + "lid_open.svg", {0, -48});
    screen.chestTopsClosed[static_cast<size_t>(kind)] = Picture(
        "LidClosed", look->transform(), {0.5f, 1.0f}, {256, 110}, prefix + "lid_closed.svg", {0, -48});
    // The open lid is hidden through its alpha while its object stays active, so revealing it
    // means raising the alpha, not calling SetActive.
    screen.chestTopsOpen[static_cast<size_t>(kind)]->color.a = 0.0f;
    look->gameObject()->SetActive(false);
    screen.chestObjs[static_cast<size_t>(kind)] = look->gameObject();
}

// The glow and the shadow belong to the root, not to the chest, so they stay in place when the
// chest moves. The chest shares the shadow's anchor but is raised by half its height, 250 / 2 =
// 125 units, to stand on it.
void BuildChest(ChestMenuController& screen, Transform* root) {
    Picture("Glow", root, {0.5f, 0.42f}, {520, 520}, "glow.svg")->color.a = 0.8f;
    Picture("ChestShadow", root, {0.5f, 0.25f}, {280, 40}, "chest_shadow.svg");
    RectTransform* chest =
        UiBuilder::CreateAnchored("Chest", root, {0.5f, 0.25f}, kChestSize, {0, kChestSize.y / 2});
    for (int kind = 0; kind < ChestMenuController::kChestKinds; ++kind)
        BuildChestLook(screen, chest->transform(), kind);
    // The whole chest is the tap target.
    Image* target = UiBuilder::AddImage(chest, Color::Clear());
    // The image is fully transparent and exists to catch taps over the whole 256 by 250 rectangle,
    // including the gaps around the drawn body and lid.
    target->raycastTarget = true;
    screen.openChestBtn = chest->gameObject()->AddComponent<Button>();
    chest->gameObject()->SetActive(false);
    screen.chest = chest;

    // As a child of the chest the hand moves and disappears with it. The tap text below is a child
    // of the root, so deactivating the chest does not hide it.
    GameObject* hand = MenuWidgets::Hand(chest->transform(), {90.0f, 10.0f});
    screen.hand = hand->GetComponent<CanvasGroup>();
    screen.tapOnChestText =
        UiBuilder::AddText(UiBuilder::CreateAnchored("TapOnChest", root, {0.5f, 0.1f}, {600, 60}),
                           {"CHEST_TAP", "Tap on the chest!"}, 40);
    RectTransform* indicator = UiBuilder::CreateAnchored("Indicator", root, {0.68f, 0.3f}, {90, 90});
    MenuWidgets::FittedPicture(indicator, MenuWidgets::Art("menus/exclamation.svg"));
    indicator->gameObject()->AddComponent<CanvasGroup>();
    screen.quantityText =
        UiBuilder::AddText(UiBuilder::CreateStretched("Quantity", indicator->transform()), "", 44);
    indicator->gameObject()->SetActive(false);
    screen.indicator = indicator->gameObject();
}

// When text is given, it receives the button's caption so the screen can change the wording later.
// The lookup relies on the widget naming its caption child "Label"; renaming that child breaks it.
Button* CaptionButton(const char* name, Transform* root, Vec2 anchor, const char* face, const UiText& caption,
                      Ref<Text>* text = nullptr) {
    Button* button = MenuWidgets::CaptionButton(name, root, anchor, {240, 92}, face, "", caption, 40);
    if (text) *text = button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    button->gameObject()->SetActive(false);
    return button;
}
}  // namespace

// A new tile is hidden twice, by alpha 0 and by being inactive, so it must be activated and then
// faded in to be seen. The item and armour pictures start without a sprite, since the reward is
// not known yet.
RewardContainer* BuildTile(const std::string& name, Transform* parent, Vec2 anchor) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, parent, anchor, kTileSize);
    rect->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    auto* tile = rect->gameObject()->AddComponent<RewardContainer>();
    tile->background = MenuWidgets::FittedPicture(UiBuilder::CreateStretched("Background", rect->transform()),
                                                  ChestArt("tile_gold.svg"));
    tile->shadow =
        Picture("Shadow", rect->transform(), {0.5f, 0.45f}, {96, 24}, "tile_shadow.svg")->gameObject();
    tile->itemImage = MenuWidgets::FittedPicture(
        UiBuilder::CreateAnchored("Item", rect->transform(), {0.5f, 0.62f}, {84, 84}), nullptr);
    tile->armorImage = MenuWidgets::FittedPicture(
        UiBuilder::CreateAnchored("Armor", rect->transform(), {0.5f, 0.55f}, {110, 110}), nullptr);
    tile->armorImage->gameObject()->SetActive(false);
    tile->quantity = UiBuilder::AddText(
        UiBuilder::CreateAnchored("Quantity", rect->transform(), {0.5f, 0.16f}, {130, 44}), "", 34);
    // This list needs at least as many names as the tile has backgrounds, because the loop below
    // runs to the size of the tile's array.
    const char* backgrounds[] = {"tile_gold.svg", "tile_gems.svg", "tile_ammo.svg", "tile_armor.svg"};
    for (size_t i = 0; i < tile->backgrounds.size(); ++i) tile->backgrounds[i] = ChestArt(backgrounds[i]);
    // Every slot of the gold array gets the same coin, and every gem slot the same gem, so the
    // icon is the same whichever slot is picked.
    tile->gold.fill(MenuWidgets::Art("hud/coin.svg"));
    tile->gems.fill(MenuWidgets::Art("hud/gem.svg"));
    rect->gameObject()->SetActive(false);
    return tile;
}

ChestMenuController* Build() {
    Canvas* canvas = UiBuilder::CreateScreenCanvas("ChestScreen", kCanvasOrder);
    RectTransform* root = UiBuilder::CreateStretched("ChestCanvas", canvas->transform());
    Image* dim = UiBuilder::AddImage(root, Color{0.08f, 0.05f, 0.03f, 0.82f});
    // The backdrop takes no taps itself; the chest and the buttons have their own targets.
    dim->raycastTarget = false;
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    // The screen lives on the canvas, which stays active: its backdrop is shown only while a chest is.
    auto* screen = canvas->gameObject()->AddComponent<ChestMenuController>();
    screen->chestCanvas = group;
    BuildChest(*screen, root->transform());
    // All tiles are anchored to the centre of this small row and so start on one point; spreading
    // them out is left to the screen. The count matches the cap in ChestRoll, giving each rolled
    // tile a container.
    RectTransform* row = UiBuilder::CreateAnchored("Tiles", root->transform(), {0.5f, 0.6f}, {10, 10});
    for (int i = 0; i < ChestRoll::kTileCount; ++i)
        screen->containers.push_back(BuildTile("Tile" + std::to_string(i), row->transform(), {0.5f, 0.5f}));
    screen->x2Btn = CaptionButton("X2Btn", root->transform(), {0.36f, 0.1f}, "endpanel/button_orange.svg",
                                  "Claim", &screen->x2BtnText);
    MenuWidgets::FittedPicture(
        UiBuilder::CreateAnchored("AdMark", screen->x2Btn->transform(), {0.9f, 0.85f}, {44, 32}),
        MenuWidgets::Art("hud/ad_mark.svg"));
    screen->closeBtn = CaptionButton("CloseBtn", root->transform(), {0.64f, 0.1f}, "endpanel/button_blue.svg",
                                     "Close", &screen->closeBtnText);
    // The OK button has the same anchor, {0.5, 0.1}, as the tap text, so the two overlap if shown
    // together. The double and close buttons stand evenly to either side, at 0.36 and 0.64.
    screen->okBtn = CaptionButton("OkBtn", root->transform(), {0.5f, 0.1f}, "endpanel/button_green.svg",
                                  {"POPUP_OK", "OK"});
    // The popup's parent is the canvas, not the root, so it can still be shown once the root has
    // been deactivated.
    OkPopup* doubled = PopupLayout::BuildOkPopup("DoubledPopup", canvas->transform(),
                                                 {"CHEST_REWARDS_DOUBLED", "Rewards doubled!"}, false);
    screen->doubledPopup = doubled;
    screen->doubledPopupOkBtn = doubled->okBtn;
    root->gameObject()->SetActive(false);
    return screen;
}

}  // namespace ff::ChestScreenLayout
