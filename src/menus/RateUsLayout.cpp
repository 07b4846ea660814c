/*
 * Builds the panel's object tree under the canvas and hands its pieces to the controller. The root
 * stays active and carries the controller, while the overlay and the box are switched off and the
 * figure is merely transparent, matching how OpenPanel brings each of them back. The figure is
 * assembled from a table of parts placed around its middle.
 */
#include "src/menus/RateUsLayout.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/MenuWidgets.h"

namespace ff {

namespace {
struct FigurePart {
    const char* file;
    Vec2 offset;  // canvas units from the figure's middle
    Vec2 size;
    float angle;  // degrees
};

// The gunner standing with the launcher on its shoulder, from the battle figure's parts.
constexpr FigurePart kParts[] = {
    {"player/leg.svg", {-22, -95}, {50, 110}, 0.0f},  {"player/leg.svg", {22, -95}, {50, 110}, 0.0f},
    {"player/torso.svg", {0, -10}, {110, 120}, 0.0f}, {"player/arm.svg", {40, 0}, {44, 100}, 60.0f},
    {"player/head.svg", {4, 85}, {100, 100}, 0.0f},
};

// Places one picture by its offset from the parent's middle and turns it there; the body parts and
// the weapon both go through here, so they share one coordinate system.
Image* Part(Transform* parent, const std::string& name, const std::string& file, Vec2 offset, Vec2 size,
            float angle) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, parent, {0.5f, 0.5f}, size, offset);
    rect->transform()->SetLocalRotation(angle);
    return MenuWidgets::FittedPicture(rect, MenuWidgets::Art(file));
}
}  // namespace

RateUsController* RateUsLayout::Build(Transform* canvas) {
    RectTransform* root = UiBuilder::CreateStretched("RateUs", canvas);
    // The controller sits on the root, not on the box, because its tweens run on its own object
    // and the box is inactive while closed.
    auto* rate = root->gameObject()->AddComponent<RateUsController>();
    RectTransform* overlayRect = UiBuilder::CreateStretched("RateUsOverlay", root->transform());
    UiBuilder::AddImage(overlayRect, Color{0.0f, 0.0f, 0.0f, 0.6f});  // takes the map's touches
    rate->overlay = overlayRect->gameObject()->AddComponent<CanvasGroup>();
    // Left active, the overlay would go on taking the map's touches while the panel is closed.
    overlayRect->gameObject()->SetActive(false);

    RectTransform* figure =
        UiBuilder::CreateAnchored("Silhouette", root->transform(), {0.5f, 0.5f}, {240, 320}, {-330, -20});
    for (size_t index = 0; index < std::size(kParts); ++index) {
        const FigurePart& part = kParts[index];
        rate->bodyparts.push_back(Part(figure->transform(), "Part" + std::to_string(index), part.file,
                                       part.offset, part.size, part.angle));
        // Hidden by colour instead of by deactivation, since FadeFigure changes nothing but the
        // colour of each part.
        rate->bodyparts.back()->color = Color::Clear();
    }
    rate->weapon =
        Part(figure->transform(), "Weapon", "player/launcher_bazooka.svg", {30, 40}, {220, 70}, 0.0f);
    rate->weapon->color = Color::Clear();  // the silhouette fades in with the panel

    // With centred rects the box covers -140 to 420 across, and the figure at -330, 240 wide,
    // covers -450 to -210, so 70 units stay free between them.
    RectTransform* box =
        UiBuilder::CreateAnchored("RateUsPanel", root->transform(), {0.5f, 0.5f}, {560, 380}, {140, 0});
    MenuWidgets::FittedPicture(box, MenuWidgets::Art("endpanel/popup_box.svg"), true);
    box->gameObject()->AddComponent<CanvasGroup>();
    Text* question =
        UiBuilder::AddText(UiBuilder::CreateAnchored("Question", box->transform(), {0.5f, 0.68f}, {460, 150}),
                           {"RATE_QUESTION", "Enjoying Fortfall?\nRate us on the store!"}, 36);
    question->raycastTarget = false;
    // The two buttons mirror each other: anchors 0.15 and 0.85 lie 84 and 476 units across the
    // 560-unit box.
    rate->yesBtn =
        MenuWidgets::CaptionButton(kYesButtonName, box->transform(), {0.15f, 0.18f}, {200, 80},
                                   "endpanel/button_green.svg", "hud/star.svg", {"RATE_RATE", "Rate"}, 34);
    rate->cancelBtn =
        MenuWidgets::CaptionButton(kCancelButtonName, box->transform(), {0.85f, 0.18f}, {200, 80},
                                   "endpanel/button_grey.svg", "", {"RATE_LATER", "Later"}, 34);
    // The controller moves the whole box, so the question and the buttons open and close with it.
    rate->background = box->gameObject();
    box->gameObject()->SetActive(false);
    return rate;
}

}  // namespace ff
