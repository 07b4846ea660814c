/*
 * Builds a popup's object tree under a canvas and returns its parts in a Frame, from which Attach
 * fills the references a PopUp works with. The root stays active while the overlay and the panel
 * start inactive, so nothing is seen until the popup opens.
 */
#include "src/menus/PopupFrame.h"

#include "engine/ui/CanvasGroup.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/MenuWidgets.h"

namespace ff::PopupFrame {

namespace {
constexpr Color kDim{0.08f, 0.06f, 0.04f, 0.62f};
constexpr float kTitleBand = 70.0f;  // canvas units of the panel's title ribbon
}  // namespace

Frame Build(const std::string& name, Transform* canvas, Vec2 size, const UiText& title) {
    Frame frame;
    frame.root = UiBuilder::CreateStretched(name, canvas);
    frame.overlay = UiBuilder::CreateStretched("Overlay", frame.root->transform());
    UiBuilder::AddImage(frame.overlay, kDim);
    // PopUp fades the overlay through this group's alpha, and Attach looks it up here.
    frame.overlay->gameObject()->AddComponent<CanvasGroup>();
    frame.overlay->gameObject()->SetActive(false);
    frame.panel = UiBuilder::CreateAnchored("Panel", frame.root->transform(), {0.5f, 0.5f}, size);
    UiBuilder::AddImage(frame.panel, Color::White())->sprite = MenuWidgets::Art("chests/shop_panel.svg");
    frame.panel->gameObject()->AddComponent<CanvasGroup>();
    frame.panel->gameObject()->SetActive(false);
    // The offset is half the ribbon plus a 14-unit gap, 35 + 14 = 49 below the panel's top edge.
    // The width leaves 200 units free: 600 on a panel 800 wide.
    frame.title =
        UiBuilder::AddText(UiBuilder::CreateAnchored("Title", frame.panel->transform(), {0.5f, 1.0f},
                                                     {size.x - 200, kTitleBand}, {0, -kTitleBand / 2 - 14}),
                           title, 44);
    frame.title->raycastTarget = false;
    RectTransform* close =
        UiBuilder::CreateAnchored("CloseBtn", frame.panel->transform(), {1.0f, 1.0f}, {72, 72}, {-30, -30});
    UiBuilder::AddImage(close, Color::White())->sprite = MenuWidgets::Art("endpanel/close_button.svg");
    close->gameObject()->AddComponent<CanvasGroup>();
    frame.closeBtn = close->gameObject()->AddComponent<Button>();
    return frame;
}

// Has to run before the popup's Awake, which subscribes to closeBtn only if it is already set.
void Attach(PopUp& popup, const Frame& frame) {
    popup.overlay = frame.overlay->GetComponent<CanvasGroup>();
    popup.background = frame.panel->gameObject();
    popup.closeBtn = frame.closeBtn;
}

}  // namespace ff::PopupFrame
