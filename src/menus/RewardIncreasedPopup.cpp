/*
 * Opens through the base popup, then fills in the content, with one flag choosing text and picture
 * together.
 */
#include "src/menus/RewardIncreasedPopup.h"

#include <string>

#include "src/frame/LocalizationText.h"

namespace ff {

void RewardIncreasedPopup::OpenPopup(bool isGold, int64_t amount, bool independentUpdate, Action onComplete) {
    PopUp::OpenPopup(independentUpdate, std::move(onComplete));
    if (Text* text = contentText.Get()) {
        // An amount of 50 goes in as "50" for the text's {0}.
        LocalizationText::SetLocalizedText(isGold ? kGoldTextId : kGemsTextId, isGold ? kGoldText : kGemsText,
                                           text, true, false, std::to_string(amount));
    }
    if (itemImage) itemImage->sprite = itemSprites[isGold ? 0 : 1];
}

}  // namespace ff
