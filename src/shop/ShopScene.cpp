/*
 * Builds the Shop scene in code and hands the objects to the two components that run it,
 * ShopManager and ShopTransitions. BuildScene calls the helpers in turn; they create a part of the
 * scene and store its pieces in the fields of one or both components. Item kinds are numbered 0
 * weapons, 1 armours and 2 skills throughout, and the arrays filled here must keep that order. The
 * world has to be built before the advertisement button, which passes the sign on. A build scope
 * spans the whole construction, so the components wake with their references in place.
 */
#include "src/shop/ShopScene.h"

#include <array>
#include <string>

#include "engine/core/ObjectRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "src/frame/FadeManager.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/PopupLayout.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerScene.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/DescriptionPopupLayout.h"
#include "src/shop/MoneyUIManager.h"
#include "src/shop/RewardScreens.h"
#include "src/shop/ShopCardLayout.h"
#include "src/shop/ShopManager.h"
#include "src/shop/ShopSlotsLayout.h"
#include "src/shop/ShopTransitions.h"

namespace ff {

namespace {
// Places in world units. Building and sign share x = 2.5, so the sign hangs centred over the shop;
// moving one means moving the other.
constexpr Vec2 kBuildingPlace{2.5f, -5.9f};  // its foot on the ground
constexpr Vec2 kSignPlace{2.5f, 6.8f};
constexpr Vec2 kGroundPlace{-4.9f, -19.9f};  // its top where the platform stands
// The interface is layered by these orders: main buttons 30, item menus 119, hint overlay 250.
// ShopManager fits its own between and above them, with the dimmed backdrop at 190 and a button
// raised by a hint at 253, so a change here must keep that ranking.
constexpr int kOverlayOrder = 250;
constexpr int kMainButtonsOrder = 30;
constexpr int kMenuOrder = 119;
constexpr const char* kMoreGoldId = "00000043";
constexpr const char* kMoreGoldDefault = "More Gold";
constexpr const char* kWeaponsId = "00000303";
constexpr const char* kArmorsId = "00000304";
constexpr const char* kSkillsId = "00000305";
constexpr const char* kKeeperHintId = "00000306";
constexpr const char* kMageHintId = "00000307";
constexpr const char* kRescueMageId = "00000308";

// A translation id with the text to fall back on. The id may be null for a button without words.
struct Caption {
    const char* id;
    const char* fallback;
};
// Indexed by kind; the main buttons and the tabs both read it, so their words cannot drift apart.
constexpr std::array<Caption, 3> kKindCaptions = {{
    {kWeaponsId, "WEAPONS"},
    {kArmorsId, "ARMOR"},
    {kSkillsId, "SKILLS"},
}};

// With a null parent the local position is the world position. Sprites with a higher order are
// drawn in front.
SpriteRenderer* WorldPicture(const char* name, Transform* parent, const std::string& file, Vec2 position,
                             int order) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = ShopScene::Art(file);
    renderer->sortingOrder = order;
    return renderer;
}

// The translation, fitted to the label but never larger than the label's own size.
void SetCaption(Text* text, const Caption& caption) {
    // A null id leaves the label untouched, which the coins button relies on.
    if (!text || !caption.id) return;
    text->fontSizeMax = text->fontSize;
    LocalizationText::SetTextNow(caption.id, caption.fallback, text);
}

// Finds the label by its child name, and gives null for a missing button or child, which
// SetCaption accepts.
Text* LabelOf(Button* button) {
    Transform* label = button ? button->transform()->Find("Label") : nullptr;
    return label ? label->gameObject()->GetComponent<Text>() : nullptr;
}

// The world: sky, backdrop, ground, the shop building and its sign on a carrier that dips.
void BuildWorld(ShopManager& shop) {
    GameObject::Create("Sky")->AddComponent<SkyGradient>();
    GameObject* backdrop = GameObject::Create("Background");
    // The group lets ShopManager move the whole backdrop in front of the world or behind it by
    // changing one number. The picture's own order of 0 counts inside the group.
    auto* group = backdrop->AddComponent<SortingGroup>();
    group->sortingOrder = ShopManager::kBackgroundOrderShown;
    shop.background = group;
    WorldPicture("Backdrop", backdrop->transform(), "shop/backdrop.svg", ShopManager::kHomeCameraPosition, 0);
    // The world is stacked by order: ground -130, building -120, sign -110, with the backdrop far
    // behind at -4200.
    shop.ground = WorldPicture("Ground", nullptr, "shop/ground.svg", kGroundPlace, -130);
    shop.shop = WorldPicture("Building", nullptr, "shop/building.svg", kBuildingPlace, -120);
    // The sign sits at the carrier's origin, so moving the carrier moves the sign while its own
    // local position stays zero.
    GameObject* carrier = GameObject::Create("SignCarrier");
    carrier->transform()->SetPosition(kSignPlace);
    shop.shopSign = WorldPicture("Sign", carrier->transform(), "shop/sign.svg", {0.0f, 0.0f}, -110);
}

// The figure stands on its platform; the holder places it before the shop when it starts.
void PlaceFigure(ShopManager& shop, const PlayerSceneObjects& objects) {
    // The camera starts at the same place and size that GoBack zooms to, so closing the inventory
    // brings back the opening view.
    if (objects.camera) {
        objects.camera->transform()->SetPosition(ShopManager::kHomeCameraPosition);
        if (auto* camera = objects.camera->GetComponent<Camera>())
            camera->orthographicSize = ShopManager::kHomeCameraSize;
    }
    PlayerDynamicHolder* holder = objects.holder;
    if (!holder) return;
    // A static body is not moved by gravity, so the figure stays where it is placed.
    if (auto* body = holder->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Static);
    shop.player = holder->gameObject();
    // As a child of the holder the shadow is among the renderers ShopManager collects from the
    // player. It is also stored as underbody, so PaintWorld can change its alpha without losing
    // its tint.
    GameObject* shadow = GameObject::Create("Underbody", holder->transform());
    shadow->transform()->SetLocalPosition({0.0f, -0.7f});
    auto* underbody = shadow->AddComponent<SpriteRenderer>();
    underbody->sprite = MenuWidgets::Art("menus/menu_shadow.svg");
    underbody->sortingOrder = -140;
    shop.underbody = underbody;
}

// One main button in a holder of its own (a canvas, so a hint can lift it over the overlay); the
// holder's local x is 0 where the button shows and starts off to the right.
Button* MainButton(const char* name, Transform* column, float y, const std::string& icon,
                   const Caption& caption) {
    // ShopManager looks for the canvas on the button's direct parent when a hint raises it, so
    // nothing may be put between holder and button.
    RectTransform* holder =
        UiBuilder::CreateAnchored(std::string(name) + "Holder", column, {0.5f, y}, {280, 100});
    holder->gameObject()->AddComponent<Canvas>()->sortingOrder = kMainButtonsOrder;
    holder->gameObject()->AddComponent<CanvasGroup>();
    holder->SetAnchoredPosition({ShopTransitions::kButtonAwayX, 0.0f});
    Button* button = MenuWidgets::CaptionButton(name, holder->transform(), {0.5f, 0.5f}, {260, 92},
                                                "endpanel/button_orange.svg", icon, caption.fallback, 30);
    // The button is made with the fallback text first; the translation then replaces it, with the
    // label's size as the upper limit.
    SetCaption(LabelOf(button), caption);
    return button;
}

// Pinned to the button's top right corner and hidden. ShopManager::ShowButtons turns it on when
// there is a new item of the kind.
GameObject* Mark(Transform* button) {
    RectTransform* mark =
        UiBuilder::CreateAnchored("ExclamationMark", button, {1.0f, 1.0f}, {46, 46}, {8, 4});
    MenuWidgets::FittedPicture(mark, MenuWidgets::Art("menus/exclamation.svg"));
    mark->gameObject()->SetActive(false);
    return mark->gameObject();
}

// Hidden here and shown by LockSkills, so a player with skills unlocked does not see it.
Transform* Lock(Transform* button) {
    RectTransform* lock = UiBuilder::CreateAnchored("Lock", button, {0.0f, 0.5f}, {52, 60}, {34, 0});
    MenuWidgets::FittedPicture(lock, MenuWidgets::Art("menus/lock.svg"));
    lock->gameObject()->SetActive(false);
    return lock->transform();
}

// The speech bubble of a locked skills button: closed until a tap on the lock opens it.
GameObject* RescueMageHint(Transform* parent, Vec2 offset) {
    RectTransform* hint =
        UiBuilder::CreateAnchored("HintRescueMage", parent, {0.5f, 0.5f}, {300, 90}, offset);
    // The canvas of its own, at the overlay's order, lifts the bubble above the menus at 119. It
    // starts disabled and at alpha 0, so both have to change before the bubble is seen.
    auto* canvas = hint->gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = kOverlayOrder;
    canvas->SetEnabled(false);
    hint->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    MenuWidgets::FittedPicture(hint, MenuWidgets::Art("hud/speech_box.svg"));
    Text* text = UiBuilder::AddText(UiBuilder::CreateStretched("Text", hint->transform()), "", 24);
    text->color = Color::FromHex("#2b2118");
    text->raycastTarget = false;
    LocalizationText::SetTextNow(kRescueMageId, "Rescue the mage to learn skills!", text);
    return hint->gameObject();
}

// Creates the four main buttons and gives the same objects to both components: ShopManager handles
// their taps and locks, ShopTransitions their appearance. The back button hangs on the root and
// not in the column.
void BuildMainButtons(ShopManager& shop, ShopTransitions& transitions, Transform* root) {
    // The heights below differ by 0.25 of the column's 480 units, which is 120. With holders 100
    // high this leaves gaps of 20.
    RectTransform* column = UiBuilder::CreateAnchored("MainButtons", root, {0.85f, 0.41f}, {300, 480});
    // A gem icon with no words: the null id makes SetCaption skip it.
    shop.coinsBtn = MainButton("CoinsBtn", column->transform(), 0.88f, "hud/gem.svg", {nullptr, ""});
    shop.weaponsBtn = MainButton(ShopScene::kWeaponsButtonName, column->transform(), 0.63f,
                                 "shop/icon_weapons.svg", kKindCaptions[0]);
    shop.armorsBtn = MainButton(ShopScene::kArmorsButtonName, column->transform(), 0.38f,
                                "shop/icon_armor.svg", kKindCaptions[1]);
    shop.skillsBtn = MainButton(ShopScene::kSkillsButtonName, column->transform(), 0.13f,
                                "shop/icon_skills.svg", kKindCaptions[2]);
    // The order has to match ShopManager::MarkIndex, or a new weapon would mark another kind's
    // button.
    shop.exclamationMarks = {Mark(shop.weaponsBtn->transform()), Mark(shop.armorsBtn->transform()),
                             Mark(shop.skillsBtn->transform())};
    // Slot 0 belongs to the main skills button, paired with HintUnlock1; slot 1 is filled in
    // BuildTabs for the tab.
    shop.skillLock[0] = Lock(shop.skillsBtn->transform());
    if (Transform* icon = shop.skillsBtn->transform()->Find("Icon"))
        shop.skillItemsToBeGreyedOut.emplace_back(icon->gameObject()->GetComponent<Image>());
    transitions.weaponsBtn = shop.weaponsBtn;
    transitions.armorsBtn = shop.armorsBtn;
    transitions.skillsBtn = shop.skillsBtn;
    transitions.coinsBtn = shop.coinsBtn;
    // Hung on the holder and not on the button, 300 units to its left, so the bubble travels with
    // the holder when it slides.
    transitions.hintRescueMage[0] = RescueMageHint(shop.skillsBtn->transform()->parent(), {-300, 0});
    shop.backBtn = MenuWidgets::CaptionButton(ShopScene::kBackButtonName, root, {0.06f, 0.9f}, {110, 84},
                                              "endpanel/button_orange.svg", "menus/icon_back.svg", "", 36);
}

// One item menu: a canvas of its own with a vertical scroll view over the grid's content.
GameObject* BuildMenu(ShopManager& shop, int kind, Transform* panel) {
    RectTransform* menu = UiBuilder::CreateStretched(std::string("Menu") + std::to_string(kind), panel);
    // 16 units are kept free at the sides and the bottom, and 96 at the top for the row of tabs.
    menu->SetOffsetMin({16, 16});
    menu->SetOffsetMax({-16, -96});
    menu->gameObject()->AddComponent<Canvas>()->sortingOrder = kMenuOrder;
    RectTransform* viewport = UiBuilder::CreateStretched("Viewport", menu->transform());
    // The mask clips cards that reach past the viewport without being drawn itself.
    viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // The width holds the columns plus one gap more than there are columns, so there is space at
    // both edges: three columns would need four gaps. The height starts at 0.
    RectTransform* content = UiBuilder::CreateAnchored(
        "Content", viewport->transform(), {0.5f, 1.0f},
        {ShopCardLayout::kColumns * (ShopCardLayout::kCardSize.x + ShopCardLayout::kSpacing) +
             ShopCardLayout::kSpacing,
         0});
    // With the pivot at the top edge, the content grows downwards as its height increases and the
    // first row stays in place.
    content->SetPivot({0.5f, 1.0f});
    auto* scroll = menu->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    scroll->vertical = false;
    // ShopManager::CreateCards takes this object's parent as the viewport, so the content has to
    // remain a direct child of it.
    shop.contentsTrans[kind] = content;
    return menu->gameObject();
}

// The tab header of a kind and the tab button beside it.
void BuildTabs(ShopManager& shop, ShopTransitions& transitions, Transform* panel) {
    // The tabs sit at 0.18, 0.50 and 0.82 of the panel's width, from the step of 0.32.
    for (int kind = 0; kind < 3; ++kind) {
        Button* tab = MenuWidgets::CaptionButton(
            "Tab" + std::to_string(kind), panel, {0.18f + 0.32f * static_cast<float>(kind), 1.0f}, {210, 64},
            "endpanel/button_blue.svg", "", kKindCaptions[kind].fallback, 22);
        tab->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -48.0f});
        SetCaption(LabelOf(tab), kKindCaptions[kind]);
        RectTransform* header =
            UiBuilder::CreateAnchored("Selected", tab->transform(), {0.5f, 0.0f}, {200, 8}, {0, 4});
        UiBuilder::AddImage(header, Color::FromHex("#f2d49b"))->raycastTarget = false;
        header->gameObject()->SetActive(false);
        // What ShopTransitions gets is the thin strip under the caption, not the tab button, which
        // goes to the list of its kind in ShopManager.
        transitions.tabs[kind] = header->gameObject();
        (kind == 0 ? shop.weaponsBtns : kind == 1 ? shop.armorsBtns : shop.skillsBtns).emplace_back(tab);
    }
    // Index 0 exists because the loop has just added the skills tab. ShopManager binds that tab to
    // HintUnlock2, which it turns into lock slot 1, so the lock and its bubble both belong at
    // index 1.
    shop.skillLock[1] = Lock(shop.skillsBtns[0]->transform());
    transitions.hintRescueMage[1] = RescueMageHint(shop.skillsBtns[0]->transform(), {0, -100});
}

