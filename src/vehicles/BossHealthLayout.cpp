/*
 * Builds the boss bar from the outside in: a stretched holder carrying the BossHealthUI, a panel
 * with its backdrop and layout row, and a fixed set of heart slots inside it. The panel and the
 * hearts start inactive; BossHealthUI activates as many hearts as a boss needs and opens the
 * panel. The two are tied by the background reference and the heartAnims list, whose order is the
 * display order.
 */
#include "src/vehicles/BossHealthLayout.h"

#include "engine/anim/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "src/frame/UiBuilder.h"
#include "src/vehicles/BossHealthUI.h"

namespace ff {

namespace {
constexpr Vec2 kHeartSize{46, 40};
constexpr Vec2 kPanelOffset{0, -118};  // under the header's stage bar and level label

std::shared_ptr<Sprite> Art(const char* file) {
    return Sprite::Load(std::string(BossHealthLayout::kArtFolder) + file, Sprite::kAuthoredPixelsPerUnit,
                        {0.5f, 0.5f}, 1.0f);
}

void AddPicture(const char* name, Transform* parent, const char* file) {
    Image* image = UiBuilder::AddImage(UiBuilder::CreateStretched(name, parent), Color::White());
    image->sprite = Art(file);
    image->raycastTarget = false;
}

Animator* BuildHeart(Transform* row, const std::shared_ptr<const AnimatorController>& controller) {
    RectTransform* heart = UiBuilder::CreateAnchored("Heart", row, {0.5f, 0.5f}, kHeartSize);
    heart->gameObject()->AddComponent<CanvasGroup>();
    AddPicture("Slot", heart->transform(), "heart_slot.svg");
    AddPicture("Left", heart->transform(), "heart_left.svg");
    AddPicture("Right", heart->transform(), "heart_right.svg");
    heart->gameObject()->SetActive(false);
    // A heart without a controller leaves a null entry in heartAnims. BossHealthUI reaches a
    // heart's object through its animator, so such a slot stays hidden and plays nothing.
    return controller ? heart->gameObject()->AddComponent<Animator>(controller) : nullptr;
}
}  // namespace

BossHealthUI* BossHealthLayout::Build(Transform* hudRoot) {
    // The bar lives on an object that stays active, so it is reachable before its panel opens.
    RectTransform* holder = UiBuilder::CreateStretched("BossHealthUI", hudRoot);
    // The height holds one heart plus the row's padding above and below: 40 + 8 + 8 = 56. The
    // width is only a start, since the size fitter below takes it over: four hearts need 4 * 46 +
    // 3 * 4 + 24 = 220.
    RectTransform* panel = UiBuilder::CreateAnchored("BossHealth", holder->transform(), {0.5f, 1.0f},
                                                     {kHeartSize.x + 24, kHeartSize.y + 16}, kPanelOffset);
    // With the pivot on the top edge, the offset measures down to the panel's top and a wider row
    // grows equally to both sides.
    panel->SetPivot({0.5f, 1.0f});
    Image* back = UiBuilder::AddImage(panel, Color::White());
    back->sprite = Art("boss_bar.svg");
    back->raycastTarget = false;
    panel->gameObject()->AddComponent<CanvasGroup>();
    auto* row = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->padding = {12, 12, 8, 8};
    row->spacing = 4;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    panel->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;

    auto* bar = holder->gameObject()->AddComponent<BossHealthUI>();
    bar->background = panel->gameObject();
    const std::shared_ptr<const AnimatorController> controller = AnimatorController::LoadFile(kHeartAnimator);
    for (int i = 0; i < kHeartSlots; ++i) bar->heartAnims.emplace_back(BuildHeart(panel->transform(), controller));
    panel->gameObject()->SetActive(false);
    return bar;
}

}  // namespace ff
