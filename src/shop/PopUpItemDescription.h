#pragma once
// The item description popup of the shop: the item's localised name and description (the outfit
// table of the current language) with its picture. An item the outfit table lacks keeps the popup
// closed, with a log line. Closing plays the click and runs no completion.
#include <memory>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/frame/LocalizationReader.h"
#include "src/menus/PopUp.h"
#include "src/progress/GameItem.h"

namespace ff {

class PopUpItemDescription : public PopUp {
public:
    using ItemRef = std::shared_ptr<const GameItem>;

    // The pictures are drawn several times larger than the item art is authored.
    static constexpr float kPictureRasterScale = 4.0f;

    Ref<Text> title;
    Ref<Text> description;
    Ref<Image> itemImage;
    std::optional<OutfitText> outfit;  // the texts last shown

    // Fills the popup for the item and opens it.
    virtual void Setup(const ItemRef& item);
    // Closes as every popup does, then the click; the completion is dropped.
    void ClosePopup(bool independentUpdate, Action onComplete) override;
};

}  // namespace ff
