/*
 * Builds the object trees of three item popups under a canvas and hands each popup component the
 * pictures and texts it fills later. The shared template lays out the frame, the item picture and
 * the description and sets them on the component type it is given. The weapon's builder then hangs
 * two more pictures in the picture frame, which the template gives back through an out parameter.
 */
#include "src/shop/DescriptionPopupLayout.h"

#include <string>

#include "engine/core/ObjectRegistry.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/PopupFrame.h"

namespace ff::DescriptionPopupLayout {

namespace {
constexpr Vec2 kPanelSize{820, 470};
constexpr Vec2 kPictureFrame{300, 300};
constexpr Vec2 kTextPanel{420, 300};
constexpr float kRowY = -30.0f;

// An empty art path leaves the image without a sprite, for pictures that depend on the item shown.
// It takes no raycasts, so it cannot catch a press meant for something behind it.
Image* Picture(const std::string& name, Transform* parent, Vec2 size, Vec2 offset, const std::string& art) {
    Image* image = MenuWidgets::FittedPicture(UiBuilder::CreateAnchored(name, parent, {0.5f, 0.5f}, size, offset),
                                              art.empty() ? nullptr : MenuWidgets::Art(art));
    image->raycastTarget = false;
    return image;
}

Text* Caption(RectTransform* rect, int size, TextAnchor alignment) {
    Text* text = UiBuilder::AddText(rect, "", size, alignment);
    text->outlineWidth = 2;
    text->raycastTarget = false;
    text->fontSizeMax = size;
    // The smallest size is half the asked one, so the description's 30 may go down to 15 for a
    // long text.
    text->fontSizeMin = size / 2;
    return text;
}

// The frame, the picture and the texts every description popup has; the picture frame is
// returned for the weapon's extra pictures.
template <class Popup>
Popup* Build(const std::string& name, Transform* canvas, Transform** pictureFrame) {
    ObjectRegistry::BuildScope scope;
    const PopupFrame::Frame frame = PopupFrame::Build(name, canvas, kPanelSize, "");
    auto* popup = frame.root->gameObject()->AddComponent<Popup>();
    PopupFrame::Attach(*popup, frame);
    popup->title = frame.title;
    // Caps the title at the size the frame gave it, so a short item name is not enlarged past it.
    frame.title->fontSizeMax = frame.title->fontSize;
    Transform* panel = frame.panel->transform();

    // Offsets count from the panel's centre: -410 + 40 + 150 = -220, so the frame spans -370 to
    // -70. The text panel's centre is 410 - 40 - 210 = 160, spanning -50 to 370. That leaves 20
    // units between them, which a wider frame or text panel would eat up.
    Image* box = Picture("PictureFrame", panel, kPictureFrame, {-kPanelSize.x / 2 + 40 + kPictureFrame.x / 2, kRowY},
                         "shop/description/picture_frame.svg");
    popup->itemImage = Picture("ItemImage", box->transform(), {220, 220}, {0, 16}, "");
    Image* text = Picture("TextPanel", panel, kTextPanel, {kPanelSize.x / 2 - 40 - kTextPanel.x / 2, kRowY},
                          "shop/description/text_panel.svg");
    RectTransform* body = UiBuilder::CreateStretched("Description", text->transform());
    body->SetOffsetMin({24, 24});
    body->SetOffsetMax({-24, -24});
    popup->description = Caption(body, 30, TextAnchor::UpperLeft);
    if (pictureFrame) *pictureFrame = box->transform();
    return popup;
}
}  // namespace

WeaponPopupDescription* BuildWeaponDescription(Transform* canvas) {
    // The scope inside Build ends when Build returns, so this one is needed to cover the two
    // pictures added afterwards.
    ObjectRegistry::BuildScope scope;
    Transform* box = nullptr;
    auto* popup = Build<WeaponPopupDescription>("WeaponDescription", canvas, &box);
    // Same size and offset as the shared item picture, so both lie on the same spot.
    popup->secondaryItemImage = Picture("SecondaryImage", box, {220, 220}, {0, 16}, "");
    popup->projectileImage = Picture("ProjectileImage", box, {120, 60}, {0, -96}, "hud/projectile_default.svg");
    return popup;
}

ArmorDescriptionPopup* BuildArmorDescription(Transform* canvas) {
    return Build<ArmorDescriptionPopup>("ArmorDescription", canvas, nullptr);
}

SkillDescriptionPopup* BuildSkillDescription(Transform* canvas) {
    return Build<SkillDescriptionPopup>("SkillDescription", canvas, nullptr);
}

}  // namespace ff::DescriptionPopupLayout
