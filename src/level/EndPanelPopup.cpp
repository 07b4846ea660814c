/*
 * Opens the notice through the base popup, then fills in the amount and picks the icon.
 */
#include "src/level/EndPanelPopup.h"

#include <string>

#include "src/frame/LocalizationText.h"

namespace ff {

void EndPanelPopup::OpenPopup(bool isGold, int amount, bool independentUpdate, Action onComplete) {
    PopUp::OpenPopup(independentUpdate, std::move(onComplete));
    const std::string number = std::to_string(amount);
    if (Text* text = contentText.Get()) {
        LocalizationText::SetLocalizedText(isGold ? kExtraGoldTextId : kExtraGemsTextId,
                                           isGold ? kExtraGoldText : kExtraGemsText, text, true, false,
                                           number);
    }
    // Text and icon are each optional; the popup opens without them.
    if (itemImage) itemImage->sprite = itemSprites[isGold ? 0 : 1];
}

}  // namespace ff
