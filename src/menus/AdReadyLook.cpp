/*
 * Swaps each button's sprite between its own picture and a grey copy whenever readiness flips,
 * making the copy once per image.
 */
#include "src/menus/AdReadyLook.h"

#include <algorithm>
#include <iterator>

#include "src/menus/GreyLook.h"
#include "src/services/AdsManager.h"

namespace ff {

void AdReadyLook::Update(std::initializer_list<Ref<Button>> buttons) {
    const bool ready = AdsManager::IsRewardedVideoReady;
    if (ready == inColour) return;
    inColour = ready;
    for (const Ref<Button>& button : buttons) {
        Image* image = button ? button->GetComponent<Image>() : nullptr;
        if (!image) continue;
        auto found = std::find_if(looks.begin(), looks.end(),
                                  [image](const Look& look) { return look.image.Get() == image; });
        // The current sprite is stored as the colour version, which holds because inColour starts
        // true and the first change goes to grey.
        if (found == looks.end()) {
            looks.push_back({image, image->sprite, GreyLookOf(image->sprite)});
            found = std::prev(looks.end());
        }
        image->sprite = ready ? found->colour : found->grey;
    }
}

}  // namespace ff
