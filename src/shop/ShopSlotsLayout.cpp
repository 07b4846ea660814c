#include "src/shop/ShopSlotsLayout.h"

#include <string>

#include "engine/core/ObjectRegistry.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/MenuWidgets.h"
#include "src/shop/AmmoBarFill.h"

namespace ff::ShopSlotsLayout {

namespace {
constexpr Vec2 kSlotSize{180, 150};
constexpr Vec2 kGaugeSize{150, 22};
constexpr float kReferenceWidth = 1280.0f;

Image* Picture(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, const std::string& art,
               Vec2 offset = {}) {
    Image* image = UiBuilder::AddImage(UiBuilder::CreateAnchored(name, parent, anchor, size, offset), Color::White());
    if (!art.empty()) image->sprite = MenuWidgets::Art(art);
    image->raycastTarget = false;
    return image;
}

RectTransform* Panel(const std::string& name, Transform* parent) {
    RectTransform* panel = UiBuilder::CreateStretched(name, parent);
    // Hidden: its right edge on the screen's left edge; each slide step moves both edges.
    panel->SetAnchors({-kPanelWidth / kReferenceWidth, 0.08f}, {0.0f, 0.84f});
    panel->SetOffsetMin({0.0f, 0.0f});
    panel->SetOffsetMax({0.0f, 0.0f});
    UiBuilder::AddImage(panel, Color::FromHex("#3b2a1e"))->raycastTarget = false;
    return panel;
}

// The frame, the item picture and the remove button whose parent shows while the slot is filled.
template <class Slot>
Slot* BuildSlot(const std::string& name, Transform* panel, float y) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, panel, {0.5f, y}, kSlotSize);
    Image* frame = UiBuilder::AddImage(rect, Color::White());
    frame->sprite = MenuWidgets::Art("shop/slot_frame.svg");
    frame->raycastTarget = false;
    auto* slot = rect->gameObject()->AddComponent<Slot>();
    Image* picture = Picture("Item", rect->transform(), {0.5f, 0.58f}, {120, 70}, "");
    picture->gameObject()->SetActive(false);
    slot->itemImage = picture;
    RectTransform* filled = UiBuilder::CreateStretched("Filled", rect->transform());
    slot->removeBtn = MenuWidgets::RoundButton("RemoveBtn", filled->transform(), {1.0f, 1.0f}, {46, 46}, {-16, -16},
                                               MenuWidgets::Art("endpanel/close_button.svg"));
    filled->gameObject()->SetActive(false);
    return slot;
}

void AddAmmoBars(WeaponContainer& slot) {
    Transform* root = slot.transform();
    for (int segments = AmmoBarFill::kMinSegments; segments <= AmmoBarFill::kMaxSegments; ++segments) {
        RectTransform* gauge = UiBuilder::CreateAnchored("Gauge" + std::to_string(segments), root, {0.5f, 0.0f},
                                                         kGaugeSize, {0, 22});
        UiBuilder::AddImage(gauge, Color::FromHex("#2b2118"))->raycastTarget = false;
        Image* fill = Picture("Fill", gauge->transform(), {0.5f, 0.5f}, kGaugeSize, "hud/gauge_fill.svg");
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillAmount = 0.0f;
        Picture("Frame", gauge->transform(), {0.5f, 0.5f}, kGaugeSize,
                "hud/gauge_frame_" + std::to_string(segments) + ".svg");
        gauge->gameObject()->SetActive(false);
        slot.ammoBars.emplace_back(gauge->gameObject());
        slot.ammoFills.emplace_back(fill);
    }
    slot.removeBtnImage = slot.removeBtn->gameObject();
}
}  // namespace

std::array<GameObject*, 3> Build(ShopManager& manager, Transform* parent) {
    ObjectRegistry::BuildScope scope;
    RectTransform* weapons = Panel("WeaponUI", parent);
    for (int i = 0; i < 3; ++i) {
        auto* slot = BuildSlot<WeaponContainer>("WeaponSlot" + std::to_string(i + 1), weapons->transform(),
                                                0.82f - 0.32f * static_cast<float>(i));
        AddAmmoBars(*slot);
        manager.weaponContainers[i] = slot;
    }
    RectTransform* armors = Panel("ArmorUI", parent);
    manager.helmetContainer = BuildSlot<ArmorContainer>("HelmetSlot", armors->transform(), 0.7f);
    manager.armorContainer = BuildSlot<ArmorContainer>("ArmorSlot", armors->transform(), 0.32f);
    RectTransform* skills = Panel("SkillUI", parent);
    for (int i = 0; i < 3; ++i) {
        auto* slot = BuildSlot<SkillContainer>("SkillSlot" + std::to_string(i + 1), skills->transform(),
                                               0.82f - 0.32f * static_cast<float>(i));
        Text* cost = UiBuilder::AddText(
            UiBuilder::CreateAnchored("ManaCost", slot->transform(), {0.5f, 0.0f}, {100, 34}, {0, 24}), "", 26);
        cost->raycastTarget = false;
        cost->gameObject()->SetActive(false);
        slot->manaCostText = cost;
        slot->manaParent = cost->gameObject();
        manager.skillContainers[i] = slot;
    }
    return {weapons->gameObject(), armors->gameObject(), skills->gameObject()};
}

}  // namespace ff::ShopSlotsLayout
