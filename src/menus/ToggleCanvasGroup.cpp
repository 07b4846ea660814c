/*
 * Switches a canvas group on or off, either at once through ToggleObject or at the end of a Fade,
 * whose completion calls the same toggle. The group is looked up on first need, so a call made
 * before Awake works too.
 */
#include "src/menus/ToggleCanvasGroup.h"

#include "engine/time/Tween.h"

namespace ff {

void ToggleCanvasGroup::Awake() { Group(); }

CanvasGroup* ToggleCanvasGroup::Group() {
    if (!group) group = GetComponent<CanvasGroup>();
    return group.Get();
}

void ToggleCanvasGroup::ToggleObject(bool show, Action onShow, Action onHide) {
    // The action runs before the group is checked, so it also runs on an object that has no group.
    if (show && onShow) onShow();
    if (!show && onHide) onHide();
    CanvasGroup* canvasGroup = Group();
    if (!canvasGroup) return;
    canvasGroup->interactable = show;
    canvasGroup->blocksRaycasts = show;
    canvasGroup->alpha = show ? 1.0f : 0.0f;
}

void ToggleCanvasGroup::AnimateIn(Action action, float time) { Fade(0.0f, 1.0f, time, true, std::move(action)); }

void ToggleCanvasGroup::AnimateOut(Action action, float time) { Fade(1.0f, 0.0f, time, false, std::move(action)); }

void ToggleCanvasGroup::Fade(float from, float to, float time, bool show, Action action) {
    Ref<CanvasGroup> target = Group();
    Ref<ToggleCanvasGroup> self = this;
    if (target) target->alpha = from;
    Tweens::To(
        nullptr, [target, from] { return target ? target->alpha : from; },
        [target](float alpha) {
            if (target) target->alpha = alpha;
        },
        to, time)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self, show, action] {
            // Interactable and blocking change here, after the fade, so a group fading out goes on
            // blocking presses until the end. The action runs even if this component is gone by
            // then.
            if (self) self->ToggleCanvasCG(show);
            if (action) action();
        });
}

}  // namespace ff
