#pragma once
// The pieces the menu screens are built from: their pictures, the big caption buttons, the
// free-gold advertisement button and the tutorial hand.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/menus/FreeGoldAdButton.h"
#include "src/menus/OkPopup.h"

namespace ff::MenuWidgets {

inline constexpr const char* kArtFolder = "assets/art/";

// An interface picture by its path under assets/art/ ("menus/lock.svg"), one texture pixel per
// canvas unit.
std::shared_ptr<Sprite> Art(const std::string& path);
// A button with a face picture, an optional icon on its left and a caption (may be empty),
// anchored at a point of parent; it has a canvas group for the panel transitions.
Button* CaptionButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size,
                      const std::string& face, const std::string& icon, const std::string& caption,
                      int fontSize);
// The free-gold advertisement button with its "ADS" label, which is countdown text 0.
FreeGoldAdButton* AdButton(Transform* parent, Vec2 anchor);
// A pointing hand, hidden, beside the target's bottom edge.
GameObject* Hand(Transform* target, Vec2 offset);
// A picture that keeps its proportions inside rect, catching touches only when asked to.
Image* FittedPicture(RectTransform* rect, std::shared_ptr<Sprite> sprite, bool catchesTouches = false);

}  // namespace ff::MenuWidgets
