/*
 * Assembles widget trees out of UiBuilder rects and returns the component the caller goes on to
 * wire. CaptionButton and RoundButton put a picture, a canvas group and a Button on one rect and
 * hang the icon or text below it. AdButton and SwitchButton build on those two and find the child
 * they need by its name, so a renamed child has to be renamed in both places. Icons and labels
 * have raycastTarget switched off, which leaves touches to the button's own face.
 */
#include "src/menus/MenuWidgets.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/UiBuilder.h"

namespace ff::MenuWidgets {

namespace {
constexpr Color kButtonPressed{0.79f, 0.5f, 0.07f, 1.0f};
constexpr Vec2 kAdButtonSize{230, 92};

// Leaves proportions and raycastTarget as AddImage set them, so callers change those on the
// returned image; FittedPicture sets both itself.
Image* Picture(RectTransform* rect, const std::string& path) {
    Image* image = UiBuilder::AddImage(rect, Color::White());
    image->sprite = Art(path);
    return image;
}
}  // namespace

std::shared_ptr<Sprite> Art(const std::string& path) {
    return Sprite::Load(kArtFolder + path, Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f}, 1.0f);
}

Button* CaptionButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size,
                      const std::string& face, const std::string& icon, const UiText& caption, int fontSize) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, parent, anchor, size);
    Picture(rect, face);
    rect->gameObject()->AddComponent<CanvasGroup>();
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->pressedColor = kButtonPressed;
    // The icon's size and place and the label's inset all follow from the button's height. The ad
    // button, 92 high, gets an icon 73.6 square, offset 44.16 from the left edge.
    const float iconSide = size.y * 0.8f;
    const bool withIcon = !icon.empty();
    if (withIcon) {
        RectTransform* place = UiBuilder::CreateAnchored("Icon", rect->transform(), {0.0f, 0.5f},
                                                         {iconSide, iconSide}, {iconSide * 0.6f, 4.0f});
        Image* image = Picture(place, icon);
        image->preserveProportions = true;
        image->raycastTarget = false;
    }
    RectTransform* label = UiBuilder::CreateStretched("Label", rect->transform());
    // Keeps the caption clear of the icon: on the ad button the label starts 84.64 from the left.
    // Without an icon it spans the whole button.
    label->SetOffsetMin({withIcon ? iconSide * 1.15f : 0.0f, 0.0f});
    UiBuilder::AddText(label, caption, fontSize)->raycastTarget = false;
    return button;
}

FreeGoldAdButton* AdButton(Transform* parent, Vec2 anchor) {
    ObjectRegistry::BuildScope scope;  // the references are set before the button wakes
    Button* button = CaptionButton("AdsBtn", parent, anchor, kAdButtonSize, "endpanel/button_blue.svg",
                                   "menus/icon_ads.svg", FreeGoldAdButton::kAdsTextDefault, 36);
    auto* ad = button->gameObject()->AddComponent<FreeGoldAdButton>();
    ad->adsBtn = button;
    // Has to match the name CaptionButton gives its text child.
    ad->timerTexts[0] = button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    return ad;
}

// Anchored to the middle of the target's bottom edge. It is returned inactive, so the caller shows
// it when it is wanted.
GameObject* Hand(Transform* target, Vec2 offset) {
    RectTransform* hand = UiBuilder::CreateAnchored("Hand", target, {0.5f, 0.0f}, {110, 110}, offset);
    Picture(hand, "hud/hand.svg")->raycastTarget = false;
    hand->gameObject()->AddComponent<CanvasGroup>();
    hand->gameObject()->SetActive(false);
    return hand->gameObject();
}

Button* RoundButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset,
                    std::shared_ptr<Sprite> icon) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, parent, anchor, size, offset);
    FittedPicture(rect, Art("pause/button_round.svg"), true);
    // Half the button's size and a little above its middle: on a 100 by 100 button the icon is 50
    // by 50, anchored 5 units above the centre.
    RectTransform* iconRect =
        UiBuilder::CreateAnchored("Icon", rect->transform(), {0.5f, 0.55f}, size * 0.5f);
    FittedPicture(iconRect, std::move(icon));
    rect->gameObject()->AddComponent<CanvasGroup>();
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->pressedColor = kButtonPressed;
    return button;
}

Button* SwitchButton(const std::string& name, Transform* parent, Vec2 size, Vec2 offset,
                     std::shared_ptr<Sprite> onLook, std::shared_ptr<Sprite> offLook, OnOffSwitch& looks) {
    // The on look is simply the round button's icon, which is why it is found as "Icon" below.
    Button* button = RoundButton(name, parent, {0.5f, 0.5f}, size, offset, std::move(onLook));
    looks.on = button->transform()->Find("Icon")->gameObject();
    // Same anchor and size as the icon in RoundButton, so the two looks cover each other; change
    // them together.
    RectTransform* offRect =
        UiBuilder::CreateAnchored("Off", button->transform(), {0.5f, 0.55f}, size * 0.5f);
    FittedPicture(offRect, std::move(offLook));
    looks.off = offRect->gameObject();
    // Both looks exist and are active by now, so this is what hides the off look.
    looks.Show(true);
    return button;
}

// An unset button adds nothing to clicks, so the vector's size need not match the number of calls.
void BindClick(std::vector<Subscription>& clicks, const Ref<Button>& button, std::function<void()> action) {
    if (button) clicks.push_back(button->onClick.Subscribe(std::move(action)));
}

Image* FittedPicture(RectTransform* rect, std::shared_ptr<Sprite> sprite, bool catchesTouches) {
    Image* image = UiBuilder::AddImage(rect, Color::White());
    image->sprite = std::move(sprite);
    image->preserveProportions = true;
    image->raycastTarget = catchesTouches;
    return image;
}

}  // namespace ff::MenuWidgets