void BuildInventory(ShopManager& shop, ShopTransitions& transitions, Transform* root) {
    RectTransform* panel = UiBuilder::CreateStretched("InventoryMenu", root);
    // Covers the width from 36% to 99% and the lower 86% of the height; the strip on the left is
    // free for the slots.
    panel->SetAnchors({0.36f, 0.0f}, {0.99f, 0.86f});
    // Both offsets get the same value, so the panel is moved to its closed place without a change
    // of size.
    panel->SetOffsetMin({0.0f, static_cast<float>(ShopTransitions::kInventoryClosedOffset)});
    panel->SetOffsetMax({0.0f, static_cast<float>(ShopTransitions::kInventoryClosedOffset)});
    panel->gameObject()->AddComponent<CanvasGroup>();
    Image* frame = UiBuilder::AddImage(panel, Color::White());
    frame->sprite = MenuWidgets::Art("shop/inventory_panel.svg");
    transitions.inventoryMenu = panel->gameObject();
    for (int kind = 0; kind < 3; ++kind) transitions.menus[kind] = BuildMenu(shop, kind, panel->transform());
    BuildTabs(shop, transitions, panel->transform());
    // The slot panels hang on the root and not on the inventory panel, so they can be shown and
    // hidden apart from it. One is kept per kind, matching the index OpenMenu passes to
    // ShowLeftScreenUI.
    const std::array<GameObject*, 3> sides = ShopSlotsLayout::Build(shop, root);
    for (int kind = 0; kind < 3; ++kind) transitions.playerUIs[kind] = sides[kind];
}

