/*
 * Turns pointer events into a pressed flag, a tint and onClick, checking the canvas groups afresh
 * each time.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace ff {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::On(*this).interactable;
}

void Button::OnPointerDown(PointerEventData&) {
    pressed = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

void Button::Update() {
    // Polled each frame, since a canvas group above can change without telling the button.
    ApplyTint();
}

void Button::OnDisable() {
    // A button disabled while held would otherwise come back still pressed.
    pressed = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* graphic = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
    if (!graphic) return;
    if (!IsInteractable())
        graphic->stateTint = disabledColor;
    else
        graphic->stateTint = pressed ? pressedColor : normalColor;
}

}  // namespace ff
