// The level panel's layout: a dimming overlay and the panel box with the title, the result
// stars and bar, the star rewards and the Play button on its left, the loadout on its right, and
// the close button.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/UiBuilder.h"
#include "src/level/EndPanelLayout.h"
#include "src/menus/LevelInfoPanel.h"
#include "src/menus/LevelInfoPlayerUILayout.h"
#include "src/menus/LevelMapLayout.h"
#include "src/menus/MenuWidgets.h"

namespace ff {

namespace {
constexpr Vec2 kBoxSize{1180, 540};
// Both columns are measured from the middle of the box, whose half width is 590. The 440 wide bar
// at -290 spans -510 to -70, which leaves 80 units to the box's left edge.
constexpr float kInfoX = -290.0f;    // the level's column
constexpr float kLoadoutX = 270.0f;  // the loadout's column
constexpr float kStarsY = 95.0f;
constexpr float kBarY = 20.0f;
constexpr float kRewardsY = -50.0f;
constexpr float kPlayY = -165.0f;

// A label takes no taps itself, so a press on the word "Play" goes to the button under it.
Text* Label(RectTransform* rect, const UiText& text, int size) {
    Text* label = UiBuilder::AddText(rect, text, size);
    label->outlineWidth = 3;
    label->raycastTarget = false;
    return label;
}

// Fills the panel's star, reward and amount entries by index, so entry i of each belongs to the
// same column. Everything starts in the state of an unplayed level: empty stars, "+0" and an empty
// bar.
void AddStarsAndBar(LevelInfoPanel& panel, Transform* box) {
    panel.fullStar = EndPanelLayout::Art("star_lit.svg");
    panel.emptystar = EndPanelLayout::Art("star_empty.svg");
    for (int i = 0; i < 3; ++i) {
        // The columns stand 150 units apart around the middle of the level's column: x = -440,
        // -290 and -140.
        const float x = kInfoX + static_cast<float>(i - 1) * 150.0f;
        // The middle star sits 14 units higher than its neighbours, at 109 against 95, so the
        // three form a shallow arc.
        RectTransform* star = UiBuilder::CreateAnchored("Star" + std::to_string(i), box, {0.5f, 0.5f},
                                                        {96, 96}, {x, kStarsY + (i == 1 ? 14.0f : 0.0f)});
        panel.stars[static_cast<size_t>(i)] = MenuWidgets::FittedPicture(star, panel.emptystar);

        // Shown at 1.5 times this size once the stars have popped.
        RectTransform* reward = UiBuilder::CreateAnchored("StarReward" + std::to_string(i), box, {0.5f, 0.5f},
                                                          {88, 28}, {x, kRewardsY});
        const char* icon =
            i == 2 ? "assets/art/hud/gem.svg" : "assets/art/hud/coin.svg";  // the third star pays gems
        MenuWidgets::FittedPicture(UiBuilder::CreateAnchored("Icon", reward->transform(), {0.0f, 0.5f}, {22, 22}),
                Sprite::Load(icon, Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f}, 1.0f));
        panel.starRewards[static_cast<size_t>(i)] = reward;
        Text* amount =
            Label(UiBuilder::CreateAnchored("Amount", reward->transform(), {1.0f, 0.5f}, {62, 28}), "+0", 20);
        amount->outlineWidth = 2;
        panel.starRewardsAmounts[static_cast<size_t>(i)] = amount;
        // Scaling enlarges the icon and the amount along with the row. At 1.5 the 88 wide row
        // takes 132 units, which still fits the 150 between columns with 18 to spare.
        reward->transform()->SetLocalScale({1.5f, 1.5f});
    }
    RectTransform* track = UiBuilder::CreateAnchored("ProgressBar", box, {0.5f, 0.5f}, {440, 36}, {kInfoX, kBarY});
    // Track and fill give up the picture's own proportions, so that both cover the same 440 by 36
    // rectangle and the fill lines up with the track.
    MenuWidgets::FittedPicture(track, EndPanelLayout::Art("bar_track.svg"))->preserveProportions = false;
    RectTransform* fill = UiBuilder::CreateStretched("Fill", track->transform());
    Image* bar = MenuWidgets::FittedPicture(fill, EndPanelLayout::Art("bar_fill.svg"));
    bar->preserveProportions = false;
    // Progress is shown by revealing part of the picture, not by resizing it: fillAmount runs from
    // 0 for nothing to 1 for the whole bar.
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.0f;
    panel.progressBar = bar;
}

Button* PlayButton(LevelInfoPanel& panel, Transform* box) {
    RectTransform* rect = UiBuilder::CreateAnchored("PlayBtn", box, {0.5f, 0.5f}, {280, 98}, {kInfoX, kPlayY});
    MenuWidgets::FittedPicture(rect, EndPanelLayout::Art("button_green.svg"), true)->preserveProportions = false;
    Label(UiBuilder::CreateStretched("Label", rect->transform()), {"MAP_PLAY", "Play"}, 48);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->pressedColor = Color::FromHex("#c97f12");
    // The hand is a child of the button, so it moves and hides with it. It starts switched off,
    // and the panel keeps the reference through which it can be shown.
    RectTransform* hand =
        UiBuilder::CreateAnchored("HandOnPlayBtn", rect->transform(), {0.8f, 0.1f}, {64, 72});
    MenuWidgets::FittedPicture(hand,
            Sprite::Load("assets/art/hud/hand.svg", Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f}, 1.0f));
    hand->gameObject()->SetActive(false);
    panel.handOnPlayBtn = hand->gameObject();
    return button;
}
}  // namespace

