/*
 * Assembles the small message popups. Each builder goes through the same steps: BuildFrame makes
 * the dimmed overlay and the box with its message, Attach puts the popup component on the root and
 * points it at them, and then the buttons that popup needs are added to the box. Overlay and box
 * start inactive, so a popup is invisible until it is opened.
 */
#include "src/menus/PopupLayout.h"

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/frame/UiBuilder.h"

namespace ff::PopupLayout {

namespace {
// Serves both as the anchor of the rects and as the pivot of the sprites.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kDim{0.08f, 0.06f, 0.04f, 0.62f};
constexpr int kMessageSize = 34;

std::shared_ptr<Sprite> Art(const std::string& file) {
    return Sprite::Load(std::string(kArtFolder) + file, Sprite::kAuthoredPixelsPerUnit, kCentre, 1.0f);
}

// Everything placed through this is measured from the parent's centre, with positive offsets going
// right and up, so a change of kBoxSize does not move the contents.
RectTransform* Anchored(const std::string& name, Transform* parent, Vec2 size, Vec2 offset = {}) {
    return UiBuilder::CreateAnchored(name, parent, kCentre, size, offset);
}

// Plain pointers to objects that live under the canvas. The struct owns none of them and is only
// passed between the steps of one builder.
struct Frame {
    RectTransform* root;
    RectTransform* overlay;
    RectTransform* box;
    Text* message;
};

Frame BuildFrame(const std::string& name, Transform* canvas, const UiText& message) {
    Frame frame{};
    frame.root = UiBuilder::CreateStretched(name, canvas);
    frame.overlay = UiBuilder::CreateStretched("Overlay", frame.root->transform());
    UiBuilder::AddImage(frame.overlay, kDim);
    frame.overlay->gameObject()->AddComponent<CanvasGroup>();
    frame.overlay->gameObject()->SetActive(false);
    frame.box = Anchored("Box", frame.root->transform(), kBoxSize);
    UiBuilder::AddImage(frame.box, Color::White())->sprite = Art("popup_box.svg");
    frame.box->gameObject()->AddComponent<CanvasGroup>();
    frame.box->gameObject()->SetActive(false);
    // Taking offsets as rect centres, the message covers heights -15 to 115 in the box and the
    // button row at -95, 76 high, covers -133 to -57, so the two stay apart.
    frame.message = UiBuilder::AddText(Anchored("Text", frame.box->transform(), {420, 130}, {0, 50}), message,
                                       kMessageSize);
    frame.message->raycastTarget = false;
    frame.message->enableAutoSizing = true;
    // Caps the automatic sizing at the normal size: a long message shrinks to fit, a short one
    // does not grow past 34.
    frame.message->fontSizeMax = kMessageSize;
    return frame;
}

// T must derive from PopUp. The builders set the buttons only after this returns, and Awake has to
// come later still: PopUp and OkPopup subscribe to a button only if it is set when they wake.
template <class T>
T* Attach(const Frame& frame) {
    auto* popup = frame.root->gameObject()->AddComponent<T>();
    popup->overlay = frame.overlay->GetComponent<CanvasGroup>();
    popup->background = frame.box->gameObject();
    return popup;
}

Button* CaptionButton(const std::string& name, Transform* box, const std::string& file, const UiText& caption,
                      Vec2 size, Vec2 offset) {
    RectTransform* rect = Anchored(name, box, size, offset);
    UiBuilder::AddImage(rect, Color::White())->sprite = Art(file);
    rect->gameObject()->AddComponent<CanvasGroup>();
    // The caption fills the button but lets touches through to the face below it.
    UiBuilder::AddText(UiBuilder::CreateStretched("Caption", rect->transform()), caption, 36)->raycastTarget =
        false;
    return rect->gameObject()->AddComponent<Button>();
}

Button* CloseButton(Transform* box) {
    RectTransform* rect = Anchored("CloseBtn", box, {64, 64}, {222, 132});
    UiBuilder::AddImage(rect, Color::White())->sprite = Art("close_button.svg");
    rect->gameObject()->AddComponent<CanvasGroup>();
    return rect->gameObject()->AddComponent<Button>();
}

Button* OkButton(Transform* box) {
    return CaptionButton("OkBtn", box, "button_green.svg", {"POPUP_OK", "OK"}, {200, 76}, {0, -95});
}
}  // namespace

OkPopup* BuildOkPopup(const std::string& name, Transform* canvas, const UiText& message, bool withClose) {
    const Frame frame = BuildFrame(name, canvas, message);
    auto* popup = Attach<OkPopup>(frame);
    popup->okBtn = OkButton(frame.box->transform());
    // Without it closeBtn stays unset, which PopUp::Awake accepts, and OK is the only button that
    // closes the popup.
    if (withClose) popup->closeBtn = CloseButton(frame.box->transform());
    return popup;
}

RewardIncreasedPopup* BuildRewardIncreasedPopup(Transform* canvas) {
    // The message starts empty and is handed to the popup as contentText.
    const Frame frame = BuildFrame("RewardIncreasedPopup", canvas, "");
    auto* popup = Attach<RewardIncreasedPopup>(frame);
    popup->okBtn = OkButton(frame.box->transform());
    popup->closeBtn = CloseButton(frame.box->transform());
    RectTransform* text = frame.message->rectTransform();
    // Makes room for the item picture. The text narrows from 420 to 320 and moves 50 right, so it
    // spans -110 to 210 with its right edge unmoved. The picture, 80 wide at -170, spans -210 to
    // -130, which leaves a gap of 20.
    text->SetAnchoredPosition({50, 50});
    text->SetSizeDelta({320, 130});
    popup->contentText = frame.message;
    Image* item =
        UiBuilder::AddImage(Anchored("Item", frame.box->transform(), {80, 80}, {-170, 50}), Color::White());
    item->raycastTarget = false;
    popup->itemImage = item;
    // The order matters to anything that picks by index: the coin is 0, the gem 1. Both paths are
    // written in full because Art would put kArtFolder in front.
    popup->itemSprites = {
        Sprite::Load("assets/art/hud/coin.svg", Sprite::kAuthoredPixelsPerUnit, kCentre, 1.0f),
        Sprite::Load("assets/art/hud/gem.svg", Sprite::kAuthoredPixelsPerUnit, kCentre, 1.0f)};
    return popup;
}

PopupNoMoney* BuildNoMoneyPopup(Transform* canvas) {
    const Frame frame =
        BuildFrame("PopupNoMoney", canvas, {"POPUP_NO_MONEY", "Not enough money!\nGet more?"});
    auto* popup = Attach<PopupNoMoney>(frame);
    // Takes the size and place of the OK button in the other popups. The base class wires closeBtn
    // only, so this button's click is left to PopupNoMoney.
    popup->yesBtn = CaptionButton("YesBtn", frame.box->transform(), "button_green.svg", {"POPUP_YES", "Yes"},
                                  {200, 76}, {0, -95});
    popup->closeBtn = CloseButton(frame.box->transform());
    return popup;
}

PopupNoConnection* BuildNoConnectionPopup(Transform* canvas) {
    const Frame frame = BuildFrame("PopupNoConnection", canvas,
                                   {"POPUP_NO_CONNECTION", "No connection.\nCheck your network."});
    auto* popup = Attach<PopupNoConnection>(frame);
    // Wider than the OK button, 240 against 200, but on the same row.
    popup->tryAgainBtn = CaptionButton("TryAgainBtn", frame.box->transform(), "button_orange.svg",
                                       {"POPUP_TRY_AGAIN", "Try again"}, {240, 76}, {0, -95});
    popup->closeBtn = CloseButton(frame.box->transform());
    return popup;
}

}  // namespace ff::PopupLayout
