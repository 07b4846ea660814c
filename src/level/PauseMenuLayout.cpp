/*
 * Builds the pause menu's objects in code and wires them into a PauseMenuController, which it
 * returns. The controller sits on the canvas object, while the visible part is a panel below it
 * that starts hidden; the controller shows and hides that panel. The pause button is taken from
 * the HUD, so the HUD must be built first.
 */
#include "src/level/PauseMenuLayout.h"

#include "engine/ui/CanvasGroup.h"
#include "src/frame/UiBuilder.h"
#include "src/level/EndPanelLayout.h"
#include "src/menus/MenuWidgets.h"

namespace ff {

namespace {
using MenuWidgets::RoundButton;
using MenuWidgets::SwitchButton;

constexpr Vec2 kActionSize{150, 150};
constexpr Vec2 kSwitchSize{100, 100};
// Heights are measured from the box's centre. The switches span 70 to 170 and the action buttons
// -135 to 15, which leaves 55 between the rows.
constexpr float kActionY = -60.0f;
constexpr float kSwitchY = 120.0f;

std::shared_ptr<Sprite> Art(const std::string& fileName) {
    return Sprite::Load(PauseMenuLayout::kArtFolder + fileName, Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f},
                        1.0f);
}

}  // namespace

PauseMenuController* PauseMenuLayout::Build(const LevelUI& hud) {
    Canvas* canvas = UiBuilder::CreateScreenCanvas("PauseMenu", kSortingOrder);
    auto* menu = canvas->gameObject()->AddComponent<PauseMenuController>();
    menu->pauseBtn = hud.pauseBtn ? hud.pauseBtn->GetComponent<Button>() : nullptr;

    RectTransform* panel = UiBuilder::CreateStretched("Panel", canvas->transform());
    UiBuilder::AddImage(panel, Color{0.17f, 0.13f, 0.09f, 0.72f});  // dims the battle, takes the touches
    RectTransform* box = UiBuilder::CreateAnchored("Box", panel->transform(), {0.5f, 0.5f}, {640, 440});
    MenuWidgets::FittedPicture(box, EndPanelLayout::Art("popup_box.svg"), true);
    Transform* inside = box->transform();

    menu->musicBtn = SwitchButton("MusicBtn", inside, kSwitchSize, {-70, kSwitchY}, Art("music_on.svg"),
                                  Art("music_off.svg"), menu->musicSwitch);
    menu->soundBtn = SwitchButton("SoundBtn", inside, kSwitchSize, {70, kSwitchY}, Art("sound_on.svg"),
                                  Art("sound_off.svg"), menu->soundSwitch);
    // Centres 200 apart with a width of 150 leave gaps of 50. The spacing is tied to
    // kFirstLevelButtonShift: a shift of -200 moves a button exactly one place to the left, so
    // change both together.
    menu->mapBtn = RoundButton("PauseMapBtn", inside, {0.5f, 0.5f}, kActionSize, {-200, kActionY},
                               EndPanelLayout::Art("icon_map.svg"));
    menu->restartBtn = RoundButton("PauseRestartBtn", inside, {0.5f, 0.5f}, kActionSize, {0, kActionY},
                                   EndPanelLayout::Art("icon_restart.svg"));
    menu->resumeBtn = RoundButton("PauseResumeBtn", inside, {0.5f, 0.5f}, kActionSize, {200, kActionY},
                                  EndPanelLayout::Art("icon_next.svg"));
    // They start hidden because PauseRoutine reveals them in turn; the map button stays so on a
    // first level.
    for (const Ref<Button>& button : {menu->mapBtn, menu->restartBtn, menu->resumeBtn}) {
        button->gameObject()->SetActive(false);
    }
    // The panel is switched off, not the canvas: the controller has to stay active to receive
    // Update and the back key.
    panel->gameObject()->SetActive(false);
    menu->pauseMenu = panel->gameObject();
    return menu;
}

}  // namespace ff
