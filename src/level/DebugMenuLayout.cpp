/*
 * Builds the developer menu in code and fills the MenuController's references as it goes. Build
 * makes the canvas and the opening button, then a dimmed root that holds the main panel and,
 * through BuildLevels, the level list beside it. The root and the list are switched off once
 * complete, so only the opening button shows at first.
 */
#include "src/level/DebugMenuLayout.h"

#include <string>

#include "src/frame/UiBuilder.h"

namespace ff {

namespace {
const Color kPanel = Color::FromHex("#3b2a1e");
const Color kButton = Color::FromHex("#f0a830");
const Color kPressed = Color::FromHex("#c97f12");
const Color kDim{0.08f, 0.06f, 0.04f, 0.62f};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kButtonSize{300, 64};
constexpr Vec2 kLevelSize{84, 64};
constexpr float kRowGap = 76.0f;

Button* LabelledButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset,
                       const std::string& label) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, parent, anchor, size, offset);
    UiBuilder::AddImage(rect, kButton);
    // The label covers the whole button, so it is kept out of raycasts and presses land on the
    // button itself.
    UiBuilder::AddText(UiBuilder::CreateStretched("Label", rect->transform()), label, 30)->raycastTarget =
        false;
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->pressedColor = kPressed;
    return button;
}

RectTransform* Panel(const std::string& name, Transform* parent, Vec2 size, Vec2 offset) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, parent, kCentre, size, offset);
    UiBuilder::AddImage(rect, kPanel);
    return rect;
}

void BuildLevels(MenuController& menu, Transform* root) {
    const int count = MenuController::LevelCount();
    // Rounds up: 12 levels give (12 + 4) / 5 = 3 rows and a panel 120 + 3 * 76 = 348 high. The 120
    // makes room for the picker: the last row ends 102 above the panel's bottom, and the picker's
    // top is at 94.
    const int rows = (count + DebugMenuLayout::kLevelColumns - 1) / DebugMenuLayout::kLevelColumns;
    RectTransform* panel =
        Panel("LevelsMenu", root, {520, 120.0f + static_cast<float>(rows) * kRowGap}, {200, 0});
    for (int i = 0; i < count; ++i) {
        // Columns 0 to 4 become -2 to 2, so buttons spaced 96 apart are centred on the panel; the
        // 2 goes with kLevelColumns being 5.
        const float column = static_cast<float>(i % DebugMenuLayout::kLevelColumns) - 2.0f;
        const float row = static_cast<float>(i / DebugMenuLayout::kLevelColumns);
        menu.levels.emplace_back(
            LabelledButton("Level" + std::to_string(i + 1), panel->transform(), {0.5f, 1.0f}, kLevelSize,
                           {column * 96.0f, -30.0f - row * kRowGap}, std::to_string(i + 1)));
    }
    // The picker: a step down, the number, a step up and the start button.
    menu.levelDownBtn =
        LabelledButton("LevelDown", panel->transform(), {0.5f, 0.0f}, {64, 64}, {-200, 30}, "-");
    RectTransform* number =
        UiBuilder::CreateAnchored("InputLevel", panel->transform(), {0.5f, 0.0f}, {90, 64}, {-110, 30});
    menu.inputLevel = UiBuilder::AddText(number, "1", 34);
    menu.inputLevel->raycastTarget = false;
    menu.levelUpBtn = LabelledButton("LevelUp", panel->transform(), {0.5f, 0.0f}, {64, 64}, {-20, 30}, "+");
    menu.startLevelButton =
        LabelledButton("StartLevel", panel->transform(), {0.5f, 0.0f}, {180, 64}, {130, 30}, "Start");
    panel->gameObject()->SetActive(false);
    menu.levelsMenu = panel->gameObject();
}
}  // namespace

MenuController* DebugMenuLayout::Build() {
    Canvas* canvas = UiBuilder::CreateScreenCanvas("DebugMenu", kSortingOrder);
    // The controller sits on the canvas object, not on the root hidden below, so it stays active
    // while the menu is closed.
    auto* menu = canvas->gameObject()->AddComponent<MenuController>();
    menu->menuBtn = LabelledButton("MenuBtn", canvas->transform(), {0.0f, 1.0f}, {96, 48}, {20, -110}, "Dev");

    RectTransform* root = UiBuilder::CreateStretched("Menu", canvas->transform());
    UiBuilder::AddImage(root, kDim);
    RectTransform* panel = Panel("Panel", root->transform(), {360, 420}, {-260, 0});
    // Refers to a field of the controller, so assigning entry.button in the loop fills that field.
    struct Entry {
        const char* name;
        const char* label;
        Ref<Button>& button;
    };
    const Entry entries[] = {{"LevelsBtn", "Levels", menu->levelsBtn},
                             {"RestartBtn", "Restart", menu->restartBtn},
                             {"WeaponsBtn", "Weapons", menu->weaponsBtn},
                             {"BackToMapBtn", "Map", menu->backToMapBtn},
                             {"BackBtn", "Back", menu->backBtn}};
    // Button tops run from -30 in steps of 76 to -334, and the fifth ends at -398, inside the 420
    // high panel; a sixth entry would need a higher one.
    float y = -30.0f;
    for (const Entry& entry : entries) {
        entry.button =
            LabelledButton(entry.name, panel->transform(), {0.5f, 1.0f}, kButtonSize, {0, y}, entry.label);
        y -= kRowGap;
    }
    BuildLevels(*menu, root->transform());
    root->gameObject()->SetActive(false);
    menu->menu = root->gameObject();
    return menu;
}

void DebugMenuLayout::AddInDebugBuilds() {
#ifndef NDEBUG
    // Compiled out when NDEBUG is defined, which leaves the function empty.
    Build();
#endif
}

}  // namespace ff