// The "More Gold" advertisement button, on a screen canvas of its own over the sign.
void BuildAdsButton(ShopManager& shop, ShopTransitions& transitions) {
    // Order 5 lies under the Shop canvas at 10. As this canvas is separate, a fade of the Shop
    // canvas group does not reach it.
    Canvas* canvas = UiBuilder::CreateScreenCanvas("ScreenSpaceCanvas", 5);
    canvas->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* holder = UiBuilder::CreateStretched("AdsHolder", canvas->transform());
    FreeGoldAdButton* ads = MenuWidgets::AdButton(holder->transform(), {0.5f, 0.5f});
    // The id and fallback are stored on the button for its ready state, and the same text is
    // written once below so that the label is right from the start.
    ads->readyTextId = kMoreGoldId;
    ads->readyTextDefault = kMoreGoldDefault;
    ads->rewardEvent = [] { AnalyticsManager::AdsButtonShop(); };
    ads->gameObject()->AddComponent<Canvas>();
    LocalizationText::SetTextNow(kMoreGoldId, kMoreGoldDefault, ads->timerTexts[0].Get());
    shop.adsBtn = ads;
    transitions.adsBtn = ads->adsBtn;
    // Needs BuildWorld to have run, otherwise the sign passed on here would be null.
    transitions.shopSign = shop.shopSign;
}