// Builds the panel closed. LevelInfoPanel sits on the canvas object, which stays active, while the
// overlay and the box beneath it are switched off; on the box itself the component would be
// inactive along with what it has to open.
LevelInfoPanel* LevelMapLayout::BuildPanel(CanvasGroup* mapMenu) {
    Canvas* canvas = UiBuilder::CreateScreenCanvas("LevelPanel", kPanelSortingOrder);
    canvas->gameObject()->AddComponent<CanvasGroup>();
    auto* panel = canvas->gameObject()->AddComponent<LevelInfoPanel>();
    panel->levelMapMenu = mapMenu;

    RectTransform* overlay = UiBuilder::CreateStretched("PanelOverlay", canvas->transform());
    // Already black but with alpha 0, so dimming the map takes a change of alpha alone.
    panel->greyOverlay = UiBuilder::AddImage(overlay, Color{0.0f, 0.0f, 0.0f, 0.0f});
    overlay->gameObject()->SetActive(false);

    RectTransform* box =
        UiBuilder::CreateAnchored("LevelPanelBox", canvas->transform(), {0.5f, 0.5f}, kBoxSize);
    // The box has a group of its own besides the canvas's, so its alpha can change without
    // touching the overlay.
    box->gameObject()->AddComponent<CanvasGroup>();
    MenuWidgets::FittedPicture(box, EndPanelLayout::Art("popup_box.svg"), true)->preserveProportions = false;
    panel->panel = box->gameObject();
    panel->levelTitle =
        Label(UiBuilder::CreateAnchored("LevelTitle", box->transform(), {0.5f, 1.0f}, {500, 70}, {0, -14}),
              "Level", 52);
    AddStarsAndBar(*panel, box->transform());
    panel->playBtn = PlayButton(*panel, box->transform());
    LevelInfoPlayerUILayout::Build(box->transform(), {kLoadoutX, -30}, canvas->transform());

    RectTransform* close =
        UiBuilder::CreateAnchored("LevelPanelCloseBtn", box->transform(), {1.0f, 1.0f}, {72, 72}, {12, 12});
    close->gameObject()->AddComponent<CanvasGroup>();
    MenuWidgets::FittedPicture(close, EndPanelLayout::Art("close_button.svg"), true);
    panel->closeBtn = close->gameObject()->AddComponent<Button>();
    // Switching off the box also hides all that was built under it, the close button and the Play
    // button included.
    box->gameObject()->SetActive(false);
    return panel;
}

}  // namespace ff
