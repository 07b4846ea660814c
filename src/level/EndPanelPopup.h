#pragma once
// The end panel's small popups: the confirmation after a granted revive or a doubling (an OK
// popup) and the notice of extra gold or gems, which fills its text and icon from the amount it
// was opened with. The panel hangs its own actions on both buttons.
#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/menus/OkPopup.h"

namespace ff {

class EndPanelPopup : public OkPopup {
public:
    static constexpr const char* kExtraGoldTextId = "00000076";
    static constexpr const char* kExtraGemsTextId = "00000077";
    static constexpr const char* kExtraGoldText =
        "You got <color=yellow>{0}</color> extra <color=yellow>Gold</color>";
    static constexpr const char* kExtraGemsText =
        "You got <color=purple>{0}</color> extra <color=purple>Gems</color>";

    Ref<Text> contentText;                               // the notice only
    Ref<Image> itemImage;                                // the notice only
    std::array<std::shared_ptr<Sprite>, 2> itemSprites;  // 0 gold, 1 gems

    // Opens the notice for an amount of extra gold (isGold) or gems.
    void OpenPopup(bool isGold, int amount, bool independentUpdate, Action onComplete);
    using PopUp::OpenPopup;
};

}  // namespace ff
