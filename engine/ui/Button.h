#pragma once
// Button: raises onClick when tapped while interactable (its own flag and every canvas group
// above it). Its target graphic (by default the graphic on its object) is tinted normalColor,
// pressedColor while held, disabledColor while not interactable.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace ff {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // null: the graphic on its own object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Event<> onClick;

    bool IsInteractable() const;
    bool isPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    bool pressed = false;
    void ApplyTint();
};

}  // namespace ff
