// The drawn currency display: a bar at the top right of its parent with the gold counter on the
// left and the gem counter on the right, each ending in its plus button, and the icons that fly
// into the counters.
#include "engine/core/ObjectRegistry.h"
#include "src/frame/UiBuilder.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
constexpr const char* kArtFolder = "assets/art/hud/";
constexpr Vec2 kBarSize{420, 56};
constexpr Vec2 kIconSize{40, 40};
constexpr int kFlyingIcons = 5;
constexpr int kSortingOrder = 20;  // a canvas of its own, so popups can lift it over themselves

Image* AddArt(RectTransform* rect, const char* file) {
    Image* image = UiBuilder::AddImage(rect, Color::White());
    image->sprite =
        Sprite::Load(std::string(kArtFolder) + file, Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f}, 1.0f);
    return image;
}

struct Counter {
    Ref<RectTransform> icon;
    Ref<Text> value;
    Ref<Button> plus;
};

// A frame filling its part of the bar (anchors from minX to maxX) with icon, amount and plus button.
Counter BuildCounter(const char* name, Transform* bar, float minX, float maxX, const char* icon) {
    RectTransform* frame = UiBuilder::CreateStretched(name, bar);
    frame->SetAnchors({minX, 0.0f}, {maxX, 1.0f});
    AddArt(frame, "counter_frame.svg")->raycastTarget = false;
    Counter counter;
    RectTransform* iconRect =
        UiBuilder::CreateAnchored("Icon", frame->transform(), {0.0f, 0.5f}, kIconSize, {8, 0});
    AddArt(iconRect, icon)->raycastTarget = false;
    counter.icon = iconRect;
    RectTransform* text = UiBuilder::CreateStretched("Value", frame->transform());
    text->SetOffsetMin({54, 6});
    text->SetOffsetMax({-48, -6});
    Text* value = UiBuilder::AddText(text, "0", 28, TextAnchor::MiddleRight);
    value->raycastTarget = false;
    // A long balance shrinks to fit its counter instead of breaking onto a second line.
    value->wordWrap = false;
    value->enableAutoSizing = true;
    value->fontSizeMin = 14;
    value->fontSizeMax = 28;
    counter.value = value;
    RectTransform* plus =
        UiBuilder::CreateAnchored("Plus", frame->transform(), {1.0f, 0.5f}, kIconSize, {-6, 0});
    AddArt(plus, "plus_button.svg");
    counter.plus = plus->gameObject()->AddComponent<Button>();
    return counter;
}

// Icons spread over their home square of the bar (anchored, so equal corner offsets move them
// without changing their size), hidden until they fly.
std::vector<Ref<RectTransform>> BuildFlyingIcons(Transform* bar, float centreX, const char* icon) {
    const Vec2 half{kIconSize.x * 0.5f / kBarSize.x, kIconSize.y * 0.5f / kBarSize.y};
    std::vector<Ref<RectTransform>> icons;
    for (int i = 0; i < kFlyingIcons; ++i) {
        RectTransform* rect = UiBuilder::CreateStretched("Flying", bar);
        rect->SetAnchors({centreX - half.x, 0.5f - half.y}, {centreX + half.x, 0.5f + half.y});
        AddArt(rect, icon)->raycastTarget = false;
        rect->gameObject()->SetActive(false);
        icons.emplace_back(rect);
    }
    return icons;
}
}  // namespace

MoneyUIManager* MoneyUIManager::CreateDisplay(Transform* parent) {
    ObjectRegistry::BuildScope scope;  // every reference is set before the display wakes
    RectTransform* bar =
        UiBuilder::CreateAnchored("MoneyDisplay", parent, {1.0f, 1.0f}, kBarSize, {-24, -20});
    bar->gameObject()->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    auto* display = bar->gameObject()->AddComponent<MoneyUIManager>();
    Counter gold = BuildCounter("Gold", bar->transform(), 0.0f, 0.5f, "coin.svg");
    Counter gems = BuildCounter("Gems", bar->transform(), 0.5f, 1.0f, "gem.svg");
    display->goldValue = gold.value;
    display->goldBtn = gold.plus;
    display->coinTarget = gold.icon;
    display->gemValue = gems.value;
    display->gemsBtn = gems.plus;
    display->gemTarget = gems.icon;
    display->coins = BuildFlyingIcons(bar->transform(), 0.25f, "coin.svg");
    display->gems = BuildFlyingIcons(bar->transform(), 0.75f, "gem.svg");
    return display;
}

}  // namespace ff