// The tutorial's hint layers over everything but the lifted main button.
void BuildHints(ShopManager& shop) {
    // Figures and speech boxes are children of the overlay, so its alpha multiplies theirs and
    // switching it off hides the lot. The positions in hints are fixed by ShopManager: 0 is the
    // overlay, 1 and 2 the keeper and his words, 3 and 4 the mage's words and her figure.
    Canvas* canvas = UiBuilder::CreateScreenCanvas("Hints", kOverlayOrder);
    RectTransform* overlay = UiBuilder::CreateStretched("Overlay", canvas->transform());
    UiBuilder::AddImage(overlay, Color{0.0f, 0.0f, 0.0f, 0.7f});
    overlay->gameObject()->AddComponent<CanvasGroup>();
    // Figures and boxes start inactive on their own account, because ShopManager activates the
    // overlay first and the rest 2.5 s later.
    auto figure = [&](const char* name, const std::string& art, Vec2 anchor) {
        RectTransform* rect = UiBuilder::CreateAnchored(name, overlay->transform(), anchor, {300, 380});
        MenuWidgets::FittedPicture(rect, MenuWidgets::Art(art));
        rect->gameObject()->SetActive(false);
        return rect->gameObject();
    };
    auto speech = [&](const char* name, const char* id, const char* fallback) {
        RectTransform* box =
            UiBuilder::CreateAnchored(name, overlay->transform(), {0.42f, 0.62f}, {420, 170});
        box->gameObject()->AddComponent<CanvasGroup>();
        MenuWidgets::FittedPicture(box, MenuWidgets::Art("hud/speech_box.svg"));
        RectTransform* area = UiBuilder::CreateStretched("Text", box->transform());
        // From a box of 420 by 170 the margins leave 368 by 118 for the text.
        area->SetOffsetMin({26, 34});  // inside the box, above its tail
        area->SetOffsetMax({-26, -18});
        Text* text = UiBuilder::AddText(area, "", 28);
        text->color = Color::FromHex("#2b2118");
        text->raycastTarget = false;
        text->enableAutoSizing = true;  // a long translation shrinks into the box
        text->fontSizeMax = 28;
        text->fontSizeMin = 14;
        LocalizationText::SetTextNow(id, fallback, text);
        box->gameObject()->SetActive(false);
        return box->gameObject();
    };
    shop.hints[0] = overlay->gameObject();
    shop.hints[1] = figure("ShopKeeperHint", "shop/keeper.svg", {0.2f, 0.4f});
    shop.hints[2] =
        speech("ShopKeeperSpeech", kKeeperHintId, "Welcome, hero! Pick a weapon and fight better!");
    shop.hints[3] = speech("MageSpeech", kMageHintId, "Thank you for saving me! I will teach you my skills!");
    shop.hints[4] = figure("MageHint", "shop/mage.svg", {0.2f, 0.4f});
    // Switched off here; ShopManager::OpenMenu reads its active state as the sign that a hint is
    // running.
    overlay->gameObject()->SetActive(false);
}

