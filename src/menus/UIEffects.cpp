/*
 * Plays the opening and closing of panels, canvases and buttons as a fade of the group together
 * with a scaling of the object. The panel and canvas variants differ in what they switch, the
 * object's active state or the canvas's enabled state, and share Open and Close for the rest.
 * playingObjects holds the last state of each panel by instance id, and a finishing close reads it
 * to learn whether the panel was opened again meanwhile. Callbacks hold Refs and test them, since
 * an object can be destroyed while its tween runs.
 */
#include "src/menus/UIEffects.h"

#include <algorithm>

#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/RoutineHost.h"

namespace ff {

namespace {

constexpr float kOpenStartScale = 0.3f;
constexpr float kCloseEndScale = 0.5f;
constexpr const char* kOpening = "opening";
constexpr const char* kClosing = "closing";
constexpr const char* kClosed = "closed";

float FadeSeconds(int speed) {
    // At speed 1 the fade takes half of fadeTime, at speed 2 a quarter. A speed below 1 counts as
    // 1, which also rules out a division by zero.
    return UIEffects::fadeTime / (2.0f * static_cast<float>(std::max(1, speed)));
}
float ScaleSeconds(int speed) {
    return UIEffects::animationTime / static_cast<float>(std::max(1, speed));
}

void FadeGroup(CanvasGroup* group, float from, float to, float seconds, float delay, bool realtime) {
    Ref<CanvasGroup> target = group;
    // Set at once and not by the tween, so the group already has its starting alpha during the
    // delay. The group must not be null here; both callers check.
    group->alpha = from;
    Tweens::To(
        group->gameObject(), [target, from] { return target ? target->alpha : from; },
        [target](float alpha) {
            if (target) target->alpha = alpha;
        },
        to, seconds)
        .SetDelay(delay)
        .SetUpdate(realtime);
}

// What the panel and canvas variants share; `show` and `hide` are what differs.
struct Transition {
    RectTransform* rect;
    CanvasGroup* group;
    int speed;
    float delay;
    std::optional<Vec2> oldScale;
    bool realtime;

