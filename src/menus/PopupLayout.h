#pragma once
// The look shared by the small popups: a dimming overlay over the whole canvas and a box with a
// message, both hidden until the popup opens, and the popup's buttons, drawn with the panel art.
// Build inside a build scope (ObjectRegistry::BuildScope), so every reference is set before the
// popup wakes and wires its buttons.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/UiText.h"
#include "src/menus/OkPopup.h"
#include "src/menus/PopupNoConnection.h"
#include "src/menus/PopupNoMoney.h"
#include "src/menus/RewardIncreasedPopup.h"

namespace ff {

namespace PopupLayout {
inline constexpr const char* kArtFolder = "assets/art/endpanel/";
inline constexpr Vec2 kBoxSize{480, 300};

// A confirmation with its message, its OK button and, when asked, a close button.
OkPopup* BuildOkPopup(const std::string& name, Transform* canvas, const UiText& message, bool withClose);
// The notice of extra gold or gems with its currency picture; closable.
RewardIncreasedPopup* BuildRewardIncreasedPopup(Transform* canvas);
PopupNoMoney* BuildNoMoneyPopup(Transform* canvas);
PopupNoConnection* BuildNoConnectionPopup(Transform* canvas);
}  // namespace PopupLayout

}  // namespace ff
