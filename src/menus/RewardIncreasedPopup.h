#pragma once
// The notice of extra gold or gems: an OK popup whose text and picture follow the currency and
// the amount it is opened with.
#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/menus/OkPopup.h"

namespace ff {

class RewardIncreasedPopup : public OkPopup {
public:
    static constexpr const char* kGoldTextId = "00000076";
    static constexpr const char* kGemsTextId = "00000077";
    static constexpr const char* kGoldText =
        "You got <color=yellow>{0}</color> extra <color=yellow>Gold</color>";
    static constexpr const char* kGemsText =
        "You got <color=purple>{0}</color> extra <color=purple>Gems</color>";

    Ref<Text> contentText;
    Ref<Image> itemImage;
    std::array<std::shared_ptr<Sprite>, 2> itemSprites;  // 0 gold, 1 gems

    // Opens like any popup, then shows the amount of gold (isGold) or gems in the current language.
    void OpenPopup(bool isGold, int64_t amount, bool independentUpdate, Action onComplete);
    using OkPopup::OpenPopup;
};

}  // namespace ff
