/*
 * Assembles the main menu scene: backdrop, player figure, buttons, settings, money display and
 * reward screens. BuildScene creates the controller early and passes it through the helpers, which
 * store in it the references it works with later. The order matters in places: the figure comes
 * before the menu, and the reward screens come after the buttons they attach to. Nothing is
 * animated here; the controller's own Start takes over once the scene is built.
 */
#include "src/menus/MainMenuScene.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "src/frame/FadeManager.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/MainMenuController.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/SettingsLayout.h"
#include "src/player/PlayerScene.h"
#include "src/shop/MoneyUIManager.h"
#include "src/shop/RewardScreens.h"

namespace ff {

namespace {
constexpr Vec2 kPlatformPlace{0.0f, -2.3f};  // units

// The position is relative to the parent, or to the world when the parent is null. Lower orders
// lie further back: the glow at -150, the shadow at -140, the ground at -135.
SpriteRenderer* WorldPicture(const char* name, Transform* parent, const std::string& file, Vec2 position,
                             int order, float scale = 1.0f) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale({scale, scale});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = MainMenuScene::Art(file);
    renderer->sortingOrder = order;
    return renderer;
}

SortingGroup* BuildBackdrop() {
    GameObject::Create("Sky")->AddComponent<SkyGradient>();
    GameObject* object = GameObject::Create("Background");
    auto* group = object->AddComponent<SortingGroup>();
    // The group's order places the whole backdrop in the scene, while the picture's own 0 counts
    // only within the group. The controller therefore moves the backdrop by changing this one
    // number.
    group->sortingOrder = MainMenuController::kBackgroundOrderShown;
    WorldPicture("Backdrop", object->transform(), "menus/menu_backdrop.svg", {0.0f, 0.0f}, 0);
    return group;
}

// The platform with the figure stands still on the rock in the middle of the menu.
void PlaceFigure(MainMenuController* menu, const PlayerSceneObjects& objects) {
    menu->cam = objects.camera ? objects.camera->GetComponent<Camera>() : nullptr;
    menu->cameraSize = MainMenuScene::kCameraSize;
    PlayerDynamicHolder* holder = objects.holder;
    // The camera and its size are already set at this point. Without a holder the player, shadow,
    // ground and glow stay unset, and the controller skips them.
    if (!holder) return;
    holder->transform()->SetPosition(kPlatformPlace);
    // A static body is not moved by gravity or forces, so the platform stays where it was just
    // put.
    if (auto* body = holder->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Static);
    if (objects.player) objects.player->Gate().SetShootingDisabled(true);
    menu->player = holder->gameObject();
    // The shadow hangs under the holder, so the controller finds it among the figure's renderers
    // and singles it out there. The ground and glow stand free in the world, at y = -3.65 and
    // -0.5.
    menu->underbody =
        WorldPicture("Underbody", holder->transform(), "menus/menu_shadow.svg", {0.0f, -3.0f}, -140);
    menu->ground =
        WorldPicture("Ground", nullptr, "menus/menu_ground.svg", kPlatformPlace + Vec2{0.0f, -1.35f}, -135);
    menu->glow =
        WorldPicture("Glow", nullptr, "endpanel/glow.svg", kPlatformPlace + Vec2{0.0f, 1.8f}, -150, 1.6f);
}

void BuildButtons(MainMenuController* menu, Transform* root) {
    using MenuWidgets::CaptionButton;
    menu->battleBtn =
        CaptionButton(MainMenuScene::kBattleButtonName, root, {0.82f, 0.2f}, {330, 116},
                      "endpanel/button_orange.svg", "menus/icon_battle.svg", {"MENU_BATTLE", "BATTLE"}, 50);
    menu->shopBtn = CaptionButton("ShopBtn", root, {0.82f, 0.41f}, {260, 92}, "endpanel/button_green.svg",
                                  "endpanel/icon_shop.svg", {"MENU_SHOP", "SHOP"}, 40);
    RectTransform* mark = UiBuilder::CreateAnchored("ExclamationMark", menu->shopBtn->transform(),
                                                    {1.0f, 1.0f}, {56, 56}, {22, 20});
    Image* markImage = UiBuilder::AddImage(mark, Color::White());
    markImage->sprite = MenuWidgets::Art("menus/exclamation.svg");
    // The mark overlaps the corner of the shop button; a tap on it has to reach the button.
    markImage->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    menu->shopExclamationMark = mark->gameObject();
    menu->adButton = MenuWidgets::AdButton(root, {0.14f, 0.22f});
    // It shares its anchor with the free-gold button on purpose: SetAdsAndDailyButtons shows one
    // of them at a time, so they fill the same spot.
    menu->dailyRewardsBtn = CaptionButton("DailyRewardsBtn", root, {0.14f, 0.22f}, {230, 92},
                                          "endpanel/button_blue.svg", "", "", 36);
    menu->crystalsBtn = CaptionButton("CrystalsBtn", root, {0.14f, 0.38f}, {230, 92},
                                      "endpanel/button_blue.svg", "hud/gem.svg", "", 36);
    menu->chestsBtn =
        CaptionButton("ChestsBtn", root, {0.87f, 0.66f}, {220, 92}, "endpanel/button_orange.svg",
                      "chests/chest_metal_body.svg", {"CHESTS_TITLE", "Chests"}, 34);
    // From here on the chests button depends on the stored count alone: it shows at 4 opened
    // beginner chests and is gone at 5.
    menu->hasChestsScreen = true;
    menu->settingsBtn = MenuWidgets::RoundButton(MainMenuScene::kSettingsButtonName, root, {0.05f, 0.91f},
                                                 {96, 96}, {}, MenuWidgets::Art("settings/gear.svg"));
    menu->hand = MenuWidgets::Hand(menu->battleBtn->transform(), {30.0f, -30.0f});
}
// The money shop, daily rewards and chests behind the menu's buttons.
void AddRewardScreens(MainMenuController* menu, Transform* root) {
    RectTransform* mark = UiBuilder::CreateAnchored("ExclamationMark", menu->crystalsBtn->transform(), {1.0f, 1.0f},
                                                    {56, 56}, {-10, -8});
    MenuWidgets::FittedPicture(mark, MenuWidgets::Art("menus/exclamation.svg"));
    mark->gameObject()->SetActive(false);
    RewardScreens::Options options;
    // Requests the screen that is used through screens.beginnerChests as soon as Build returns, so
    // this option has to stay on as long as those lines are there.
    options.beginnerChests = true;
    options.moneyShopMark = mark->gameObject();
    // The callback is handed to the reward screens and may be called later than this function
    // runs. It holds a Ref and does nothing once the menu is gone.
    Ref<MainMenuController> owner = menu;
    options.setAdsAndDailyButtons = [owner](bool showAdsButton, int number) {
        if (owner) owner->SetAdsAndDailyButtons(showAdsButton, number);
    };
    const RewardScreens::Screens screens = RewardScreens::Build(options);
    screens.beginnerChests->chestsBtn = menu->chestsBtn;
    // The button references are copied as they are now, so the menu's buttons must exist before
    // this component is filled.
    auto* buttons = root->gameObject()->AddComponent<RewardScreenButtons>();
    buttons->dailyRewardsBtn = menu->dailyRewardsBtn;
    buttons->crystalsBtn = menu->crystalsBtn;
    buttons->chestsBtn = menu->chestsBtn;
    buttons->beginnerChests = screens.beginnerChests;
}
}  // namespace

