/*
 * Assembles the island map screen object by object and hands the finished pieces to
 * LevelMapManager through its fields. BuildScene reads the stored island once, then calls helpers
 * that each add one layer and fill in the references the manager, level nodes, walking figure and
 * totem work with. Siblings created later are drawn over earlier ones, so the call order is also
 * the layering. Whatever belongs to the map hangs from the scrolling content and uses IslandPath
 * coordinates, while the footer, edge arrows and counters hang from the canvas and stay put during
 * a scroll.
 */
#include "src/menus/LevelMapLayout.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "src/frame/FadeManager.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/UiBuilder.h"
#include "src/level/EndPanelLayout.h"
#include "src/menus/FollowPath.h"
#include "src/menus/FreeGoldAdButton.h"
#include "src/menus/IslandIndex.h"
#include "src/menus/Level.h"
#include "src/menus/LevelInfoPanel.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/LevelMapPath.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/RateUsLayout.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/MoneyUIManager.h"
#include "src/shop/RewardScreens.h"
#include "src/shop/ShopKeeper.h"

namespace ff {

namespace {
constexpr Vec2 kBannerSize{84, 98};
constexpr float kDotSpacing = 30.0f;
constexpr Vec2 kFigureSize{64, 90};
constexpr Vec2 kFigureBeside{34, -14};  // the figure stands in front of its node's banner, not over it
constexpr Vec2 kRoundButton{110, 110};
constexpr Vec2 kHandOverButton{0, 200};  // the footer's buttons sit at the screen's bottom edge
const Color kSea = Color::FromHex("#4aa3d8");

// A rectangle in the map content's frame: x from the map's left edge, y from its middle.
RectTransform* OnMap(const std::string& name, Transform* parent, Vec2 at, Vec2 size,
                     Vec2 pivot = {0.5f, 0.5f}) {
    RectTransform* rect = CreateUIObject(name, parent);
    // With both anchors on one point, sizeDelta is the size itself and an IslandPath position can
    // be used as it is, without conversion.
    rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// Takes a full path, for pictures shared with other screens; LevelMapLayout::Art adds the map's
// own folder. Both load with the same scale and a centred pivot.
std::shared_ptr<Sprite> ArtAt(const std::string& path) {
    return Sprite::Load(path, Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f}, 1.0f);
}

// The pivot's x of 0 places each tile by its left edge, so tile 2 starts at twice kTileWidth.
// Object names count from 0 but art files from 1: tile 0 of island 0 shows island0_tile1.svg.
void AddBackgrounds(Transform* content, int island) {
    for (int tile = 0; tile < IslandPath::kTileCount; ++tile) {
        RectTransform* rect = OnMap("MapBackground" + std::to_string(tile), content,
                                    {IslandPath::kTileWidth * static_cast<float>(tile), 0.0f},
                                    {IslandPath::kTileWidth, IslandPath::kHeight}, {0.0f, 0.5f});
        Image* image =
            MenuWidgets::FittedPicture(rect,
                                       LevelMapLayout::Art("island" + std::to_string(island) + "_tile" +
                                                           std::to_string(tile + 1) + ".svg"),
                                       true);
        // The picture must fill its rectangle exactly, or neighbouring tiles would not meet when
        // the art's proportions differ from the tile's.
        image->preserveProportions = false;
    }
}

// Dots along the path between the nodes, evenly spaced whatever the waypoints' spacing.
void AddPathDots(Transform* content, const IslandPath& path) {
    std::shared_ptr<Sprite> dot = LevelMapLayout::Art("path_dot.svg");
    float carried = 0.0f;
    // Runs on across the segments, so no two dots share a name.
    int count = 0;
    // Each pass handles the segment that ends at waypoint i, so a path with fewer than two
    // waypoints gets no dots.
    for (size_t i = 1; i < path.waypoints.size(); ++i) {
        const Vec2 from = path.waypoints[i - 1];
        const Vec2 step = path.waypoints[i] - from;
        const float length = std::sqrt(step.x * step.x + step.y * step.y);
        for (float along = kDotSpacing - carried; along < length; along += kDotSpacing) {
            // along / length is the fraction of the segment covered: 30 along a segment of 120 is
            // a quarter of step. A segment of length 0 never enters the loop, so the division is
            // by a positive length.
            MenuWidgets::FittedPicture(
                OnMap("PathDot" + std::to_string(count++), content, from + step * (along / length), {18, 18}),
                dot);
            carried = length - along;
        }
    }
}

// level counts from 1 within the island and global across islands: level 3 is 3 on island 0 and
// kLevelsPerIsland + 3 on island 1. Call it in rising level order, because the button is appended
// to map.levels and the manager looks for level n at index n - 1.
void AddLevelNode(LevelMapManager& map, Transform* content, const IslandPath& path, int level) {
    const int global = map.islandIndex * kLevelsPerIsland + level;
    const Vec2 at = path.LevelPosition(level);
    RectTransform* node = OnMap("Level" + std::to_string(global), content, at, kBannerSize);
    auto* levelNode = node->gameObject()->AddComponent<Level>();
    levelNode->globalNumber = global;

    // The banner is a child of the node rather than the node itself, so the manager's hops and
    // press scaling move it without taking the stars and chest along.
    RectTransform* bannerRect = UiBuilder::CreateAnchored(
        LevelMapManager::LevelButtonName(global), node->transform(), {0.5f, 0.5f}, kBannerSize, {0, 40});
    // A pivot close to the lower edge makes the banner shrink towards its foot when pressed. The
    // position is measured to the pivot, so it is set again afterwards and replaces the offset
    // given at creation.
    bannerRect->SetPivot({0.5f, 0.05f});
    bannerRect->SetAnchoredPosition({0, -8});
    MenuWidgets::FittedPicture(bannerRect, LevelMapLayout::Art("banner.svg"), true);
    auto* button = bannerRect->gameObject()->AddComponent<Button>();
    button->pressedColor = Color::FromHex("#c97f12");
    map.levels.push_back(button);
    // Numbers from 100 on have three digits and take the smaller font to fit the 80 unit wide
    // label.
    Text* label = UiBuilder::AddText(
        UiBuilder::CreateAnchored("Number", bannerRect->transform(), {0.5f, 0.62f}, {80, 50}),
        std::to_string(global), global > 99 ? 26 : 34);
    label->outlineWidth = 3;
    // Leaves presses on the number to the banner's button.
    label->raycastTarget = false;

    RectTransform* starsRow =
        UiBuilder::CreateAnchored("Stars", node->transform(), {0.5f, 0.5f}, {90, 30}, {0, -22});
    levelNode->starsParent = starsRow->gameObject();
    std::shared_ptr<Sprite> empty = EndPanelLayout::Art("star_empty.svg");
    // i - 1 spreads the stars to x = -28, 0 and 28, with the middle one 4 units lower. All begin
    // empty; the lit picture is handed over separately below.
    for (int i = 0; i < 3; ++i) {
        RectTransform* star =
            UiBuilder::CreateAnchored("Star" + std::to_string(i), starsRow->transform(), {0.5f, 0.5f},
                                      {28, 28}, {static_cast<float>(i - 1) * 28.0f, i == 1 ? -4.0f : 0.0f});
        levelNode->stars[static_cast<size_t>(i)] = MenuWidgets::FittedPicture(star, empty);
    }
    levelNode->fullStar = EndPanelLayout::Art("star_lit.svg");

    // The marker and the node position are both map coordinates, but the chest is the node's child
    // and needs the difference: a marker at (500, 40) for a node at (460, 0) gives (40, 40).
    const Vec2 chestAt = path.ChestMarker(level) - at;
    RectTransform* chest =
        UiBuilder::CreateAnchored("Chest", node->transform(), {0.5f, 0.5f}, {48, 40}, chestAt);
    MenuWidgets::FittedPicture(chest, LevelMapLayout::Art("chest.svg"), true);
    levelNode->chestInfoBtn = chest->gameObject()->AddComponent<Button>();
    // The bubble grows upwards from the middle of the chest's top edge. With the pivot at 0.8 of
    // its 200 units, 160 lie left of that point and 40 right.
    RectTransform* bubble =
        UiBuilder::CreateAnchored("ChestBubble", chest->transform(), {0.5f, 1.0f}, {200, 110});
    // Up and to the left, over the nodes drawn before it: the later nodes are drawn over it.
    bubble->SetPivot({0.8f, 0.0f});
    bubble->gameObject()->AddComponent<CanvasGroup>();
    MenuWidgets::FittedPicture(bubble, LevelMapLayout::Art("bubble.svg"));
    RectTransform* bubbleText =
        UiBuilder::CreateAnchored("Text", bubble->transform(), {0.5f, 0.62f}, {176, 60});
    Text* text = UiBuilder::AddText(bubbleText, "", 24);
    text->enableAutoSizing = true;
    text->fontSizeMax = 26;
    text->raycastTarget = false;
    levelNode->bubbleText = text;
    // Bubble and chest both start hidden. The bubble is the chest's child, so activating it shows
    // nothing until the chest is active too.
    bubble->gameObject()->SetActive(false);
    levelNode->chestBubble = bubble->gameObject();
    chest->gameObject()->SetActive(false);
    levelNode->chest = chest->gameObject();
}

// The root stays exactly on the path point, and only the shadow and body are shifted by
// kFigureBeside. Code that reads the figure's position, such as PlayerX, therefore gets a path
// coordinate without that shift.
FollowPath* AddWalker(Transform* content, const IslandPath& path) {
    RectTransform* figure = OnMap("MapPlayer", content, path.LevelPosition(1), kFigureSize, {0.5f, 0.05f});
    // Created before the body so that it is drawn beneath it, and set 4 units lower, at (34, -18).
    MenuWidgets::FittedPicture(UiBuilder::CreateAnchored("Underbody", figure->transform(), {0.5f, 0.0f},
                                                         {56, 14}, kFigureBeside + Vec2{0, -4}),
                               LevelMapLayout::Art("shadow.svg"));
    RectTransform* body =
        UiBuilder::CreateAnchored("Body", figure->transform(), {0.5f, 0.0f}, kFigureSize, kFigureBeside);
    MenuWidgets::FittedPicture(body, LevelMapLayout::Art("figure.svg"));
    auto* walker = figure->gameObject()->AddComponent<FollowPath>();
    walker->body = body;
    return walker;
}

// Builds one edge arrow and stores it in the walker's fields for that side. The parent is the
// canvas, not the map content, so the arrow keeps to the screen's edge.
void AddIndicator(FollowPath& walker, Transform* parent, bool right) {
    const std::string side = right ? "Right" : "Left";
    RectTransform* rect = UiBuilder::CreateAnchored(side + "Indicator", parent, {right ? 1.0f : 0.0f, 0.5f},
                                                    {96, 96}, {right ? -24.0f : 24.0f, 0.0f});
    rect->gameObject()->AddComponent<CanvasGroup>();
    // A fully transparent image gives the button a 96 by 96 area to press, larger than the 80 by
    // 80 arrow drawn in it.
    UiBuilder::AddImage(rect, Color{0, 0, 0, 0});
    auto* button = rect->gameObject()->AddComponent<Button>();
    RectTransform* arrow = UiBuilder::CreateAnchored("Arrow", rect->transform(), {0.5f, 0.5f}, {80, 80});
    MenuWidgets::FittedPicture(arrow, LevelMapLayout::Art("edge_arrow.svg"));
    // The art points right, so the left arrow is mirrored. Only the child is flipped; the button's
    // own rectangle keeps its scale.
    if (!right) arrow->transform()->SetLocalScale({-1.0f, 1.0f});
    rect->gameObject()->SetActive(false);
    (right ? walker.rightIndicator : walker.leftIndicator) = rect->gameObject();
    (right ? walker.rightArrow : walker.leftArrow) = arrow;
    (right ? walker.rightBtn : walker.leftBtn) = button;
}

void AddHandOnLevel2(LevelMapManager& map, Transform* content, const IslandPath& path) {
    // Placed 130 units above the node in map coordinates, so the hand scrolls with the level it
    // points at.
    RectTransform* hand = OnMap("HandOnLevel2", content, path.LevelPosition(2) + Vec2{0, 130}, {64, 72});
    MenuWidgets::FittedPicture(hand, ArtAt("assets/art/hud/hand.svg"));
    hand->transform()->SetLocalScale({1.0f, -1.0f});  // the finger points down at the banner
    // Hidden until the manager's ShowHints finds exactly one passed level.
    hand->gameObject()->SetActive(false);
    map.handOnLevel2 = hand->gameObject();
}

// The free-gold advertisement: a coin button with the advertisement mark and its countdown.
FreeGoldAdButton* AddAdsButton(Transform* footer) {
    Button* button = MenuWidgets::RoundButton("AdsBtn", footer, {0.0f, 0.5f}, kRoundButton, {20, 22},
                                              ArtAt("assets/art/hud/coin.svg"));
    MenuWidgets::FittedPicture(
        UiBuilder::CreateAnchored("AdMark", button->transform(), {0.85f, 0.85f}, {44, 32}),
        ArtAt("assets/art/hud/ad_mark.svg"));
    // One text serves two purposes: it opens with the default wording and is also registered below
    // as the button's timer text.
    Text* label = UiBuilder::AddText(
        UiBuilder::CreateAnchored("AdsText", button->transform(), {0.5f, 0.0f}, {120, 36}, {0, -6}),
        FreeGoldAdButton::kAdsTextDefault, 26);
    label->outlineWidth = 3;
    label->raycastTarget = false;
    auto* ads = button->gameObject()->AddComponent<FreeGoldAdButton>();
    ads->adsBtn = button;
    ads->timerTexts[0] = label;
    // This handler only reports to analytics and pays out nothing itself.
    ads->rewardEvent = [] { AnalyticsManager::AdsButtonLevelMap(); };
    return ads;
}

// The shop button, and in its place while the shop is locked the caged shopkeeper calling for
// help; the map shows one of the two.
void AddShop(LevelMapManager& map, Transform* footer, Transform* canvas) {
    // Button and figure share the x offset of -280, which is why only one of them may be active;
    // ShowShopOrKeeper decides which.
    map.shopBtn = MenuWidgets::RoundButton("ShopBtn", footer, {1.0f, 0.5f}, kRoundButton, {-280, 22},
                                           ArtAt("assets/art/endpanel/icon_shop.svg"));
    // The figure hangs from the canvas instead of the footer, so HideUI, which deactivates the
    // footer, leaves it standing.
    RectTransform* figure =
        UiBuilder::CreateAnchored("ShopKeeper", canvas, {1.0f, 0.0f}, {150, 195}, {-280, 200});
    MenuWidgets::FittedPicture(figure, ArtAt("assets/art/shop/keeper_caged.svg"));
    auto* keeper = figure->gameObject()->AddComponent<ShopKeeper>();
    figure->gameObject()->AddComponent<Animator>(AnimatorController::LoadFile(ShopKeeper::kAnimator));
    RectTransform* bubble =
        UiBuilder::CreateAnchored("SpeechBox", figure->transform(), {0.0f, 1.0f}, {200, 90}, {-60, 20});
    MenuWidgets::FittedPicture(bubble, ArtAt("assets/art/hud/speech_box.svg"));
    bubble->gameObject()->AddComponent<CanvasGroup>();
    Text* line = UiBuilder::AddText(UiBuilder::CreateStretched("Text", bubble->transform()), "", 26);
    line->color = Color::FromHex("#2b2118");
    line->raycastTarget = false;
    // The speech box starts hidden, and the keeper receives both the box and its still empty text.
    bubble->gameObject()->SetActive(false);
    keeper->speechBox = bubble->gameObject();
    keeper->text = line;
    map.shopKeeper = figure->gameObject();
}

// Everything parented to the footer disappears with it in HideUI. The back button and the money
// display are on the canvas, so the back button has to be hidden separately.
void AddFooterAndButtons(LevelMapManager& map, Transform* canvas) {
    RectTransform* footer = UiBuilder::CreateAnchored("Footer", canvas, {0.5f, 0.0f}, {1280, 110});
    MenuWidgets::FittedPicture(footer, LevelMapLayout::Art("footer.svg"), true)->preserveProportions = false;
    Text* title = UiBuilder::AddText(
        UiBuilder::CreateAnchored("IslandTitle", footer->transform(), {0.5f, 0.45f}, {600, 70}), "", 44);
    // islandIndex counts from 0 and the title from 1, so index 0 fills the placeholder with 1.
    LocalizationText::SetLocalizedText("MAP_ISLAND", "Island {0}", title, false, false,
                                       std::to_string(map.islandIndex + 1));
    title->outlineWidth = 3;
    map.footer = footer->gameObject();
    map.worldMapBtn = MenuWidgets::RoundButton("WorldMapBtn", footer->transform(), {1.0f, 0.5f}, kRoundButton,
                                               {-20, 22}, LevelMapLayout::Art("icon_world.svg"));
    // As a child of the button, the hand follows the footer's visibility as well as its own active
    // flag.
    map.handOnWorldMapBtn = MenuWidgets::Hand(map.worldMapBtn->transform(), kHandOverButton);
    map.handOnWorldMapBtn->transform()->SetLocalScale({1.0f, -1.0f});  // the finger points down at it
    map.backBtn = MenuWidgets::RoundButton("MapBackBtn", canvas, {0.0f, 1.0f}, kRoundButton, {20, -20},
                                           LevelMapLayout::Art("icon_back.svg"));
    map.adsBtn = AddAdsButton(footer->transform());
    AddShop(map, footer->transform(), canvas);
    // The three buttons on the right sit at -20, -150 and -280. Steps of 130 between buttons 110
    // wide leave gaps of 20, so a new size or offset has to be carried through all three.
    map.rateUsBtn = MenuWidgets::RoundButton("RateUsBtn", footer->transform(), {1.0f, 0.5f}, kRoundButton,
                                             {-150, 22}, ArtAt("assets/art/hud/star.svg"));
    // The display creates its own plus buttons; the manager keeps them so that it can lock them
    // together with its other buttons.
    MoneyUIManager* money = MoneyUIManager::CreateDisplay(canvas);
    map.addGoldBtn = money->goldBtn;
    map.addGemsBtn = money->gemsBtn;
}
// The mana totem in the top bar: the totem, the mana over its maximum and the countdown.
TotemController* AddTotem(Transform* canvas) {
    RectTransform* frame = UiBuilder::CreateAnchored("Totem", canvas, {0.45f, 1.0f}, {250, 76}, {0, -12});
    MenuWidgets::FittedPicture(frame, ArtAt("assets/art/hud/counter_frame.svg"))->preserveProportions = false;
    MenuWidgets::FittedPicture(
        UiBuilder::CreateAnchored("Icon", frame->transform(), {0.0f, 0.5f}, {56, 84}, {6, 0}),
        LevelMapLayout::Art("totem.svg"));
    auto* totem = frame->gameObject()->AddComponent<TotemController>();
    totem->manaQuantity = UiBuilder::AddText(
        UiBuilder::CreateAnchored("Mana", frame->transform(), {0.35f, 0.5f}, {80, 56}), "", 34);
    totem->timerText = UiBuilder::AddText(
        UiBuilder::CreateAnchored("Timer", frame->transform(), {1.0f, 0.5f}, {100, 56}, {-8, 0}), "", 30);
    // Listing the frame alone is enough, since the icon and both texts are its children.
    totem->objsToHide = {frame->gameObject()};
    return totem;
}
}  // namespace

std::shared_ptr<Sprite> LevelMapLayout::Art(const std::string& fileName) {
    return Sprite::Load(kArtFolder + fileName, Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f}, 1.0f);
}

