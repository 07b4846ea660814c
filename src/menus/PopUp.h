#pragma once
// The base of every popup: a dimming overlay behind a panel that opens and closes with the panel
// transitions, and an optional close button. Subclasses override OpenPopup and ClosePopup.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace ff {

class PopUp : public Component {
public:
    using Action = std::function<void()>;

    static constexpr float kOverlayFadeSeconds = 0.2f;

    Ref<CanvasGroup> overlay;    // shown on open, hidden once a close has faded it out
    Ref<GameObject> background;  // the panel the transitions move
    Ref<Button> closeBtn;        // may be absent
    bool isOpen = false;         // from an open until the end of a close's overlay fade

    // Wires the close button to ClosePopup(true, no action) through the virtual call, so an
    // override is what the button runs. Subclasses with their own creation work call it first.
    void Awake() override;

    // Fades the overlay in (0.2 s) and opens the background; onComplete runs when it has grown
    // (0.6 s). With independentUpdate the tweens run on real time. An open during a close's overlay
    // fade takes over: the overlay stays and the popup counts as open.
    virtual void OpenPopup(bool independentUpdate, Action onComplete);
    // Ignored while a close is fading the overlay out. Fades the overlay out, then hides it and
    // clears isOpen; closes the background, after which onComplete runs.
    virtual void ClosePopup(bool independentUpdate, Action onComplete);

protected:
    PopUp() = default;
    // A copy (an instantiated popup) takes the references, never the original's running fade.
    PopUp(const PopUp& other)
        : Component(other),
          overlay(other.overlay),
          background(other.background),
          closeBtn(other.closeBtn),
          isOpen(other.isOpen) {}

private:
    bool isClosing = false;
    Tween overlayFade;
    Subscription closeClicked;

    void FadeOverlay(float from, float to, bool independentUpdate, Action onEnd);
};

}  // namespace ff