void BuildMoney(ShopManager& shop, Transform* canvas) {
    MoneyUIManager* money = MoneyUIManager::CreateDisplay(canvas);
    shop.goldBtn = money->goldBtn;
    shop.gemBtn = money->gemsBtn;
    // The copy of the counters shown while a hint hides the real ones.
    Canvas* hints = UiBuilder::CreateScreenCanvas("FakeHeader", kOverlayOrder + 1);
    RectTransform* header =
        UiBuilder::CreateAnchored("Header", hints->transform(), {1.0f, 1.0f}, {420, 56}, {-27, -20});
    auto value = [&](const char* name, float x, const char* icon) {
        RectTransform* place = UiBuilder::CreateAnchored(name, header->transform(), {x, 0.5f}, {200, 56});
        UiBuilder::AddImage(place, Color::FromHex("#3b2a1e"))->raycastTarget = false;
        MenuWidgets::FittedPicture(
            UiBuilder::CreateAnchored("Icon", place->transform(), {0.0f, 0.5f}, {44, 44}, {26, 0}),
            MenuWidgets::Art(icon));
        Text* text = UiBuilder::AddText(
            UiBuilder::CreateAnchored("Value", place->transform(), {0.6f, 0.5f}, {130, 50}), "", 30);
        text->raycastTarget = false;
        text->wordWrap = false;  // "3,000" must not break at its comma
        return text;
    };
    // In a header 420 wide the gold counter spans 0 to 200 and the gems 220 to 420, which leaves a
    // gap of 20.
    money->fakeGoldValue = value("Gold", 0.0f, "hud/coin.svg");  // anchors are pivots too: the ends
    money->fakeGemValue = value("Gems", 1.0f, "hud/gem.svg");
    hints->gameObject()->SetActive(false);
    shop.fakeHeader = hints->gameObject();
    shop.noMoneyPopup = PopupLayout::BuildNoMoneyPopup(canvas);
    shop.weaponDescription = DescriptionPopupLayout::BuildWeaponDescription(canvas);
    shop.armorDescription = DescriptionPopupLayout::BuildArmorDescription(canvas);
    shop.skillDescription = DescriptionPopupLayout::BuildSkillDescription(canvas);
    RewardScreens::Build({});
}
}  // namespace

