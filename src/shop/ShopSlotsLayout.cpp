/*
 * Lays out the equipment slots on three side panels parked off screen and writes each slot into
 * the manager it is given. Build makes the panels first, because the slots are parented to them.
 * Slots spread evenly down a panel, so the row count decides their spacing.
 */
#include "src/shop/ShopSlotsLayout.h"

#include <string>

#include "src/frame/UiBuilder.h"
#include "src/shop/ItemContainerLayout.h"

namespace ff::ShopSlotsLayout {

namespace {
constexpr float kReferenceWidth = 1280.0f;

RectTransform* Panel(const std::string& name, Transform* parent) {
    RectTransform* panel = UiBuilder::CreateStretched(name, parent);
    // Hidden: its right edge on the screen's left edge; each slide step moves both edges.
    panel->SetAnchors({-kPanelWidth / kReferenceWidth, 0.08f}, {0.0f, 0.84f});
    // Zero offsets keep the edges on the anchors, which makes 0 the hidden position that slides
    // start from.
    panel->SetOffsetMin({0.0f, 0.0f});
    panel->SetOffsetMax({0.0f, 0.0f});
    UiBuilder::AddImage(panel, Color::FromHex("#3b2a1e"))->raycastTarget = false;
    return panel;
}

// The height of the index-th of count slots down a panel.
Vec2 Row(int index, int count) {
    // Centres each slot in its share: three slots give about 0.83, 0.5 and 0.17, two give 0.75 and
    // 0.25.
    return {0.5f, 1.0f - (static_cast<float>(index) + 0.5f) / static_cast<float>(count)};
}
}  // namespace

std::array<GameObject*, 3> Build(ShopManager& manager, Transform* parent) {
    RectTransform* weapons = Panel("WeaponUI", parent);
    RectTransform* armors = Panel("ArmorUI", parent);
    RectTransform* skills = Panel("SkillUI", parent);
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        manager.weaponContainers[i] =
            ItemContainerLayout::BuildWeaponSlot("WeaponSlot" + number, weapons->transform(), Row(i, 3), {});
        manager.skillContainers[i] =
            ItemContainerLayout::BuildSkillSlot("SkillSlot" + number, skills->transform(), Row(i, 3), {});
    }
    manager.helmetContainer =
        ItemContainerLayout::BuildArmorSlot("HelmetSlot", armors->transform(), Row(0, 2), {});
    manager.armorContainer =
        ItemContainerLayout::BuildArmorSlot("ArmorSlot", armors->transform(), Row(1, 2), {});
    return {weapons->gameObject(), armors->gameObject(), skills->gameObject()};
}

}  // namespace ff::ShopSlotsLayout