    // Without a given scale the panel is taken to rest at 1, 1. A panel with another resting scale
    // has to pass it as oldScale, or it ends up at 1, 1.
    Vec2 Scale() const { return oldScale.value_or(Vec2{1, 1}); }
    GameObject* Panel() const { return rect->gameObject(); }
};

// An open starts where any transition of the panel was: its tweens are killed, their completions
// dropped.
void MarkOpening(GameObject* panel) {
    // A close that still completes after this finds the opening state and leaves the panel
    // visible.
    UIEffects::playingObjects[panel->InstanceId()] = kOpening;
    Tweens::Kill(panel);
}

void Open(const Transition& transition, const std::function<void()>& show, UIEffects::Action onEnd) {
    GameObject* panel = transition.Panel();
    Transform* transform = panel->transform();
    transform->SetLocalScale(transition.Scale());
    show();
    if (CanvasGroup* group = transition.group) {
        // The fade belongs to the group's object, which in the canvas variant may not be the
        // panel. Killing the panel's tweens would then miss a closing fade, and that would go on
        // pulling the alpha towards 0.
        if (group->gameObject() != panel) Tweens::Kill(group->gameObject());
        FadeGroup(group, 0.0f, 1.0f, FadeSeconds(transition.speed), transition.delay, transition.realtime);
    }
    // The tween starts from the small scale at once, so nothing shows full size during the delay.
    transform->SetLocalScale({kOpenStartScale, kOpenStartScale});
    // OutBack runs a little past the final scale and settles back. The caller's action hangs on
    // this tween, not on the fade.
    Tweens::Scale(transform, transition.Scale(), ScaleSeconds(transition.speed))
        .SetEase(Ease::OutBack)
        .SetDelay(transition.delay)
        .SetUpdate(transition.realtime)
        .OnComplete(std::move(onEnd));
}

// Running tweens are left alone: a close during an open lets both run to their ends.
void Close(const Transition& transition, const std::function<void()>& hide, UIEffects::Action onComplete) {
    GameObject* panel = transition.Panel();
    if (transition.group)
        FadeGroup(transition.group, 1.0f, 0.0f, FadeSeconds(transition.speed), transition.delay,
                  transition.realtime);
    const uint64_t id = panel->InstanceId();
    // Replaces the opening state left by the last open, as nothing resets it when an open ends.
    // Without this the completion below would return early and the panel would stay visible.
    UIEffects::playingObjects[id] = kClosing;
    Ref<GameObject> handle = panel;
    Vec2 restore = transition.Scale();
    Tweens::Scale(panel->transform(), kCloseEndScale, ScaleSeconds(transition.speed))
        .SetEase(Ease::OutBack)
        .SetDelay(transition.delay)
        .SetUpdate(transition.realtime)
        .OnComplete([id, handle, restore, hide, onComplete] {
            if (!handle || UIEffects::playingObjects[id] == kOpening) return;
            // Hidden first and scaled back afterwards, so the panel does not flash at full size.
            // The restored scale leaves it ready for code that shows it without a transition.
            hide();
            handle->transform()->SetLocalScale(restore);
            if (onComplete) onComplete();
            UIEffects::playingObjects[id] = kClosed;
        });
}

}  // namespace

void UIEffects::PanelOpenTransition(GameObject* panel, int speed, float delay, Action onComplete,
                                    std::optional<Vec2> oldScale, bool independentUpdate) {
    if (!panel) return;
    MarkOpening(panel);
    auto* rect = panel->GetComponent<RectTransform>();
    // A panel without a RectTransform is not shown here, and onComplete is not called.
    if (!rect) return;
    Ref<GameObject> handle = panel;
    Open(
        {rect, panel->GetComponent<CanvasGroup>(), speed, delay, oldScale, independentUpdate},
        [handle] {
            if (handle) handle->SetActive(true);
        },
        std::move(onComplete));
}

void UIEffects::PanelCloseTransition(GameObject* panel, int speed, float delay, Action onComplete,
                                     std::optional<Vec2> oldScale, bool independentUpdate) {
    if (!panel) return;
    auto* rect = panel->GetComponent<RectTransform>();
    if (!rect) return;
    Ref<GameObject> handle = panel;
    Close(
        {rect, panel->GetComponent<CanvasGroup>(), speed, delay, oldScale, independentUpdate},
        [handle] {
            if (handle) handle->SetActive(false);
        },
        std::move(onComplete));
}

void UIEffects::CanvasOpenTransition(RectTransform* rect, CanvasGroup* group, Canvas* canvas, int speed,
                                     Action onComplete, std::optional<Vec2> oldScale, float delay,
                                     bool independentUpdate) {
    if (!rect) return;
    MarkOpening(rect->gameObject());
    // This variant enables the canvas and leaves the active state of the object as it is.
    Ref<Canvas> canvasHandle = canvas;
    Ref<CanvasGroup> groupHandle = group;
    Open(
        {rect, group, speed, delay, oldScale, independentUpdate},
        [canvasHandle] {
            if (canvasHandle) canvasHandle->SetEnabled(true);
        },
        [groupHandle, onComplete = std::move(onComplete)] {
            // The caller's action runs first, so the group is interactable at the end whatever
            // that action set.
            if (onComplete) onComplete();
            if (groupHandle) groupHandle->interactable = true;
        });
}

void UIEffects::CanvasCloseTransition(RectTransform* rect, CanvasGroup* group, Canvas* canvas, int speed,
                                      Action onComplete, std::optional<Vec2> oldScale, float delay,
                                      bool independentUpdate) {
    if (!rect) return;
    // Locked before the fade starts, so a press during the closing does nothing.
    // CanvasOpenTransition unlocks the group at its end.
    if (group) group->interactable = false;
    Ref<Canvas> canvasHandle = canvas;
    Close(
        {rect, group, speed, delay, oldScale, independentUpdate},
        [canvasHandle] {
            if (canvasHandle) canvasHandle->SetEnabled(false);
        },
        std::move(onComplete));
}

void UIEffects::ButtonOpenTransition(const Ref<Button>& button, float delay, bool independentUpdate) {
    if (!button) return;
    // The button cannot be pressed while it grows or waits out its delay. It grows to 1, 1,
    // because no scale is passed.
    button->interactable = false;
    Ref<Button> opened = button;
    PanelOpenTransition(
        button->gameObject(), 1, delay,
        [opened] {
            if (opened) opened->interactable = true;
        },
        std::nullopt, independentUpdate);
}

void UIEffects::LockButton(const Ref<Button>& button, float seconds) {
    if (!button) return;
    button->interactable = false;
    Ref<Button> locked = button;
    // The wait runs on the shared routine host and not on the button's own object, so it does not
    // depend on that object staying active.
    DelayedActions::InvokeAfter(
        RoutineHost::CreateIfMissing(), seconds,
        [locked] {
            if (locked) locked->interactable = true;
        },
        true);
}

void UIEffects::PopUp(RectTransform* rect) {
    if (!rect) return;
    Transform* transform = rect->transform();
    // The current scale is taken as the target, so call this while the rect is at its resting
    // scale.
    Vec2 end = transform->localScale();
    transform->SetLocalScale({popUpScaleFactor, popUpScaleFactor});
    Tweens::Scale(transform, end, popUpScaleTime);
}

void UIEffects::CopyRect(const RectTransform* from, RectTransform* to) {
    if (!from || !to) return;
    // Copies the placement within a parent but neither scale nor rotation. The two rects cover the
    // same area only if their parents do.
    to->SetAnchorMin(from->anchorMin());
    to->SetAnchorMax(from->anchorMax());
    to->SetAnchoredPosition(from->anchoredPosition());
    to->SetSizeDelta(from->sizeDelta());
    to->SetPivot(from->pivot());
}

}  // namespace ff
