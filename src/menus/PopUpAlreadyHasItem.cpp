/*
 * Shows and hides its own object directly, without the panel transitions; the index stored by Show
 * is what BuyAnyway raises.
 */
#include "src/menus/PopUpAlreadyHasItem.h"

#include <algorithm>

namespace ff {

void PopUpAlreadyHasItem::Awake() {
    PopUp::Awake();
    if (buyAnywayBtn) buyAnywayClicked = buyAnywayBtn->onClick.Subscribe([this] { BuyAnyway(); });
}

void PopUpAlreadyHasItem::Show(const std::vector<std::shared_ptr<Sprite>>& sprites, int index) {
    const size_t shown = std::min(sprites.size(), images.size());
    for (size_t i = 0; i < shown; ++i) {
        if (Image* image = images[i].Get()) {
            image->sprite = sprites[i];
            image->gameObject()->SetActive(true);
        }
    }
    itemIndex = index;
    gameObject()->SetActive(true);
}

void PopUpAlreadyHasItem::BuyAnyway() {
    // Show only switches images on, so without this a one-picture item shown after a three-picture
    // one would still display pictures two and three.
    for (const Ref<Image>& image : images) {
        if (image) image->gameObject()->SetActive(false);
    }
    buyAnyway.Raise(itemIndex);
    gameObject()->SetActive(false);
}

}  // namespace ff
