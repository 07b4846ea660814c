/*
 * Looks up the item's texts first and touches the popup only if they exist. It then fills in
 * title, description and picture, opens the popup and freezes the fitted text sizes.
 */
#include "src/shop/PopUpItemDescription.h"

#include "engine/core/Log.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/Localizations.h"
#include "src/frame/SoundManager.h"
#include "src/player/ItemSprites.h"

namespace ff {

namespace {
// Font, direction and auto sizing are set anew for each item, because the language may have
// changed and the last item's sizes were frozen.
void ShowText(Text* text, const std::string& value, bool rightAligned) {
    if (!text) return;
    text->fontFamily = std::string(Localizations::CurrentFontFamily());
    text->isRightToLeftText = Localizations::IsRightToLeft();
    text->enableAutoSizing = true;
    text->text = value;
    if (rightAligned) text->alignment = TextAnchor::UpperRight;
}
}  // namespace

void PopUpItemDescription::Setup(const ItemRef& item) {
    if (!item) return;
    // A failed lookup also clears the texts kept from the item before.
    outfit = Localizations::GetOutfitText(item->name);
    if (!outfit) {
        Log::Error("Item description: no outfit text for \"", item->name, "\"; the description stays closed");
        return;
    }
    ShowText(title.Get(), outfit->name, false);
    ShowText(description.Get(), outfit->description, Localizations::IsRightToLeft());
    if (itemImage) {
        itemImage->sprite = ItemSprites::Load(item->imageRef, {0.5f, 0.5f}, kPictureRasterScale);
        // An image without a picture would draw a plain rectangle.
        itemImage->gameObject()->SetActive(itemImage->sprite != nullptr);
    }
    OpenPopup(false, nullptr);
    // Fitted once for this item, then kept: the popup's grow animation must not refit the text.
    LocalizationText::FreezeAutoSize(title.Get());
    LocalizationText::FreezeAutoSize(description.Get());
}

void PopUpItemDescription::ClosePopup(bool independentUpdate, Action) {
    PopUp::ClosePopup(independentUpdate, nullptr);
    SoundManager::PlayButtonClick();
}

}  // namespace ff
