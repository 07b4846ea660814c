/*
 * Gathers the components of the shop's interface elements into maps keyed by ShopUiElement, then
 * animates or switches whatever those maps hold. Awake fills the maps and Start records the sign's
 * resting place, so both must have run before the sign or a panel is moved. An element that was
 * not registered is skipped. Movement runs through delayed tweens whose delays make buttons, sign
 * and inventory follow one another. The item menus are switched through their canvases, and the
 * sorting order doubles as the record of which menu is shown.
 */
#include "src/shop/ShopTransitions.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/time/Tween.h"
#include "src/menus/UIEffects.h"
#include "src/shop/RectTransformEdges.h"

namespace ff {

namespace {
constexpr float kSignRiseDelay = 0.4f;
constexpr float kSignMoveSeconds = 0.2f;
constexpr float kSignStretch = 1.25f;
constexpr float kSignStretchSeconds = 0.15f;
constexpr float kAdsPopSeconds = 0.3f;
constexpr Vec2 kAdsPopStart{0.3f, 0.3f};

// A main button is moved through the object that holds it. A button without a parent stands for
// itself, and an unset reference gives null, which Register ignores.
GameObject* ParentObject(const Ref<Button>& button) {
    if (!button) return nullptr;
    Transform* parent = button->transform()->parent();
    return parent ? parent->gameObject() : button->gameObject();
}

// An integer slide: every step gets the whole number the value has reached.
void TweenInteger(GameObject* owner, int from, int to, float seconds, float delay,
                  std::function<void(int)> step, std::function<void()> onEnd) {
    // The running value is shared by both closures, which keep it alive after this function has
    // returned.
    auto value = std::make_shared<float>(static_cast<float>(from));
    Tween tween = Tweens::To(
        owner, [value] { return *value; },
        [value, step](float next) {
            *value = next;
            // The cast drops the fraction, so 117.9 reaches the step as 117, while the tween
            // itself goes on from the exact value.
            step(static_cast<int>(next));
        },
        static_cast<float>(to), seconds);
    tween.SetDelay(delay);
    if (onEnd) tween.OnComplete(std::move(onEnd));
}
}  // namespace

void ShopTransitions::Awake() {
    Singleton<ShopTransitions>::Awake();
    RegisterElements();
}

// Stores only the components the object really has, so a later lookup for a missing kind gives
// null and its caller skips that part.
void ShopTransitions::Register(ShopUiElement id, GameObject* object) {
    if (!object) return;
    if (auto* rect = object->GetComponent<RectTransform>()) rects[id] = rect;
    if (auto* canvas = object->GetComponent<Canvas>()) canvases[id] = canvas;
    if (auto* group = object->GetComponent<CanvasGroup>()) canvasGroups[id] = group;
    if (auto* scroll = object->GetComponent<ScrollRect>()) scrollRects[id] = scroll;
}

void ShopTransitions::RegisterElements() {
    Register(ShopUiElement::ShopCanvas, gameObject());
    if (adsBtn) {
        // The screen-space canvas has no field of its own; it is found as the grandparent of the
        // ads button, and stays unregistered if that button is unset.
        Transform* parent = adsBtn->transform()->parent();
        Transform* canvas = parent ? parent->parent() : nullptr;
        if (canvas) Register(ShopUiElement::ScreenSpaceCanvas, canvas->gameObject());
    }
    Register(ShopUiElement::InventoryMenu, inventoryMenu.Get());
    Register(ShopUiElement::WeaponsBtn, ParentObject(weaponsBtn));
    Register(ShopUiElement::ArmorsBtn, ParentObject(armorsBtn));
    Register(ShopUiElement::SkillsBtn, ParentObject(skillsBtn));
    Register(ShopUiElement::CoinsBtn, ParentObject(coinsBtn));
    if (adsBtn) Register(ShopUiElement::AdsBtn, adsBtn->gameObject());
    for (int i = 0; i < 3; ++i) {
        // The ids are computed by adding i to the first of each group, so the enum must keep each
        // group consecutive: menus 9 to 11, unlock hints 12 to 14, side panels 15 to 17, in the
        // same order as the arrays.
        Register(static_cast<ShopUiElement>(static_cast<int>(ShopUiElement::WeaponsMenu) + i),
                 menus[i].Get());
        Register(static_cast<ShopUiElement>(static_cast<int>(ShopUiElement::HintUnlock1) + i),
                 hintRescueMage[i].Get());
        Register(static_cast<ShopUiElement>(static_cast<int>(ShopUiElement::WeaponUI) + i),
                 playerUIs[i].Get());
    }
    // Every item menu starts switched off. This has to follow the registration above, since
    // SetMenuEnabled finds its canvas and scroll area through the maps.
    for (ShopUiElement menu :
         {ShopUiElement::WeaponsMenu, ShopUiElement::ArmorsMenu, ShopUiElement::SkillsMenu})
        SetMenuEnabled(menu, false);
}

void ShopTransitions::Start() {
    // Cached before PlaceAdsButton, which needs the camera to project the sign.
    mainCamera = Camera::main();
    PlaceAdsButton();
}

// Moving the parent takes along whatever else hangs under it; a sign without a parent is moved
// itself.
Transform* ShopTransitions::SignCarrier() const {
    if (!shopSign) return nullptr;
    Transform* parent = shopSign->transform()->parent();
    return parent ? parent : shopSign->transform();
}

// Shrinks the button as the screen gets wider: 16:9 gives 1.125 and 4:3 gives 1.5. Without a
// camera 16:9 is assumed.
Vec2 ShopTransitions::AdsButtonScale() const {
    const float aspect = mainCamera ? mainCamera->aspect() : 16.0f / 9.0f;
    return {2.0f / aspect, 2.0f / aspect};
}

void ShopTransitions::PlaceAdsButton() {
    Transform* carrier = SignCarrier();
    // Recorded ahead of the early return below, because OpenButtons and CloseButtons need the
    // height even when there is no ads button to place. It must be read before anything has moved
    // the sign.
    if (carrier) signHomePosition = carrier->position();
    if (!adsBtn || !mainCamera || !shopSign) return;
    // The button sits on the sign whatever the screen's shape.
    Transform* parent = adsBtn->transform()->parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    Affine2 toScreen;
    if (!parentRect || !canvas || !canvas->WorldToScreen(toScreen)) return;
    const Vec2 screen = mainCamera->WorldToScreenPoint(shopSign->transform()->position());
    // The product maps the parent's local space to the screen, so its inverse takes the sign's
    // screen point back into the space where the button is positioned.
    const Vec2 local = (toScreen * parent->localToWorld()).Inverse().Apply(screen);
    if (auto* rect = adsBtn->GetComponent<RectTransform>()) rect->SetAnchoredPosition(local);
    adsBtn->transform()->SetLocalScale(AdsButtonScale());
}

// With no registered rect nothing starts and onComplete is not called, so a caller must not rely
// on it for an unregistered element. CloseTransition behaves the same way.
void ShopTransitions::OpenTransition(ShopUiElement id, int speed, float delay, Action onComplete,
                                     std::optional<Vec2> scale, bool independentUpdate) {
    RectTransform* rect = RectOf(id);
    if (!rect) return;
    UIEffects::CanvasOpenTransition(rect, GroupOf(id), CanvasOf(id), speed, std::move(onComplete), scale,
                                    delay, independentUpdate);
}

void ShopTransitions::CloseTransition(ShopUiElement id, int speed, float delay, Action onComplete,
                                      std::optional<Vec2> scale, bool independentUpdate) {
    RectTransform* rect = RectOf(id);
    if (!rect) return;
    UIEffects::CanvasCloseTransition(rect, GroupOf(id), CanvasOf(id), speed, std::move(onComplete), scale,
                                     delay, independentUpdate);
}

void ShopTransitions::OpenButton(ShopUiElement id, float delay, Action onComplete) {
    RectTransform* rect = RectOf(id);
    if (!rect) return;
    Transform* moved = rect->transform();
    // Stops what still runs on this object, otherwise an earlier CloseButton slide would go on
    // pulling x the other way.
    Tweens::Kill(rect->gameObject());
    moved->SetLocalScale(kOpeningButtonScale);
    Tweens::Scale(moved, kNormalScale, kButtonSeconds).SetDelay(delay).SetEase(Ease::OutBack);
    // Only x is driven, and y is read afresh at each step, so the button keeps its row. The target
    // 0 is its place in the parent.
    Tween slide = Tweens::To(
        rect->gameObject(), [moved] { return moved->localPosition().x; },
        [moved](float x) {
            moved->SetLocalPosition({x, moved->localPosition().y});
        },
        0.0f, kButtonSeconds);
    slide.SetDelay(delay);
    // The callback hangs on the slide, not on the scaling; both have the same delay and length.
    if (onComplete) slide.OnComplete(std::move(onComplete));
}

void ShopTransitions::CloseButton(ShopUiElement id, float delay) {
    RectTransform* rect = RectOf(id);
    if (!rect) return;
    Transform* moved = rect->transform();
    Tweens::Kill(rect->gameObject());
    moved->SetLocalScale(kNormalScale);
    // The mirror of OpenButton: shrinks to half size while x runs to 533.
    Tweens::Scale(moved, kClosedButtonScale, kButtonSeconds).SetDelay(delay).SetEase(Ease::OutBack);
    Tweens::To(
        rect->gameObject(), [moved] { return moved->localPosition().x; },
        [moved](float x) {
            moved->SetLocalPosition({x, moved->localPosition().y});
        },
        kButtonAwayX, kButtonSeconds)
        .SetDelay(delay);
}

// The buttons come in one by one, 0.1 s apart, the last settling at 1.1 + 0.3 = 1.4 s. With the
// sign included, it rises from 0.4 to 0.6 s, its height returns to 1 by 0.75 s, and the ads button
// pops up by 1.05 s.
void ShopTransitions::OpenButtons(bool withSign) {
    OpenButton(ShopUiElement::CoinsBtn, 0.8f);
    OpenButton(ShopUiElement::WeaponsBtn, 0.9f);
    OpenButton(ShopUiElement::ArmorsBtn, 1.0f);
    OpenButton(ShopUiElement::SkillsBtn, 1.1f);
    Transform* carrier = SignCarrier();
    if (!withSign || !carrier) return;
    // The callbacks run long after this method has returned, so they hold Refs and test them again
    // before use.
    Ref<Transform> sign = carrier;
    Ref<Button> ads = adsBtn;
    const Vec2 adsScale = AdsButtonScale();
    Tweens::MoveY(carrier, signHomePosition.y, kSignMoveSeconds)
        .SetDelay(kSignRiseDelay)
        .OnComplete([sign, ads, adsScale] {
            if (!sign) return;
            Tweens::To(
                sign->gameObject(), [sign] { return sign ? sign->localScale().y : 1.0f; },
                [sign](float y) {
                    if (sign) sign->SetLocalScale({sign->localScale().x, y});
                },
                1.0f, kSignStretchSeconds)
                .OnComplete([ads, adsScale] {
                    if (!ads) return;
                    // Activated only once the sign is back at its resting height and shape, since
                    // the button's position was worked out for that place.
                    ads->gameObject()->SetActive(true);
                    Tweens::Kill(ads->gameObject());
                    ads->transform()->SetLocalScale(kAdsPopStart);
                    Tweens::Scale(ads->transform(), adsScale, kAdsPopSeconds).SetEase(Ease::OutBack);
                });
        });
}

// Leaves in the reverse order of OpenButtons, the last button being gone at 0.2 + 0.3 = 0.5 s.
void ShopTransitions::CloseButtons() {
    CloseButton(ShopUiElement::SkillsBtn, 0.05f);
    CloseButton(ShopUiElement::ArmorsBtn, 0.1f);
    CloseButton(ShopUiElement::WeaponsBtn, 0.15f);
    CloseButton(ShopUiElement::CoinsBtn, 0.2f);
    Transform* carrier = SignCarrier();
    if (!carrier) return;
    // Switched off at once, because its position is set in Start and would not follow the sinking
    // sign.
    if (adsBtn) adsBtn->gameObject()->SetActive(false);
    Ref<Transform> sign = carrier;
    // Measured from the home position rather than the current one, so repeated calls do not lower
    // the sign further each time.
    const float lowered = signHomePosition.y - kSignDip;
    Tweens::To(
        carrier->gameObject(), [sign] { return sign ? sign->localScale().y : 1.0f; },
        [sign](float y) {
            if (sign) sign->SetLocalScale({sign->localScale().x, y});
        },
        kSignStretch, kSignStretchSeconds)
        .OnComplete([sign, lowered] {
            // The drop waits for the stretch to 1.25 to finish, so the sign is down after 0.15 +
            // 0.2 = 0.35 s.
            if (sign) Tweens::MoveY(sign.Get(), lowered, kSignMoveSeconds);
        });
}

void ShopTransitions::SlideInventory(int to, float delay, Action onEnd) {
    Ref<RectTransform> panel = RectOf(ShopUiElement::InventoryMenu);
    if (!panel) return;
    // Read when the call is made, not when the delay ends, so a slide begins at the offset the
    // panel had at that moment.
    const int from = static_cast<int>(panel->offsetMin().y);
    TweenInteger(
        gameObject(), from, to, kInventorySlideSeconds, delay,
        [panel](int v) {
            if (!panel) return;
            // Top and bottom get opposite signs, which shifts the panel as a whole instead of
            // resizing it.
            RectTransformEdges::SetTop(panel.Get(), static_cast<float>(-v));
            RectTransformEdges::SetBottom(panel.Get(), static_cast<float>(v));
        },
        std::move(onEnd));
}

void ShopTransitions::OpenInventory() {
    // The 0.6 s delay lets the buttons of a CloseButtons call made at the same time clear the
    // screen first, as they need 0.5 s.
    SlideInventory(kInventoryOpenOffset, kInventoryOpenDelay, nullptr);
}

void ShopTransitions::CloseInventory() {
    // The menus are reset only at the end of the slide, so the shown one stays visible while the
    // panel leaves.
    SlideInventory(kInventoryClosedOffset, 0.0f, [this] { ResetMenus(); });
}

bool ShopTransitions::IsMenuOpen() const {
    RectTransform* panel = RectOf(ShopUiElement::InventoryMenu);
    // The offset runs between 1175 closed and 0 open, so a panel in mid-slide already counts as
    // open below 900, in either direction.
    return panel && panel->offsetMax().y < kInventoryOpenThreshold;
}

void ShopTransitions::SlideSidePanel(RectTransform* panel, int from, int to, float delay) {
    Ref<RectTransform> moved = panel;
    TweenInteger(
        gameObject(), from, to, kSidePanelSeconds, delay,
        [moved](int v) {
            if (!moved) return;
            RectTransformEdges::SetLeft(moved.Get(), static_cast<float>(v));
            RectTransformEdges::SetRight(moved.Get(), static_cast<float>(-v));
        },
        nullptr);
}

// An index outside 0 to 2 is ignored, as adding it to WeaponUI would give an id of another group
// or none. The slide starts from the hidden offset wherever the panel stands.
void ShopTransitions::ShowLeftScreenUI(int index, float delay) {
    if (index < 0 || index > 2) return;
    RectTransform* panel =
        RectOf(static_cast<ShopUiElement>(static_cast<int>(ShopUiElement::WeaponUI) + index));
    if (panel) SlideSidePanel(panel, kSidePanelHiddenOffset, kSidePanelShownOffset, delay);
}

void ShopTransitions::HideLeftScreenUI() {
    for (ShopUiElement id : {ShopUiElement::WeaponUI, ShopUiElement::ArmorUI, ShopUiElement::SkillUI}) {
        RectTransform* panel = RectOf(id);
        // An offset of 5 or less counts as hidden. The first panel further out is slid back from
        // where it stands, and the search ends there.
        if (!panel || panel->offsetMin().x <= 5.0f) continue;
        SlideSidePanel(panel, static_cast<int>(panel->offsetMin().x), kSidePanelHiddenOffset, 0.0f);
        return;
    }
}

// Switches the canvas and the scrolling, and leaves the object itself active.
void ShopTransitions::SetMenuEnabled(ShopUiElement id, bool on) {
    if (Canvas* canvas = CanvasOf(id)) canvas->SetEnabled(on);
    auto scroll = scrollRects.find(id);
    if (scroll != scrollRects.end() && scroll->second) scroll->second->SetEnabled(on);
}

void ShopTransitions::ShowMenu(ShopUiElement id) {
    auto scroll = scrollRects.find(id);
    if (scroll != scrollRects.end() && scroll->second) scroll->second->vertical = true;
    // This order marks the menu as shown for HideMenu. Other menus are left alone, so when
    // changing menus call HideMenu first; called afterwards, it would hide the new one too.
    if (Canvas* canvas = CanvasOf(id)) canvas->sortingOrder = kShownMenuOrder;
    SetMenuEnabled(id, true);
}

void ShopTransitions::HideMenu() {
    for (ShopUiElement id :
         {ShopUiElement::WeaponsMenu, ShopUiElement::ArmorsMenu, ShopUiElement::SkillsMenu}) {
        Canvas* canvas = CanvasOf(id);
        if (!canvas || canvas->sortingOrder != kShownMenuOrder) continue;
        auto scroll = scrollRects.find(id);
        if (scroll != scrollRects.end() && scroll->second) scroll->second->vertical = false;
        canvas->sortingOrder = kHiddenMenuOrder;
        SetMenuEnabled(id, false);
    }
}

// Unlike HideMenu, this does not look at the sorting order but puts all three menus into the
// hidden state.
void ShopTransitions::ResetMenus() {
    for (ShopUiElement id :
         {ShopUiElement::WeaponsMenu, ShopUiElement::ArmorsMenu, ShopUiElement::SkillsMenu}) {
        if (Canvas* canvas = CanvasOf(id)) canvas->sortingOrder = kHiddenMenuOrder;
        auto scroll = scrollRects.find(id);
        if (scroll != scrollRects.end() && scroll->second) scroll->second->vertical = false;
        SetMenuEnabled(id, false);
    }
}

void ShopTransitions::SetTab(int index) {
    for (const Ref<GameObject>& tab : tabs) {
        if (tab && tab->activeSelf()) tab->SetActive(false);
    }
    // An index out of range leaves every tab off, because the loop has already cleared them.
    if (index >= 0 && index < 3 && tabs[index]) tabs[index]->SetActive(true);
}

void ShopTransitions::SetHintsButtonLayer() {
    // Both hint layers, 213 and 211, lie above the 122 of a shown menu.
    if (Canvas* canvas = CanvasOf(ShopUiElement::WeaponsBtn)) canvas->sortingOrder = kWeaponsHintLayer;
    if (Canvas* canvas = CanvasOf(ShopUiElement::SkillsBtn)) canvas->sortingOrder = kSkillsHintLayer;
}

void ShopTransitions::SetShopCanvasAlpha(float alpha) {
    // Two groups are set because the ads button sits under a different canvas from the main shop
    // interface.
    for (ShopUiElement id : {ShopUiElement::ShopCanvas, ShopUiElement::ScreenSpaceCanvas}) {
        if (CanvasGroup* group = GroupOf(id)) group->alpha = alpha;
    }
}

RectTransform* ShopTransitions::RectOf(ShopUiElement id) const {
    // Uses find rather than the index operator, which would insert an empty entry for an unknown
    // id and is not allowed in a const method.
    auto found = rects.find(id);
    return found == rects.end() ? nullptr : found->second.Get();
}

Canvas* ShopTransitions::CanvasOf(ShopUiElement id) const {
    auto found = canvases.find(id);
    return found == canvases.end() ? nullptr : found->second.Get();
}

CanvasGroup* ShopTransitions::GroupOf(ShopUiElement id) const {
    auto found = canvasGroups.find(id);
    return found == canvasGroups.end() ? nullptr : found->second.Get();
}

}  // namespace ff