// The pivot lies in the centre, so the positions given to WorldPicture are those of a picture's
// middle.
std::shared_ptr<Sprite> ShopScene::Art(const std::string& path) {
    return Sprite::Load(MenuWidgets::kArtFolder + path, Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f},
                        Sprite::DefaultRasterScale());
}

void ShopScene::BuildScene() {
    // Declared first, so it is destroyed last, at the closing brace. An object created after the
    // scope's end would miss that protection.
    ObjectRegistry::BuildScope scope;  // every reference is set before anything wakes
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* controller = GameObject::Create("ShopManager");
    auto* shop = controller->AddComponent<ShopManager>();
    BuildWorld(*shop);
    const PlayerSceneObjects figure = PlayerScene::Build();
    PlaceFigure(*shop, figure);
    // The main canvas also carries ShopTransitions and a canvas group. The nested canvases for
    // buttons and menus set their own orders above 10.
    Canvas* canvas = UiBuilder::CreateScreenCanvas("Shop", 10);
    canvas->gameObject()->AddComponent<CanvasGroup>();
    auto* transitions = canvas->gameObject()->AddComponent<ShopTransitions>();
    RectTransform* root = UiBuilder::CreateStretched("Root", canvas->transform());
    BuildMainButtons(*shop, *transitions, root->transform());
    BuildInventory(*shop, *transitions, root->transform());
    BuildAdsButton(*shop, *transitions);
    BuildHints(*shop);
    BuildMoney(*shop, canvas->transform());
    // The factories have to be set before the scope ends, since ShopManager::Start makes the cards
    // and skips a kind whose factory is empty.
    shop->weaponElement = [](Transform* content) -> ShopElement* {
        return ShopCardLayout::BuildWeaponCard(content);
    };
    shop->armorElement = [](Transform* content) -> ShopElement* {
        return ShopCardLayout::BuildArmorCard(content);
    };
    shop->skillElement = [](Transform* content) -> ShopElement* {
        return ShopCardLayout::BuildSkillCard(content);
    };
    shop->empty = ShopCardLayout::AddSpacer;
    FadeManager::CreateForScene();
}

}  // namespace ff
