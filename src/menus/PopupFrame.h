#pragma once
// The frame of the larger reward popups: a dimming overlay, a panel with a title ribbon and a
// close button, all hidden until the popup opens. Attach wires a popup to it.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/UiText.h"
#include "src/menus/PopUp.h"

namespace ff::PopupFrame {

struct Frame {
    RectTransform* root = nullptr;
    RectTransform* overlay = nullptr;
    RectTransform* panel = nullptr;
    Text* title = nullptr;
    Button* closeBtn = nullptr;
};

Frame Build(const std::string& name, Transform* canvas, Vec2 size, const UiText& title);
void Attach(PopUp& popup, const Frame& frame);

}  // namespace ff::PopupFrame
