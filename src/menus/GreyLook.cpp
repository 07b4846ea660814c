/*
 * Builds a grey sprite from the texture's grey variant, keeping rect, pivot and pixels per unit so
 * that size and placement match.
 */
#include "src/menus/GreyLook.h"

namespace ff {

std::shared_ptr<Sprite> GreyLookOf(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite || !sprite->texture) return nullptr;
    std::shared_ptr<Sprite> grey =
        Sprite::Create(sprite->texture->GreyVariant(), sprite->rect, sprite->pivot, sprite->pixelsPerUnit);
    if (grey) grey->name = sprite->name + " (grey)";
    return grey;
}

}  // namespace ff