// Takes a path below the common art folder, subfolder included, such as "menus/menu_ground.svg".
std::shared_ptr<Sprite> MainMenuScene::Art(const std::string& path) {
    return Sprite::Load(MenuWidgets::kArtFolder + path);
}

void MainMenuScene::BuildScene() {
    ObjectRegistry::BuildScope scope;  // every reference is set before anything wakes
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    SortingGroup* background = BuildBackdrop();
    // Before the menu, so the camera has started when the menu sets its zoom.
    const PlayerSceneObjects figure = PlayerScene::Build();
    Canvas* canvas = UiBuilder::CreateScreenCanvas("MainMenu");
    RectTransform* root = UiBuilder::CreateStretched("Menu", canvas->transform());
    // The group must be on the same object as the controller, whose Start looks for it with
    // GetComponent and fades the interface through it.
    root->gameObject()->AddComponent<CanvasGroup>();
    auto* menu = root->gameObject()->AddComponent<MainMenuController>();
    menu->background = background;
    PlaceFigure(menu, figure);
    // Must run before AddRewardScreens, which hangs its mark on the crystals button without
    // checking that the button is there.
    BuildButtons(menu, root->transform());
    SettingsLayout::Build(*menu);
    MoneyUIManager::CreateDisplay(canvas->transform());
    AddRewardScreens(menu, root->transform());
    // Still inside the build scope, so the fade manager exists by the time the menu's Start asks
    // for the delayed fade.
    FadeManager::CreateForScene();
}

}  // namespace ff
