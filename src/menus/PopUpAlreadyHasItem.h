#pragma once
// The warning before buying an item that is already owned: shows the item's pictures, and "Buy
// anyway" hides it and raises buyAnyway with the item index it was shown for.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/menus/PopUp.h"

namespace ff {

class PopUpAlreadyHasItem : public PopUp {
public:
    static inline Event<int> buyAnyway;

    std::vector<Ref<Image>> images;
    Ref<Button> buyAnywayBtn;

    // Puts sprite i into image i (sprites past the last image are left out), remembers the
    // index and shows the popup's object. Images past the sprites keep their state.
    void Show(const std::vector<std::shared_ptr<Sprite>>& sprites, int index);
    int ItemIndex() const { return itemIndex; }

    void Awake() override;

private:
    void BuyAnyway();

    int itemIndex = -1;
    Subscription buyAnywayClicked;
};

}  // namespace ff
