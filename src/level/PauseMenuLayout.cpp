#include "src/level/PauseMenuLayout.h"

#include "engine/ui/CanvasGroup.h"
#include "src/frame/UiBuilder.h"
#include "src/level/EndPanelLayout.h"

namespace ff {

namespace {
constexpr Vec2 kActionSize{150, 150};
constexpr Vec2 kSwitchSize{100, 100};
constexpr float kActionY = -60.0f;
constexpr float kSwitchY = 120.0f;

std::shared_ptr<Sprite> Art(const std::string& fileName) {
    return Sprite::Load(PauseMenuLayout::kArtFolder + fileName, Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f},
                        1.0f);
}

Image* Picture(RectTransform* rect, std::shared_ptr<Sprite> sprite) {
    Image* image = UiBuilder::AddImage(rect, Color::White());
    image->sprite = std::move(sprite);
    image->preserveProportions = true;
    return image;
}

// A round button with an icon on it; it starts hidden when the menu reveals it.
Button* RoundButton(const char* name, Transform* parent, Vec2 size, Vec2 offset,
                    std::shared_ptr<Sprite> icon) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, parent, {0.5f, 0.5f}, size, offset);
    Picture(rect, Art("button_round.svg"));
    RectTransform* iconRect =
        UiBuilder::CreateAnchored("Icon", rect->transform(), {0.5f, 0.55f}, size * 0.5f);
    Picture(iconRect, std::move(icon))->raycastTarget = false;
    rect->gameObject()->AddComponent<CanvasGroup>();
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->pressedColor = Color::FromHex("#c97f12");
    return button;
}

// A switch: one button with an on and an off look laid over it, exactly one of them shown.
Button* Switch(const char* name, Transform* parent, Vec2 offset, const char* art, Ref<GameObject>& on,
               Ref<GameObject>& off) {
    Button* button = RoundButton(name, parent, kSwitchSize, offset, Art(std::string(art) + "_on.svg"));
    on = button->transform()->Find("Icon")->gameObject();
    RectTransform* offLook =
        UiBuilder::CreateAnchored("Off", button->transform(), {0.5f, 0.55f}, kSwitchSize * 0.5f);
    Picture(offLook, Art(std::string(art) + "_off.svg"))->raycastTarget = false;
    off = offLook->gameObject();
    off->SetActive(false);
    return button;
}
}  // namespace

PauseMenuController* PauseMenuLayout::Build(const LevelUI& hud) {
    Canvas* canvas = UiBuilder::CreateScreenCanvas("PauseMenu", kSortingOrder);
    auto* menu = canvas->gameObject()->AddComponent<PauseMenuController>();
    menu->pauseBtn = hud.pauseBtn ? hud.pauseBtn->GetComponent<Button>() : nullptr;

    RectTransform* panel = UiBuilder::CreateStretched("Panel", canvas->transform());
    UiBuilder::AddImage(panel, Color{0.17f, 0.13f, 0.09f, 0.72f});  // dims the battle, takes the touches
    RectTransform* box = UiBuilder::CreateAnchored("Box", panel->transform(), {0.5f, 0.5f}, {640, 440});
    Picture(box, EndPanelLayout::Art("popup_box.svg"));
    Transform* inside = box->transform();

    menu->musicBtn =
        Switch("MusicBtn", inside, {-70, kSwitchY}, "music", menu->musicOnSwitch, menu->musicOffSwitch);
    menu->soundBtn =
        Switch("SoundBtn", inside, {70, kSwitchY}, "sound", menu->soundOnSwitch, menu->soundOffSwitch);
    menu->mapBtn = RoundButton("PauseMapBtn", inside, kActionSize, {-200, kActionY},
                               EndPanelLayout::Art("icon_map.svg"));
    menu->restartBtn = RoundButton("PauseRestartBtn", inside, kActionSize, {0, kActionY},
                                   EndPanelLayout::Art("icon_restart.svg"));
    menu->resumeBtn = RoundButton("PauseResumeBtn", inside, kActionSize, {200, kActionY},
                                  EndPanelLayout::Art("icon_next.svg"));
    for (const Ref<Button>& button : {menu->mapBtn, menu->restartBtn, menu->resumeBtn}) {
        button->gameObject()->SetActive(false);
    }
    panel->gameObject()->SetActive(false);
    menu->pauseMenu = panel->gameObject();
    return menu;
}

}  // namespace ff
