#include "src/menus/PopUp.h"

#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/menus/UIEffects.h"

namespace ff {

void PopUp::Awake() {
    if (!closeBtn) return;
    Ref<PopUp> self = this;
    closeClicked = closeBtn->onClick.Subscribe([self] {
        if (self) self->ClosePopup(true, nullptr);
    });
}

void PopUp::FadeOverlay(float from, float to, bool independentUpdate, Action onEnd) {
    overlayFade.Kill();
    Ref<CanvasGroup> group = overlay;
    if (group) group->alpha = from;
    overlayFade = Tweens::To(
                      gameObject(), [group, from] { return group ? group->alpha : from; },
                      [group](float alpha) {
                          if (group) group->alpha = alpha;
                      },
                      to, kOverlayFadeSeconds)
                      .SetUpdate(independentUpdate)
                      .OnComplete(std::move(onEnd));
}

void PopUp::OpenPopup(bool independentUpdate, Action onComplete) {
    // The background first: if it is this popup's own object, its transition kills the tweens
    // owned here, and the overlay fade must survive that.
    UIEffects::PanelOpenTransition(background.Get(), 1, 0.0f, std::move(onComplete), std::nullopt,
                                   independentUpdate);
    if (overlay) overlay->gameObject()->SetActive(true);
    // Replaces a close's overlay fade, which would otherwise hide the overlay of an open popup.
    isClosing = false;
    FadeOverlay(0.0f, 1.0f, independentUpdate, nullptr);
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(AudioEventType::Pop_up); });
    isOpen = true;
}

void PopUp::ClosePopup(bool independentUpdate, Action onComplete) {
    if (isClosing) return;
    isClosing = true;
    Ref<PopUp> self = this;
    FadeOverlay(1.0f, 0.0f, independentUpdate, [self] {
        if (!self) return;
        if (self->overlay) self->overlay->gameObject()->SetActive(false);
        self->isOpen = false;
        self->isClosing = false;
    });
    UIEffects::PanelCloseTransition(background.Get(), 1, 0.0f, std::move(onComplete), std::nullopt,
                                    independentUpdate);
}

}  // namespace ff
