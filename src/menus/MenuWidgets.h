#pragma once
// The pieces the menu screens are built from: their pictures, the big caption buttons, the
// free-gold advertisement button and the tutorial hand.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/frame/UiText.h"
#include "src/menus/FreeGoldAdButton.h"
#include "src/menus/OkPopup.h"
#include "src/menus/OnOffSwitch.h"

namespace ff::MenuWidgets {

inline constexpr const char* kArtFolder = "assets/art/";

// An interface picture by its path under assets/art/ ("menus/lock.svg"), one texture pixel per
// canvas unit.
std::shared_ptr<Sprite> Art(const std::string& path);
// A button with a face picture, an optional icon on its left and a caption (may be empty),
// anchored at a point of parent; it has a canvas group for the panel transitions.
Button* CaptionButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size,
                      const std::string& face, const std::string& icon, const UiText& caption, int fontSize);
// The free-gold advertisement button with its "ADS" label, which is countdown text 0.
FreeGoldAdButton* AdButton(Transform* parent, Vec2 anchor);
// A pointing hand, hidden, beside the target's bottom edge.
GameObject* Hand(Transform* target, Vec2 offset);
// A round button with an icon on it, anchored at a point of parent (0..1 on each axis) and moved
// by offset; it has a canvas group for the panel transitions.
Button* RoundButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset,
                    std::shared_ptr<Sprite> icon);
// A round switch: one button with an on and an off look laid over it; the on look shows.
Button* SwitchButton(const std::string& name, Transform* parent, Vec2 size, Vec2 offset,
                     std::shared_ptr<Sprite> onLook, std::shared_ptr<Sprite> offLook, OnOffSwitch& looks);
// Runs action on the button's clicks, when the button is set; the subscription joins clicks.
void BindClick(std::vector<Subscription>& clicks, const Ref<Button>& button, std::function<void()> action);
// A picture that keeps its proportions inside rect, catching touches only when asked to.
Image* FittedPicture(RectTransform* rect, std::shared_ptr<Sprite> sprite, bool catchesTouches = false);

}  // namespace ff::MenuWidgets