void LevelMapLayout::BuildScene() {
    ObjectRegistry::BuildScope scope;  // every reference is set before anything wakes
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Background art, path and level numbers must all belong to one island, so this single value
    // feeds each of them.
    const int island = IslandIndex::Stored();
    const IslandPath& path = PathOfIsland(island);

    Canvas* canvas = UiBuilder::CreateScreenCanvas("LevelMap");
    // This group covers everything under the map's canvas, which lets FadeMenu fade the map and
    // its controls with one alpha.
    auto* menu = canvas->gameObject()->AddComponent<CanvasGroup>();
    auto* map = canvas->gameObject()->AddComponent<LevelMapManager>();
    map->islandIndex = island;
    map->menuGroup = menu;

    RectTransform* view = UiBuilder::CreateStretched("MapView", canvas->transform());
    // The sea colour fills the view behind the map tiles.
    UiBuilder::AddImage(view, kSea);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    // Anchor and pivot lie at the left middle: x = 0 shows the map's left end and negative values
    // move it left to reveal what lies further right. ContentX and SetContentX depend on this.
    RectTransform* content = OnMap("MapContent", view->transform(), {0, 0},
                                   {IslandPath::kWidth, IslandPath::kHeight}, {0.0f, 0.5f});
    scroll->content = content;
    map->scroll = scroll;
    map->mapContent = content;

    // From here the order sets the layers within the content: tiles, dots, nodes, hand, then the
    // figure over them all.
    AddBackgrounds(content->transform(), island);
    AddPathDots(content->transform(), path);
    for (int level = 1; level <= kLevelsPerIsland; ++level)
        AddLevelNode(*map, content->transform(), path, level);
    AddHandOnLevel2(*map, content->transform(), path);
    FollowPath* walker = AddWalker(content->transform(), path);
    // The walker's root, not its shifted body, so that centring on the player means centring on
    // the path.
    map->player = walker->GetComponent<RectTransform>();
    AddIndicator(*walker, canvas->transform(), false);
    AddIndicator(*walker, canvas->transform(), true);
    AddFooterAndButtons(*map, canvas->transform());
    map->totem = AddTotem(canvas->transform());

    LevelInfoPanel* panel = BuildPanel(menu);
    // The panel has a canvas of its own outside the map's group, so the manager needs this second
    // group to fade both together.
    map->levelInfoCanvas = panel->GetComponent<CanvasGroup>();
    map->rateUsController =
        RateUsLayout::Build(UiBuilder::CreateScreenCanvas("RateUs", kPanelSortingOrder)->transform());
    // The chest stops open on the chest screen; the plus buttons lead to the money shop.
    RewardScreens::Build({});
    FadeManager::CreateForScene();
}

}  // namespace ff
