/*
 * Assembles the equipment slots out of UI objects and points each slot component at the parts it
 * later shows, hides or fills. A template builds the frame, item picture and remove button for any
 * slot type; the public builders choose the type and add its extras. Those changeable parts are
 * created switched off, so a new slot shows its bare frame.
 */
#include "src/shop/ItemContainerLayout.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Button.h"
#include "src/frame/NonDrawableGraphic.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/MenuWidgets.h"
#include "src/shop/AmmoBarFill.h"

namespace ff::ItemContainerLayout {

namespace {
constexpr Vec2 kRemoveSize{48, 48};
constexpr Vec2 kBadgeSize{56, 40};

Image* Picture(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, const std::string& art,
               Vec2 offset = {}) {
    Image* image = MenuWidgets::FittedPicture(UiBuilder::CreateAnchored(name, parent, anchor, size, offset),
                                              MenuWidgets::Art(art));
    // Pictures take no raycasts, so the one on the remove button leaves the press to the graphic
    // behind it.
    image->raycastTarget = false;
    return image;
}

// The frame, the item's picture (hidden) and the remove button in the top right corner inside
// its own frame object (hidden).
template <class Slot>
Slot* BuildFrame(const std::string& name, Transform* parent, Vec2 anchor, Vec2 offset, Vec2 pictureSize) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, parent, anchor, kSlotSize, offset);
    MenuWidgets::FittedPicture(rect, MenuWidgets::Art("shop/slots/slot_frame.svg"), true);
    auto* slot = rect->gameObject()->AddComponent<Slot>();
    // This art only fills the hidden image until the slot sets the picture of a real item.
    Image* item = Picture("ItemImage", rect->transform(), {0.5f, 0.55f}, pictureSize, "hud/projectile_default.svg");
    item->gameObject()->SetActive(false);
    slot->itemImage = item;

    // The button needs this parent of its own: ItemContainer shows and hides the button's parent,
    // and without the frame object that would switch off the whole slot.
    RectTransform* frame =
        UiBuilder::CreateAnchored("RemoveFrame", rect->transform(), {1.0f, 1.0f}, kRemoveSize, {-6, -6});
    RectTransform* button = UiBuilder::CreateStretched("RemoveBtn", frame->transform());
    // Gives the button something to receive presses over its whole area, as its picture ignores
    // them.
    button->gameObject()->AddComponent<NonDrawableGraphic>();
    slot->removeBtn = button->gameObject()->AddComponent<Button>();
    Picture("Picture", button->transform(), {0.5f, 0.5f}, kRemoveSize, "shop/slots/remove_button.svg");
    frame->gameObject()->SetActive(false);
    return slot;
}

}  // namespace

// Appends to both lists in step and does not clear them. Given empty lists, the bar with three
// segments and its fill are both at index 2.
void AddAmmoBars(Transform* parent, Vec2 offset, std::vector<Ref<GameObject>>& bars, std::vector<Ref<Image>>& fills) {
    for (int segments = AmmoBarFill::kMinSegments; segments <= AmmoBarFill::kMaxSegments; ++segments) {
        RectTransform* bar = UiBuilder::CreateAnchored("AmmoBar" + std::to_string(segments), parent, {0.5f, 0.0f},
                                                       kGaugeSize, offset);
        UiBuilder::AddImage(bar, Color::FromHex("#2b2118"))->raycastTarget = false;
        Image* fill = Picture("Fill", bar->transform(), {0.5f, 0.5f}, kGaugeSize, "hud/gauge_fill.svg");
        // Fill and segment frame both give up their own proportions, so they stretch over the same
        // 104 by 16 units and their edges meet.
        fill->preserveProportions = false;
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        // Starts empty; at 0.5 the fill would cover 52 of the 104 units.
        fill->fillAmount = 0.0f;
        // Created after the fill, as later siblings are drawn on top and the segment lines must
        // stay visible over it.
        Picture("Frame", bar->transform(), {0.5f, 0.5f}, kGaugeSize,
                "hud/gauge_frame_" + std::to_string(segments) + ".svg")
            ->preserveProportions = false;
        bar->gameObject()->SetActive(false);
        bars.emplace_back(bar->gameObject());
        fills.emplace_back(fill);
    }
}

WeaponContainer* BuildWeaponSlot(const std::string& name, Transform* parent, Vec2 anchor, Vec2 offset) {
    ObjectRegistry::BuildScope scope;
    auto* slot = BuildFrame<WeaponContainer>(name, parent, anchor, offset, {92, 46});
    // The name is the one BuildFrame gives the remove button's picture; change both together.
    slot->removeBtnImage = slot->removeBtn->transform()->Find("Picture")->gameObject();
    // Raises the bars 18 units from the bottom centre of the slot.
    AddAmmoBars(slot->transform(), {0, 18}, slot->ammoBars, slot->ammoFills);
    return slot;
}

ArmorContainer* BuildArmorSlot(const std::string& name, Transform* parent, Vec2 anchor, Vec2 offset) {
    ObjectRegistry::BuildScope scope;
    return BuildFrame<ArmorContainer>(name, parent, anchor, offset, {88, 88});
}

SkillContainer* BuildSkillSlot(const std::string& name, Transform* parent, Vec2 anchor, Vec2 offset) {
    ObjectRegistry::BuildScope scope;
    auto* slot = BuildFrame<SkillContainer>(name, parent, anchor, offset, {84, 84});
    // Anchored to the bottom right corner and moved 8 units inwards on both axes.
    Image* badge = Picture("ManaBadge", slot->transform(), {1.0f, 0.0f}, kBadgeSize, "shop/slots/mana_badge.svg",
                           {-8, 8});
    // A child of the badge, so switching the badge through manaParent takes the number with it.
    RectTransform* cost = UiBuilder::CreateAnchored("ManaCost", badge->transform(), {0.6f, 0.5f}, {32, 34});
    Text* text = UiBuilder::AddText(cost, "0", 24);
    text->outlineWidth = 2;
    text->raycastTarget = false;
    slot->manaCostText = text;
    slot->manaParent = badge->gameObject();
    badge->gameObject()->SetActive(false);
    return slot;
}

}  // namespace ff::ItemContainerLayout
