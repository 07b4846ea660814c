/*
 * Assembles the world map's object tree and hands its pieces to the WorldMapManager that runs it.
 * BuildScene makes the canvas and the manager first, then passes the manager through the helpers,
 * which create islands, clouds, buttons and popups and store references in its fields. The order
 * matters near the end: AddRewardScreens reads the daily rewards button that BuildButtons has set,
 * and its callback later swaps that button with the free-gold one.
 */
#include "src/menus/WorldMapScene.h"

#include <array>
#include <string>

#include "engine/core/ObjectRegistry.h"
#include "engine/ui/EventSystem.h"
#include "src/frame/FadeManager.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/DailyReward.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/PopupLayout.h"
#include "src/menus/WorldMapManager.h"
#include "src/shop/MoneyUIManager.h"
#include "src/shop/RewardScreens.h"

namespace ff {

namespace {
// One island's place, in fractions of its parent's size, and the text on its label.
struct IslandPlace {
    Vec2 anchor;
    UiText caption;
};
// The position in this table is the island's index: it names the object, picks the picture and
// decides which entry of islandBtns is filled, so rows cannot be reordered on their own.
const std::array<IslandPlace, IslandIndex::kWorldMapIslands> kIslands = {{
    {{0.24f, 0.40f}, "1 - 50"},
    {{0.50f, 0.62f}, "51 - 100"},
    {{0.74f, 0.33f}, {"WORLD_SOON", "SOON"}},
    {{0.86f, 0.68f}, {"WORLD_SOON", "SOON"}},
}};
constexpr Vec2 kIslandSize{320, 240};
constexpr std::array<Vec2, 3> kClouds1 = {{{0.10f, 0.80f}, {0.42f, 0.90f}, {0.66f, 0.12f}}};
constexpr std::array<Vec2, 3> kClouds2 = {{{0.36f, 0.16f}, {0.70f, 0.86f}, {0.96f, 0.42f}}};

Image* Picture(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, const std::string& art,
               Vec2 offset = {}) {
    Image* image =
        UiBuilder::AddImage(UiBuilder::CreateAnchored(name, parent, anchor, size, offset), Color::White());
    image->sprite = MenuWidgets::Art(art);
    // Decoration must not catch taps: the lock, for one, lies on the second island's button.
    image->raycastTarget = false;
    return image;
}

void BuildIslands(WorldMapManager* map, Transform* root) {
    // One stretched parent carries the islands, so the manager's single tween on it floats them
    // together with their labels, the lock and the hand.
    RectTransform* islands = UiBuilder::CreateStretched("Islands", root);
    map->islands = islands;
    for (size_t i = 0; i < kIslands.size(); ++i) {
        RectTransform* rect = UiBuilder::CreateAnchored("Island" + std::to_string(i), islands->transform(),
                                                        kIslands[i].anchor, kIslandSize);
        Image* image = UiBuilder::AddImage(rect, Color::White());
        image->sprite = MenuWidgets::Art("menus/island_" + std::to_string(i) + ".svg");
        map->islandBtns[i] = rect->gameObject()->AddComponent<Button>();
        UiBuilder::AddText(
            UiBuilder::CreateAnchored("Label", rect->transform(), {0.5f, 0.0f}, {260, 56}, {0, 10}),
            kIslands[i].caption, 38)
            ->raycastTarget = false;
    }
    // Index 1 is the island that can be locked. The lock goes into the list that the manager's
    // Start hides once the island is open.
    Transform* second = map->islandBtns[1]->transform();
    map->island2LockedItems.emplace_back(
        Picture("Lock", second, {0.5f, 0.6f}, {96, 110}, "menus/lock.svg")->gameObject());
    map->handOnSeason2 = MenuWidgets::Hand(second, {40.0f, 60.0f});
}

// Clouds sit straight under the menu root, not under the islands' parent, because they have their
// own tweens: kCloudsFloat is 20 where kIslandsFloat is -20. The two groups are kept apart since
// the manager gives each its own sway.
void BuildClouds(WorldMapManager* map, Transform* root) {
    for (size_t i = 0; i < kClouds1.size(); ++i) {
        map->clouds1.emplace_back(
            Picture("Cloud1." + std::to_string(i), root, kClouds1[i], {200, 90}, "menus/cloud.svg")
                ->rectTransform());
    }
    for (size_t i = 0; i < kClouds2.size(); ++i) {
        map->clouds2.emplace_back(
            Picture("Cloud2." + std::to_string(i), root, kClouds2[i], {160, 72}, "menus/cloud.svg")
                ->rectTransform());
    }
}

void BuildButtons(WorldMapManager* map, Transform* root, Transform* canvas) {
    map->backBtn = MenuWidgets::CaptionButton("BackBtn", root, {0.06f, 0.9f}, {110, 84},
                                              "endpanel/button_orange.svg", "menus/icon_back.svg", "", 36);
    // The free-gold and daily rewards buttons share one anchor; the callback in AddRewardScreens
    // shows one and hides the other.
    map->adButton = MenuWidgets::AdButton(root, {0.12f, 0.12f});
    map->dailyRewardsBtn = MenuWidgets::CaptionButton("DailyRewardsBtn", root, {0.12f, 0.12f}, {230, 92},
                                                      "endpanel/button_blue.svg", "", "", 36);
    // The money display's two buttons are also given to the manager, so that
    // ButtonsSetInteractable can switch them off with the rest.
    MoneyUIManager* money = MoneyUIManager::CreateDisplay(canvas);
    map->goldBtn = money->goldBtn;
    map->gemsBtn = money->gemsBtn;
    map->lockedIslandPopup = PopupLayout::BuildOkPopup(
        "LockedIslandPopup", canvas, {"WORLD_ISLAND_LOCKED", "Pass level 50\nto sail here!"}, true);
    map->underConstructionPopup =
        PopupLayout::BuildOkPopup("UnderConstructionPopup", canvas,
                                  {"WORLD_ISLAND_BUILDING", "This island is\nstill being built!"}, true);
}
// The daily rewards behind their button, which gives its place to the free-gold button once the
// day's claims are spent; the plus buttons lead to the money shop.
void AddRewardScreens(WorldMapManager* map) {
    RewardScreens::Options options;
    // The callback holds a Ref rather than a bare pointer, so a call after the map is destroyed
    // finds it null and returns.
    Ref<WorldMapManager> owner = map;
    options.setAdsAndDailyButtons = [owner](bool showAdsButton, int number) {
        if (!owner) return;
        // The ads button is handled before the early return, so it still follows the flag when
        // there is no daily rewards button.
        if (owner->adButton && owner->adButton->adsBtn) owner->adButton->adsBtn->gameObject()->SetActive(showAdsButton);
        if (!owner->dailyRewardsBtn) return;
        owner->dailyRewardsBtn->gameObject()->SetActive(!showAdsButton);
        DailyReward::ShowDayNumber(*owner->dailyRewardsBtn, number);
    };
    RewardScreens::Build(options);
    auto* buttons = map->gameObject()->AddComponent<RewardScreenButtons>();
    buttons->dailyRewardsBtn = map->dailyRewardsBtn;
}
}  // namespace

void WorldMapScene::BuildScene() {
    ObjectRegistry::BuildScope scope;  // every reference is set before anything wakes
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UiBuilder::CreateScreenCanvas("WorldMap");
    Image* sea = UiBuilder::AddImage(UiBuilder::CreateStretched("Sea", canvas->transform()), Color::White());
    sea->sprite = MenuWidgets::Art("menus/world_sea.svg");
    RectTransform* root = UiBuilder::CreateStretched("Menu", canvas->transform());
    // Added ahead of its widgets, because the helpers below write into its fields.
    auto* map = root->gameObject()->AddComponent<WorldMapManager>();
    BuildIslands(map, root->transform());
    BuildClouds(map, root->transform());
    BuildButtons(map, root->transform(), canvas->transform());
    AddRewardScreens(map);
    FadeManager::CreateForScene();
}

}  // namespace ff
